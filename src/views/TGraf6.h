/*
 * Declares a LegGraphWindow for leg 6 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TGraf6 : public LegGraphWindow {
    Q_OBJECT
public:
    TGraf6();
};

}  // namespace trabol
