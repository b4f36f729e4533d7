#pragma once

#include "output/CouponPositionUi.h"

namespace trabol {

// Moves the StakeFieldTop/StakeFieldLeft position of the paper coupon.
class TRadinsats : public CouponPositionDialog {
    Q_OBJECT
public:
    TRadinsats();
};

}  // namespace trabol
