/*
 * Declares a LegStartListWindow for leg 7 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TStartlista7 : public LegStartListWindow {
    Q_OBJECT
public:
    TStartlista7();
};

}  // namespace trabol
