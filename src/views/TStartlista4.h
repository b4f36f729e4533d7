/*
 * Declares a LegStartListWindow for leg 4 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TStartlista4 : public LegStartListWindow {
    Q_OBJECT
public:
    TStartlista4();
};

}  // namespace trabol
