/*
 * Builds leg 3's start-list window by passing 3 to LegStartListWindow.
 */
#include "views/TStartlista3.h"

namespace trabol {

TStartlista3::TStartlista3() : LegStartListWindow(3) {}

}  // namespace trabol
