/*
 * Declares TF44, a LegPopup that adds only its own constructor.
 */
#pragma once

#include "startlists/LegPopupUi.h"

namespace trabol {

class TF44 : public LegPopup {
    Q_OBJECT
public:
    TF44();
};

}  // namespace trabol
