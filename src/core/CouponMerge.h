// Merging the single rows of a system into coupons.
#pragma once

#include <string>

#include "core/SystemData.h"

namespace trabol {

struct CouponMergeResult {
    int32 couponCount = 0;
    std::string legOrderText;   // "Avdföljd: " and the legs in merge order
};

// Turns rows 1..RowCount of RowTable (start numbers) into coupons (horse
// masks, bit h-1 for start number h): keeps the rows in SingleRowCopy, then
// merges one leg at a time, from the leg with the most marked horses to the
// one with the fewest; rows (and coupons) that agree in the six other legs
// become one coupon, the earliest absorbing the later ones.  Afterwards
// RowTable[leg][1..CouponCount] hold the coupons in the order of the rows
// that started them, CouponCount is set and RowCount is unchanged.  The rows
// must be pairwise different.
CouponMergeResult CompressRowsToCoupons(SystemData& d);

// The legs 1..7 in merge order: fewest marked horses first, ties by leg.
std::array<int, 8> CouponLegOrder(const SystemData& d);

}  // namespace trabol
