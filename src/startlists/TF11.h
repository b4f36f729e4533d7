/*
 * Declares TF11, a LegPopup that adds only its own constructor.
 */
#pragma once

#include "startlists/LegPopupUi.h"

namespace trabol {

class TF11 : public LegPopup {
    Q_OBJECT
public:
    TF11();
};

}  // namespace trabol
