/*
 * Declares a LegStartListWindow for leg 6 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TStartlista6 : public LegStartListWindow {
    Q_OBJECT
public:
    TStartlista6();
};

}  // namespace trabol
