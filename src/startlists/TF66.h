/*
 * Declares TF66, a LegPopup that adds only its own constructor.
 */
#pragma once

#include "startlists/LegPopupUi.h"

namespace trabol {

class TF66 : public LegPopup {
    Q_OBJECT
public:
    TF66();
};

}  // namespace trabol
