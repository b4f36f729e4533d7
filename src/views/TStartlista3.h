/*
 * Declares a LegStartListWindow for leg 3 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TStartlista3 : public LegStartListWindow {
    Q_OBJECT
public:
    TStartlista3();
};

}  // namespace trabol
