/*
 * The leg-3 member of the LegViewWindow family; its constructor only fixes the leg.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TA3 : public LegViewWindow {
    Q_OBJECT
public:
    TA3();
};

}  // namespace trabol
