/*
 * Declares a LegGraphWindow for leg 2 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TGraf2 : public LegGraphWindow {
    Q_OBJECT
public:
    TGraf2();
};

}  // namespace trabol
