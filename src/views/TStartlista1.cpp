/*
 * Builds leg 1's start-list window by passing 1 to LegStartListWindow.
 */
#include "views/TStartlista1.h"

namespace trabol {

TStartlista1::TStartlista1() : LegStartListWindow(1) {}

}  // namespace trabol
