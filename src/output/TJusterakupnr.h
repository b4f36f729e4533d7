#pragma once

#include "output/CouponPositionUi.h"

namespace trabol {

// Moves the CouponNumberTop/CouponNumberLeft position of the paper coupon.
class TJusterakupnr : public CouponPositionDialog {
    Q_OBJECT
public:
    TJusterakupnr();
};

}  // namespace trabol
