/*
 * Tests the text side of the coupon viewer without a window. CouponView builds the number, horse
 * lists, reserve pairs and row count captions for one coupon of a SystemData. ViewerReservePair
 * picks a leg's two reserves from the reserve mode and order. StepCoupon moves the coupon number
 * by a step while staying within 1..count.
 */
#include "output/CouponView.h"

#include <gtest/gtest.h>

#include <memory>

#include "BetFileFixture.h"

namespace trabol {
namespace {

using test::AddCoupon;
using test::LegMask;

std::unique_ptr<SystemData> Fresh() {
    return std::make_unique<SystemData>();  // at its start-up defaults
}

TEST(CouponViewerText, NumbersCountsAndReserves) {
    auto d = Fresh();
    AddCoupon(*d, test::SingleRowCoupon(1));
    AddCoupon(*d, {LegMask({1, 4, 9}), LegMask({2, 3}), LegMask({5}), LegMask({6}), LegMask({7, 8}), LegMask({10}),
                   LegMask({11})});
    d->ReserveMode = 2;
    // Coupon 2's legs hold three, two and two horses and one in each other leg: 3 x 2 x 2 = 12
    // rows.
    const CouponViewText v = CouponView(*d, 2);
    EXPECT_EQ(v.number, "Kuponki 2 tot 2");
    EXPECT_EQ(v.startNumbers[1], "1, 4, 9");
    EXPECT_EQ(v.startNumbers[7], "11");
    EXPECT_EQ(v.reserves[1], "2, 3");
    EXPECT_EQ(v.reserves[2], "1, 4");
    EXPECT_EQ(v.rowCount, "3 x 2 x 1 x 1 x 2 x 1 x 1 = 12 riviä");

    const CouponViewText one = CouponView(*d, 1);
    EXPECT_EQ(one.rowCount, "1 x 1 x 1 x 1 x 1 x 1 x 1 = 1 rivi");
    EXPECT_EQ(one.number, "Kuponki 1 tot 2");
}

TEST(CouponViewerText, FullLeg) {
    auto d = Fresh();
    std::vector<int32> legs = test::SingleRowCoupon(2);
    // 0xFFFF sets bits 0 to 15, putting all 16 horses in leg 3 and multiplying the row count by
    // 16.
    legs[2] = 0xFFFF;
    AddCoupon(*d, legs);
    const CouponViewText v = CouponView(*d, 1);
    EXPECT_EQ(v.startNumbers[3], "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16");
    EXPECT_EQ(v.rowCount, "1 x 1 x 16 x 1 x 1 x 1 x 1 = 16 riviä");
    EXPECT_EQ(v.reserves[3], "");  // mode 1: no reserves
}

TEST(CouponViewerReserves, EveryModeAtTheEndsOfTheOrder) {
    // Reversed order: position p holds horse 17 - p.
    const int32 allBut9 = 0xFFFF & ~LegMask({9});
    // In mode 2 with {16, 14}, the order runs 16, 15, 14, 13, so the first two horses not in the
    // coupon are 15 and 13. Mode 3 shows the fixed reserves, both 0 here.
    const struct {
        int mode;
        int32 mask;
        const char* text;
    } cases[] = {
        {1, LegMask({1}), ""},
        {2, LegMask({16, 14}), "15, 13"},
        {2, allBut9, "9, 1"},      // one horse free: it, then O16
        {2, 0xFFFF, "2, 1"},       // none free: O15, O16
        {3, LegMask({3}), "0, 0"},
        {4, LegMask({1}), "2, 1"},  // at position 16: O15, O16, though both are in the coupon
        {4, LegMask({2}), "1, 2"},  // at position 15: O16, O15
        {4, LegMask({16}), "15, 14"},
    };
    for (const auto& c : cases) {
        auto d = Fresh();
        d->ReserveMode = byte(c.mode);
        // The reversed order puts horse 16 first and horse 1 last. Both fixed reserves are zeroed,
        // so mode 3 shows "0, 0".
        for (int p = 1; p <= 16; ++p) d->ReserveOrder[5][p] = byte(17 - p);
        d->FixedReserves[5][1] = d->FixedReserves[5][2] = 0;
        EXPECT_EQ(ViewerReservePair(*d, 5, c.mask), c.text) << c.mode << " " << c.mask;
    }
}

TEST(CouponViewerStep, StaysWithinTheCoupons) {
    const struct {
        int32 n, count, step;
        bool up;
        int32 result;
    } cases[] = {
        {1, 1, 1, true, 1},      {1, 1, 1, false, 1},    {1, 1, 1000, true, 1},  {1, 1, 1000, false, 1},
        {35, 40, 10, true, 40},  {29, 40, 10, true, 39}, {30, 40, 10, true, 40}, {57, 80, 100, false, 1},
        {11, 40, 10, false, 1},  {10, 40, 10, false, 1}, {12, 40, 10, false, 2}, {5, 40, 1, true, 6},
        {40, 40, 1, true, 40},   {1, 40, 1, false, 1},   {2500, 3000, 1000, false, 1500},
        {1500, 3000, 1000, true, 2500}, {2000, 3000, 1000, true, 3000},
    };
    // For example, 29 up 10 gives 39, 35 up 10 clamps to 40, 12 down 10 gives 2 and 10 down 10
    // clamps to 1. With one coupon, every step stays at 1.
    for (const auto& c : cases)
        EXPECT_EQ(StepCoupon(c.n, c.count, c.step, c.up), c.result) << c.n << " " << c.count << " " << c.step;
}

}  // namespace
}  // namespace trabol
