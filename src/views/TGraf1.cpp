/*
 * Passes LegGraphWindow leg 1 with Arial, 13 and true; legs 2-7 pass Tahoma, 11, false.
 */
#include "views/TGraf1.h"

namespace trabol {

TGraf1::TGraf1() : LegGraphWindow({1, "Arial", 13, true}) {}

}  // namespace trabol
