/*
 * Passes LegGraphWindow leg 5 with Tahoma, 11 and false, like legs 2-7.
 */
#include "views/TGraf5.h"

namespace trabol {

TGraf5::TGraf5() : LegGraphWindow({5, "Tahoma", 11, false}) {}

}  // namespace trabol
