#include "views/TA7.h"

namespace trabol {

TA7::TA7() : LegViewWindow(7) {}

}  // namespace trabol
