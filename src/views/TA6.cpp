#include "views/TA6.h"

namespace trabol {

TA6::TA6() : LegViewWindow(6) {}

}  // namespace trabol
