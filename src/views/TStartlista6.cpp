/*
 * Builds leg 6's start-list window by passing 6 to LegStartListWindow.
 */
#include "views/TStartlista6.h"

namespace trabol {

TStartlista6::TStartlista6() : LegStartListWindow(6) {}

}  // namespace trabol
