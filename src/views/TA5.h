/*
 * Declares a LegViewWindow for leg 5 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TA5 : public LegViewWindow {
    Q_OBJECT
public:
    TA5();
};

}  // namespace trabol
