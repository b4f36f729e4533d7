#include "views/TA2.h"

namespace trabol {

TA2::TA2() : LegViewWindow(2) {}

}  // namespace trabol
