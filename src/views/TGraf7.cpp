/*
 * Passes LegGraphWindow leg 7 with Tahoma, 11 and false, like legs 2-6.
 */
#include "views/TGraf7.h"

namespace trabol {

TGraf7::TGraf7() : LegGraphWindow({7, "Tahoma", 11, false}) {}

}  // namespace trabol
