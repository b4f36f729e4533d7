/*
 * Builds the coupon viewer's texts from the system's row table: for one coupon it lists the horses
 * in each leg's mask, multiplies the per-leg counts into the row count and adds each leg's reserve
 * pair. StepCoupon moves the shown coupon number within the system's range.
 */
#include "output/CouponView.h"

#include <algorithm>

#include "output/ReservePairs.h"

namespace trabol {
std::string ViewerReservePair(const SystemTables& d, int leg, int32 mask) {
    if (!ModeGivesReserves(d.ReserveMode)) return {};
    const auto pair = ReservePair(d, leg, mask, {.oneFound = 16, .noneFirst = 15, .noneSecond = 16});
    // The two numbers of the pair are joined with ", ".
    return std::to_string(pair[0]) + ", " + std::to_string(pair[1]);
}

CouponViewText CouponView(const SystemData& d, int32 n) {
    CouponViewText view;
    // With no coupons every text stays empty.
    if (d.CouponCount < 1) return view;
    n = std::clamp<int32>(n, 1, d.CouponCount);
    std::int64_t rows = 1;
    std::string counts;
    for (int leg = 1; leg <= kLegs; ++leg) {
        const int32 mask = d.RowTable[leg][n];
        int played = 0;
        for (int h = 1; h <= kHorses; ++h) {
            if (!HorseInMask(mask, h)) continue;
            if (played++ > 0) view.startNumbers[leg] += ", ";
            view.startNumbers[leg] += std::to_string(h);
        }
        // A leg with no horse makes the product 0.
        rows *= played;
        if (leg > 1) counts += " x ";
        counts += std::to_string(played);
        view.reserves[leg] = ViewerReservePair(d, leg, mask);
    }
    // Anything below 2, including 0 rows, takes the singular "rivi".
    view.rowCount = counts + " = " + std::to_string(rows) + (rows >= 2 ? " riviä" : " rivi");
    view.number = "Kuponki " + std::to_string(n) + " tot " + std::to_string(d.CouponCount);
    return view;
}

int32 StepCoupon(int32 n, int32 count, int32 step, bool up) {
    // Overshooting lands on the end: n 95, count 100, step 10 up gives 100 rather than 105; with
    // count 0 it gives 1.
    if (up) return n < count - step ? n + step : std::max<int32>(count, 1);
    return n > step ? n - step : 1;
}

}  // namespace trabol
