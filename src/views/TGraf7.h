/*
 * Declares a LegGraphWindow for leg 7 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TGraf7 : public LegGraphWindow {
    Q_OBJECT
public:
    TGraf7();
};

}  // namespace trabol
