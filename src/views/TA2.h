/*
 * The leg-2 member of the LegViewWindow family; its constructor only fixes the leg.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TA2 : public LegViewWindow {
    Q_OBJECT
public:
    TA2();
};

}  // namespace trabol
