/*
 * Passes LegGraphWindow leg 2 with Tahoma, 11 and false, as legs 3-7 do.
 */
#include "views/TGraf2.h"

namespace trabol {

TGraf2::TGraf2() : LegGraphWindow({2, "Tahoma", 11, false}) {}

}  // namespace trabol
