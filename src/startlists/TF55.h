/*
 * Declares TF55, a LegPopup that adds only its own constructor.
 */
#pragma once

#include "startlists/LegPopupUi.h"

namespace trabol {

class TF55 : public LegPopup {
    Q_OBJECT
public:
    TF55();
};

}  // namespace trabol
