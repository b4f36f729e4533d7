#include "views/TA5.h"

namespace trabol {

TA5::TA5() : LegViewWindow(5) {}

}  // namespace trabol
