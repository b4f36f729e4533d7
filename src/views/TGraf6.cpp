/*
 * Passes LegGraphWindow leg 6 with Tahoma, 11 and false, like legs 2-7.
 */
#include "views/TGraf6.h"

namespace trabol {

TGraf6::TGraf6() : LegGraphWindow({6, "Tahoma", 11, false}) {}

}  // namespace trabol
