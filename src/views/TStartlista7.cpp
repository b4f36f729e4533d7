/*
 * Builds leg 7's start-list window by passing 7 to LegStartListWindow.
 */
#include "views/TStartlista7.h"

namespace trabol {

TStartlista7::TStartlista7() : LegStartListWindow(7) {}

}  // namespace trabol
