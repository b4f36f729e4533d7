/*
 * Builds leg 2's start-list window by passing 2 to LegStartListWindow.
 */
#include "views/TStartlista2.h"

namespace trabol {

TStartlista2::TStartlista2() : LegStartListWindow(2) {}

}  // namespace trabol
