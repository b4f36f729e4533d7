/*
 * Declares a LegViewWindow for leg 6 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TA6 : public LegViewWindow {
    Q_OBJECT
public:
    TA6();
};

}  // namespace trabol
