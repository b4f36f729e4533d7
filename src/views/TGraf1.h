/*
 * Declares a LegGraphWindow for leg 1 that adds only a constructor.
 */
#pragma once

#include "views/LegWindowsUi.h"

namespace trabol {

class TGraf1 : public LegGraphWindow {
    Q_OBJECT
public:
    TGraf1();
};

}  // namespace trabol
