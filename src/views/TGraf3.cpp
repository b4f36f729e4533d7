/*
 * Passes LegGraphWindow leg 3 with Tahoma, 11 and false, like legs 2-7.
 */
#include "views/TGraf3.h"

namespace trabol {

TGraf3::TGraf3() : LegGraphWindow({3, "Tahoma", 11, false}) {}

}  // namespace trabol
