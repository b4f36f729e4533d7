/*
 * Passes LegGraphWindow leg 4 with Tahoma, 11 and false, like legs 2-7.
 */
#include "views/TGraf4.h"

namespace trabol {

TGraf4::TGraf4() : LegGraphWindow({4, "Tahoma", 11, false}) {}

}  // namespace trabol
