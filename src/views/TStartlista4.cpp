/*
 * Builds leg 4's start-list window by passing 4 to LegStartListWindow.
 */
#include "views/TStartlista4.h"

namespace trabol {

TStartlista4::TStartlista4() : LegStartListWindow(4) {}

}  // namespace trabol
