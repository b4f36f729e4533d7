#include "views/TA4.h"

namespace trabol {

TA4::TA4() : LegViewWindow(4) {}

}  // namespace trabol
