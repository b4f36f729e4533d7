#include "views/TA3.h"

namespace trabol {

TA3::TA3() : LegViewWindow(3) {}

}  // namespace trabol
