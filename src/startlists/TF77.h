/*
 * Declares TF77, a LegPopup that adds only its own constructor.
 */
#pragma once

#include "startlists/LegPopupUi.h"

namespace trabol {

class TF77 : public LegPopup {
    Q_OBJECT
public:
    TF77();
};

}  // namespace trabol
