// Merging single rows into fewer coupons in the work table CouponTable, one
// freed leg per pass, and paging through the merged coupons.
#pragma once

#include <string>

#include "core/SystemData.h"

namespace trabol {

struct CouponRowMergeResult {
    int32 coupons = 0;       // merged coupons, rows 1..coupons of CouponTable
    int32 firstLeg1Mask = 0; // the first row's masks of legs 1 and 2 before merging
    int32 firstLeg2Mask = 0;
};

// Merges the single rows 1..n of `rows` (start numbers 1..16 per leg, the
// row engine's order with leg 7 changing fastest) into coupons held as horse
// masks in CouponTable rows 1..coupons, alive flag 1.  Sets
// MergedCouponCount, and MergedCouponsShown to 1 when there is a coupon.
CouponRowMergeResult MergeSingleRows(SystemData& d, const RowSlices<byte>& rows, int32 n);

// The start numbers of a horse mask, ascending, each followed by a blank.
std::string CouponLegList(int32 mask);

// Moves `shown` by `step` within 1..count.  False when the view is to stay
// as it is: "+1" on the last coupon, or no merged coupon at all.
bool PageMergedCoupon(int32& shown, int32 count, int step);

}  // namespace trabol
