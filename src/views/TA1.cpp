#include "views/TA1.h"

namespace trabol {

TA1::TA1() : LegViewWindow(1) {}

}  // namespace trabol
