// The coupon viewer's texts: one coupon of the computed system with its
// start numbers, reserve pairs and row count, and the steps between coupons.
#pragma once

#include <array>
#include <string>

#include "core/SystemData.h"

namespace trabol {

struct CouponViewText {
    std::string number;                    // "Kuponki n tot N"
    std::array<std::string, 8> startNumbers;  // [leg 1..7] "1, 4, 9"
    std::array<std::string, 8> reserves;      // [leg 1..7] "2, 3", empty without reserves
    std::string rowCount;                  // "3 x 2 x 1 x 1 x 2 x 1 x 1 = 12 riviä"
};

// The reserve pair the viewer shows for one leg of a coupon whose horse mask
// in that leg is `mask`: empty for mode 1, "F1, F2" for fixed reserves, and
// for chosen order and nearest the pair picked from the leg's ReserveOrder.
std::string ViewerReservePair(const SystemTables& d, int leg, int32 mask);

// The texts of coupon n (held within 1..CouponCount).
CouponViewText CouponView(const SystemData& d, int32 n);

// Coupon n moved by `step` (1, 10, 100, 1000) up or down, kept within
// 1..count.
int32 StepCoupon(int32 n, int32 count, int32 step, bool up);

}  // namespace trabol
