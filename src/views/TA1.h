/*
 * The leg-1 member of the LegViewWindow family; its constructor only fixes the leg.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TA1 : public LegViewWindow {
    Q_OBJECT
public:
    TA1();
};

}  // namespace trabol
