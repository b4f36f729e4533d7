/*
 * Declares TF22, a LegPopup that adds only its own constructor.
 */
#pragma once

#include "startlists/LegPopupUi.h"

namespace trabol {

class TF22 : public LegPopup {
    Q_OBJECT
public:
    TF22();
};

}  // namespace trabol
