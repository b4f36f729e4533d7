/*
 * Declares a LegGraphWindow for leg 3 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TGraf3 : public LegGraphWindow {
    Q_OBJECT
public:
    TGraf3();
};

}  // namespace trabol
