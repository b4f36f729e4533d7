/*
 * Declares a LegStartListWindow for leg 5 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TStartlista5 : public LegStartListWindow {
    Q_OBJECT
public:
    TStartlista5();
};

}  // namespace trabol
