/*
 * Declares TF33, a LegPopup that adds only its own constructor.
 */
#pragma once

#include "startlists/LegPopupUi.h"

namespace trabol {

class TF33 : public LegPopup {
    Q_OBJECT
public:
    TF33();
};

}  // namespace trabol
