/*
 * Declares a LegGraphWindow for leg 5 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TGraf5 : public LegGraphWindow {
    Q_OBJECT
public:
    TGraf5();
};

}  // namespace trabol
