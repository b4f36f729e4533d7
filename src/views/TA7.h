/*
 * Declares a LegViewWindow for leg 7 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TA7 : public LegViewWindow {
    Q_OBJECT
public:
    TA7();
};

}  // namespace trabol
