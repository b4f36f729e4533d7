/*
 * Checks how single rows of seven legs are joined into coupons, where each leg is a bit mask with
 * horse h at bit h - 1, and how the merged coupons are paged. The Rows helper fills 1-based row
 * slices and, after MergeSingleRows has written the SystemData's CouponTable, reads the coupons
 * back from it. The merge result, the merged count and the shown coupon on SystemData are checked
 * together.
 */
#include "output/CouponRowMerge.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace trabol {
namespace {

struct Rows {
    std::unique_ptr<SystemData> d = std::make_unique<SystemData>();
    RowSlices<byte> rows;
    int32 n = 0;
    // Rows are numbered from 1: n is raised before the row is written, so after k calls n is k,
    // which is the row count MergeSingleRows takes.
    void Add(std::vector<int> horses) {
        ++n;
        for (int leg = 1; leg <= 7; ++leg) rows[leg][n] = byte(horses[std::size_t(leg - 1)]);
    }
    std::vector<int32> Coupon(int32 k) const {
        std::vector<int32> legs;
        for (int leg = 1; leg <= 7; ++leg) legs.push_back(d->CouponTable[leg][k]);
        return legs;
    }
};

TEST(CouponRowMerge, FullSystemOfTwoHorsesPerLegBecomesOneCoupon) {
    Rows r;
    for (int i = 0; i < 128; ++i) {  // the row engine's order: leg 7 fastest
        std::vector<int> row;
        // Leg l takes bit 7 - l of i, so leg 7 alternates fastest; i = 1 gives horse 2 in leg 7
        // and horse 1 elsewhere. All 2^7 combinations of horses 1 and 2 appear once, so they fold
        // into one coupon with mask 3 (bits 0 and 1) in every leg.
        for (int leg = 1; leg <= 7; ++leg) row.push_back(1 + ((i >> (7 - leg)) & 1));
        r.Add(row);
    }
    const CouponRowMergeResult result = MergeSingleRows(*r.d, r.rows, r.n);
    EXPECT_EQ(result.coupons, 1);
    EXPECT_EQ(r.d->MergedCouponCount, 1);
    EXPECT_EQ(r.d->MergedCouponsShown, 1);
    EXPECT_EQ(r.Coupon(1), std::vector<int32>(7, 3));
    EXPECT_EQ(r.d->CouponTable[0][1], 1);
    EXPECT_EQ(CouponLegList(3), "1 2 ");
    EXPECT_EQ(result.firstLeg1Mask, 1);
}

TEST(CouponRowMerge, LegSevenJoinsOnlyNeighbours) {
    Rows r;
    r.Add({1, 1, 1, 1, 1, 1, 1});
    // Rows 1 and 3 differ only in leg 7 but row 2 lies between them, so they stay apart. Rows 1
    // and 2 join in leg 6, and row 3 then differs from that coupon in two legs.
    r.Add({1, 1, 1, 1, 1, 2, 1});
    r.Add({1, 1, 1, 1, 1, 1, 2});
    EXPECT_EQ(MergeSingleRows(*r.d, r.rows, r.n).coupons, 2);
    EXPECT_EQ(r.Coupon(1), (std::vector<int32>{1, 1, 1, 1, 1, 3, 1}));
    EXPECT_EQ(r.Coupon(2), (std::vector<int32>{1, 1, 1, 1, 1, 1, 2}));
}

TEST(CouponRowMerge, RowsEqualInSixLegsGiveOneCoupon) {
    Rows r;
    for (int h : {2, 5, 16}) r.Add({3, 4, 5, 6, 7, 8, h});
    EXPECT_EQ(MergeSingleRows(*r.d, r.rows, r.n).coupons, 1);
    // Horses 2, 5 and 16 set bits 1, 4 and 15: 2 + 16 + 32768.
    EXPECT_EQ(r.Coupon(1)[6], 2 + 16 + 32768);
    EXPECT_EQ(CouponLegList(r.Coupon(1)[6]), "2 5 16 ");
}

TEST(CouponRowMerge, LaterPassesMergeAcrossTheWholeList) {
    Rows r;
    // The first and the last row differ only in leg 1, with another row between.
    r.Add({1, 1, 1, 1, 1, 1, 1});
    r.Add({1, 2, 2, 1, 1, 1, 1});
    r.Add({2, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(MergeSingleRows(*r.d, r.rows, r.n).coupons, 2);
    EXPECT_EQ(r.Coupon(1), (std::vector<int32>{3, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.Coupon(2), (std::vector<int32>{1, 2, 2, 1, 1, 1, 1}));
}

TEST(CouponRowMerge, OneRowIsItsOwnCouponAndNoRowNone) {
    Rows r;
    r.Add({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(MergeSingleRows(*r.d, r.rows, 1).coupons, 1);
    // Horse h alone in a leg is the mask 1 << (h - 1).
    EXPECT_EQ(r.Coupon(1), (std::vector<int32>{1, 2, 4, 8, 16, 32, 64}));
    EXPECT_EQ(r.d->MergedCouponsShown, 1);
    // A merge with a count of zero also resets the shown coupon to 0.
    EXPECT_EQ(MergeSingleRows(*r.d, r.rows, 0).coupons, 0);
    EXPECT_EQ(r.d->MergedCouponsShown, 0);
}

TEST(CouponRowMerge, Paging) {
    struct Case {
        int32 shown, count;
        int step;
        bool refresh;
        int32 after;
    };
    // Each case gives shown before, coupon count, step, whether a refresh is reported, and shown
    // after. The new value is clamped to 1..count (30 - 100 gives 1, 35 + 10 gives 40). A step
    // that leaves shown unchanged, as at 40 of 40, reports no refresh, and so does a count of
    // zero.
    for (const Case& c : {Case{40, 40, 1, false, 40}, Case{39, 40, 1, true, 40}, Case{30, 40, -100, true, 1},
                          Case{30, 40, 100, true, 40}, Case{1, 40, -1, true, 1}, Case{35, 40, 10, true, 40},
                          Case{25, 40, -10, true, 15}, Case{0, 0, 1, false, 0}, Case{0, 0, -10, false, 0}}) {
        int32 shown = c.shown;
        EXPECT_EQ(PageMergedCoupon(shown, c.count, c.step), c.refresh) << c.shown << " " << c.step;
        EXPECT_EQ(shown, c.after) << c.shown << " " << c.step;
    }
}

}  // namespace
}  // namespace trabol
