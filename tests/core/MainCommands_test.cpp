/*
 * Tests three helpers, each on its own heap SystemData. PriceText turns a stake in cents times a
 * row count into euro text with a decimal comma. ResetComputedSystem is held back for exactly one
 * call by KeepSystemOnce. CheckAllLegsHavePercentages looks at legs 1 to 7 only within the horse
 * slots it counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/MainCommands.h"

using namespace trabol;

// Cents are stake times rows: 15 × 7 = 105 gives "1,05 €", while 5 × 20 = 100 drops the decimals
// to "1 €". A zero stake gives empty text, but zero rows give "0 €".
TEST(Price, FormatsWholeCentsWithADecimalComma) {
    const struct {
        int stake;
        int rows;
        const char* text;
    } cases[] = {
        {5, 1, "0,05 €"},   {5, 3, "0,15 €"},     {5, 20, "1 €"},       {15, 7, "1,05 €"},
        {10, 100, "10 €"},  {60, 5, "3 €"},       {100, 0, "0 €"},      {2715, 1000000, "27150000 €"},
        {150, 1, "1,50 €"},
    };
    for (const auto& c : cases) EXPECT_EQ(PriceText(c.stake, c.rows), c.text) << c.stake << " x " << c.rows;
    EXPECT_EQ(PriceText(0, 10), "");
    int all = 0;
    // The twelve stake boxes together come to 2715 cents, the top stake of the case list above.
    for (const auto& s : kStakeBoxes) all += s.cents;
    EXPECT_EQ(all, 2715);
}

TEST(ResetSystem, KeepSystemOnceLetsExactlyOneResetPass) {
    auto d = std::make_unique<SystemData>();
    d->SystemExists = 1;
    d->ReducedSystemExists = 1;
    d->RowCount = 10;
    d->CouponCount = 2;
    d->KeepSystemOnce = 1;
    // The first call clears the flag, returns false and leaves the counts alone. Only the second
    // call zeroes the counts and both exist flags.
    EXPECT_FALSE(ResetComputedSystem(*d));
    EXPECT_EQ(d->RowCount, 10);
    EXPECT_EQ(d->KeepSystemOnce, 0);
    EXPECT_TRUE(ResetComputedSystem(*d));
    EXPECT_EQ(d->RowCount, 0);
    EXPECT_EQ(d->CouponCount, 0);
    EXPECT_EQ(d->SystemExists, 0);
    EXPECT_EQ(d->ReducedSystemExists, 0);
}

TEST(PercentageCheck, HorseSixteenDoesNotCount) {
    auto d = std::make_unique<SystemData>();
    for (int l = 1; l <= 7; ++l) d->LegPercentages[l][1] = 10;
    EXPECT_TRUE(CheckAllLegsHavePercentages(*d));
    d->LegPercentages[7][1] = 0;
    // Leg 7's only percentage is in slot 16, which the check skips, so the check fails and also
    // writes 0 to AllLegsHavePercentages.
    d->LegPercentages[7][16] = 50;
    EXPECT_FALSE(CheckAllLegsHavePercentages(*d));
    EXPECT_EQ(d->AllLegsHavePercentages, 0);
}
