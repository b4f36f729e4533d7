/*
 * Declares a LegViewWindow for leg 4 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TA4 : public LegViewWindow {
    Q_OBJECT
public:
    TA4();
};

}  // namespace trabol
