/*
 * Declares a LegGraphWindow for leg 4 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TGraf4 : public LegGraphWindow {
    Q_OBJECT
public:
    TGraf4();
};

}  // namespace trabol
