/*
 * Declares a LegStartListWindow for leg 2 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TStartlista2 : public LegStartListWindow {
    Q_OBJECT
public:
    TStartlista2();
};

}  // namespace trabol
