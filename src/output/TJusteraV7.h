#pragma once

#include "output/CouponPositionUi.h"

namespace trabol {

// Moves the SevenOnlyMarkTop/SevenOnlyMarkLeft position of the paper coupon.
class TJusteraV7 : public CouponPositionDialog {
    Q_OBJECT
public:
    TJusteraV7();
};

}  // namespace trabol
