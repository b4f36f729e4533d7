/*
 * Builds leg 5's start-list window by passing 5 to LegStartListWindow.
 */
#include "views/TStartlista5.h"

namespace trabol {

TStartlista5::TStartlista5() : LegStartListWindow(5) {}

}  // namespace trabol
