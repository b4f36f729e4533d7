/*
 * Declares a LegStartListWindow for leg 1 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TStartlista1 : public LegStartListWindow {
    Q_OBJECT
public:
    TStartlista1();
};

}  // namespace trabol
