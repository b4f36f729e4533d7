/*
 * Tests the scoring conditions, where each horse in each leg gets a point value per condition and
 * a row is judged by the sum and the product of its points. Each test builds a fresh SystemData on
 * the heap and sets ScoringPoints and the limit fields directly. It then checks
 * ScoringConditionPasses, the limit and count helpers, copy, paste and clear, and the helpers
 * behind the point range, the payout text and the cell colour. RowWithPoints writes into the
 * shared points table, so rows that must exist side by side in one test use different horses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "conditions/ScoringConditions.h"

using namespace trabol;

namespace {

// A row of horse `horse` in every leg, whose points (leg by leg) are `points`.
HorseRow RowWithPoints(SystemData& d, int c, std::array<int, 7> points, int horse = 1) {
    HorseRow row{};
    // Legs run from 1 to kLegs, so slot 0 of the row stays zero and points[l - 1] feeds leg l.
    for (int l = 1; l <= kLegs; ++l) {
        row[std::size_t(l)] = horse;
        // The points go into the given horse's table entry, so a second call with the same horse
        // and condition overwrites the first row's points.
        d.ScoringPoints[std::size_t(l)][std::size_t(horse)][std::size_t(c)] = byte(points[std::size_t(l - 1)]);
    }
    return row;
}

}  // namespace

TEST(ScoringConditions, SumTestKeepsOrRemovesTheRangeWithItsBounds) {
    auto d = std::make_unique<SystemData>();
    d->ScoringSumActive[1] = 1;
    d->ScoringSumMin[1] = 10;
    d->ScoringSumMax[1] = 20;
    const struct {
        int sum;
        bool keptInMode1;
    } cases[] = {{9, false}, {10, true}, {15, true}, {20, true}, {21, false}};
    // Mode 1 keeps sums from 10 to 20 with both bounds included, so 9 and 21 fall out while 10 and
    // 20 stay. Mode 0 inverts each verdict.
    for (const auto& k : cases) {
        // Only leg 1 carries points, so the row's sum is k.sum.
        HorseRow row = RowWithPoints(*d, 1, {k.sum, 0, 0, 0, 0, 0, 0});
        d->ScoringSumMode[1] = 1;
        EXPECT_EQ(ScoringConditionPasses(*d, 1, row), k.keptInMode1) << k.sum;
        d->ScoringSumMode[1] = 0;
        EXPECT_EQ(ScoringConditionPasses(*d, 1, row), !k.keptInMode1) << k.sum;
        d->ScoringSumMode[1] = 2;
        EXPECT_TRUE(ScoringConditionPasses(*d, 1, row)) << "another mode removes nothing";
    }
    // Min above max: nothing is inside.
    EXPECT_FALSE(ScoringSumPasses(15, 20, 10, 1));
    EXPECT_TRUE(ScoringSumPasses(15, 20, 10, 0));
}

TEST(ScoringConditions, ProductTestCountsZeroAsOneAgainstTheRebuiltLimit) {
    auto d = std::make_unique<SystemData>();
    d->ScoringProductActive[1] = 1;
    d->ScoringProductMaxMantissa[1] = 5;
    d->ScoringProductMaxZeros[1] = 3;
    // Each limit is mantissa times ten to the zero count: 5 and 3 give 5000, and the untouched min
    // fields give 1.
    RebuildScoringProductLimits(*d);
    EXPECT_EQ(d->ScoringProductMax[1], 5000.0);
    EXPECT_EQ(d->ScoringProductMin[1], 1.0);

    // Zero points count as one in the product, so 10 × 10 × 10 × 5 × 1 × 1 × 1 = 5000. That equals
    // the max, so the row is kept.
    HorseRow kept = RowWithPoints(*d, 1, {10, 10, 10, 5, 0, 0, 0});
    EXPECT_EQ(ScoringPointProduct(*d, 1, kept), 5000.0);
    EXPECT_TRUE(ScoringConditionPasses(*d, 1, kept));
    // Horse 2 leaves the first row's points intact; this row's product, 6000, is above 5000.
    HorseRow rejected = RowWithPoints(*d, 1, {10, 10, 10, 6, 1, 1, 1}, 2);
    EXPECT_FALSE(ScoringConditionPasses(*d, 1, rejected));
    // The default mode kept only the inside row; mode 0 flips both verdicts.
    d->ScoringProductMode[1] = 0;
    EXPECT_FALSE(ScoringConditionPasses(*d, 1, kept));
    EXPECT_TRUE(ScoringConditionPasses(*d, 1, rejected));
}

TEST(ScoringConditions, DefaultLimitsLetEveryRowThrough) {
    auto d = std::make_unique<SystemData>();
    d->ScoringSumActive[1] = d->ScoringProductActive[1] = 1;
    RebuildScoringProductLimits(*d);
    // An all-zero row (sum 0, product 1) and an all-100 row (sum 700, product 1e14) both pass, so
    // the default limits span the whole range.
    EXPECT_TRUE(ScoringConditionPasses(*d, 1, RowWithPoints(*d, 1, {0, 0, 0, 0, 0, 0, 0})));
    EXPECT_TRUE(ScoringConditionPasses(*d, 1, RowWithPoints(*d, 1, {100, 100, 100, 100, 100, 100, 100}, 2)));
    // Both tests off: no row is removed whatever the limits.
    d->ScoringSumActive[1] = d->ScoringProductActive[1] = 0;
    // With both flags off, even a sum max of 0 removes nothing.
    d->ScoringSumMax[1] = 0;
    EXPECT_TRUE(ScoringConditionPasses(*d, 1, RowWithPoints(*d, 1, {50, 0, 0, 0, 0, 0, 0})));
}

TEST(ScoringConditions, ProductLimitTakesOnlyTheFiveZeroCounts) {
    // Zero counts 12, 3 and 9 scale the mantissa by that power of ten. A count of 4 is not taken,
    // and the third argument, 7, comes back instead.
    EXPECT_EQ(ScoringProductLimit(100, 12, 7), 1e14);
    EXPECT_EQ(ScoringProductLimit(99999, 3, 7), 99999000.0);
    EXPECT_EQ(ScoringProductLimit(2, 9, 7), 2e9);
    EXPECT_EQ(ScoringProductLimit(2, 4, 7), 7.0);
}

TEST(ScoringConditions, ActiveCountFollowsBothTestFlags) {
    auto d = std::make_unique<SystemData>();
    d->ScoringSumActive[1] = 1;
    d->ScoringProductActive[2] = 1;
    d->ScoringSumActive[5] = 1;
    // Conditions are counted, not flags: conditions 1, 2 and 5 make 3. Turning on condition 5's
    // product test as well leaves the count at 3.
    RecountScoringActive(*d);
    EXPECT_EQ(d->ScoringActiveCount, 3);
    d->ScoringProductActive[5] = 1;
    RecountScoringActive(*d);
    EXPECT_EQ(d->ScoringActiveCount, 3);
    EXPECT_EQ(d->ScoringCondActive[5], 1);
    EXPECT_EQ(d->ScoringCondActive[3], 0);
}

TEST(ScoringConditions, ClearKeepsMantissasAndPasteKeepsTheTargetsMantissas) {
    auto d = std::make_unique<SystemData>();
    EXPECT_FALSE(PasteScoringCondition(*d, 9)) << "nothing copied yet";

    d->ScoringPoints[2][3][3] = 40;
    d->ScoringSumMin[3] = 12;
    d->ScoringSumActive[3] = 1;
    d->ScoringSumMode[3] = 0;
    d->ScoringComment[3] = "kolmonen";
    d->ScoringProductMaxMantissa[3] = 50;
    d->ScoringProductMinMantissa[3] = 2;
    CopyScoringCondition(*d, 3);
    // Paste copies the points, sum fields, mode and comment but keeps the target's own mantissas,
    // here the defaults 100 and 1. It also recounts: conditions 3 and 9 make 2.
    ASSERT_TRUE(PasteScoringCondition(*d, 9));
    EXPECT_EQ(d->ScoringPoints[2][3][9], 40);
    EXPECT_EQ(d->ScoringSumMin[9], 12);
    EXPECT_EQ(d->ScoringSumMode[9], 0);
    EXPECT_EQ(d->ScoringComment[9], "kolmonen");
    EXPECT_EQ(d->ScoringProductMaxMantissa[9], 100);
    EXPECT_EQ(d->ScoringProductMinMantissa[9], 1);
    EXPECT_EQ(d->ScoringActiveCount, 2);

    // Clear zeroes the points and sum fields, sets the mode back to 1 and empties the comment, yet
    // keeps mantissa 50. The count drops to 1.
    ClearScoringCondition(*d, 3);
    EXPECT_EQ(d->ScoringPoints[2][3][3], 0);
    EXPECT_EQ(d->ScoringSumMin[3], 0);
    EXPECT_EQ(d->ScoringSumMode[3], 1);
    EXPECT_EQ(d->ScoringComment[3], "");
    EXPECT_EQ(d->ScoringProductMaxMantissa[3], 50);
    EXPECT_EQ(d->ScoringActiveCount, 1);

    d->ScoringCurrent = 9;
    // Clearing every condition keeps the current condition, the clipboard and the mantissas.
    ClearAllScoringConditions(*d);
    EXPECT_EQ(d->ScoringActiveCount, 0);
    EXPECT_EQ(d->ScoringPoints[2][3][9], 0);
    EXPECT_EQ(d->ScoringCurrent, 9);
    EXPECT_EQ(d->ScoringClipboardValid, 1);
    EXPECT_EQ(d->ScoringProductMinMantissa[3], 2);
}

TEST(ScoringConditions, PointRangeLooksAtMarkedHorsesOnly) {
    auto d = std::make_unique<SystemData>();
    d->Marks[1][0][2] = 1;
    d->Marks[1][0][5] = 3;
    d->ScoringPoints[1][2][1] = 30;
    d->ScoringPoints[1][5][1] = 10;
    d->ScoringPoints[1][7][1] = 90;  // not marked
    d->Marks[3][0][1] = 2;           // marked, no points
    d->Marks[4][0][4] = 4;
    d->ScoringPoints[4][4][1] = 5;
    // Only marked horses count, whatever the mark value, so horse 7's 90 is ignored. Lowest adds
    // each leg's smallest marked points, 10 + 5 = 15, and highest the largest, 30 + 5 = 35. Leg 3
    // is marked but has no points, so it is left out of legsWithPoints.
    ScoringPointRange r = ComputeScoringPointRange(*d, 1);
    EXPECT_EQ(r.lowest, 15);
    EXPECT_EQ(r.highest, 35);
    EXPECT_EQ(r.legsWithPoints, (std::vector<int>{1, 4}));
}

TEST(ScoringConditions, PayoutRangeNeverDividesByZero) {
    auto d = std::make_unique<SystemData>();
    d->ScoringProductMaxMantissa[1] = 5;
    d->ScoringProductMaxZeros[1] = 12;
    // The lower payout follows the product max and the upper payout the product min. A zero min
    // mantissa turns the upper end into ∞, and a zero max mantissa does the same to the lower end,
    // rather than dividing by zero.
    EXPECT_EQ(ScoringPayoutRangeText(*d, 1), "3  -  13000000000000 kr");
    d->ScoringProductMinMantissa[1] = 0;
    EXPECT_EQ(ScoringPayoutRangeText(*d, 1), "3  -  ∞ kr");
    d->ScoringProductMaxMantissa[1] = 0;
    EXPECT_EQ(ScoringPayoutRangeText(*d, 1), "∞  -  ∞ kr");
}

TEST(ScoringConditions, PointColourFollowsMarkAndPoints) {
    // Mark 0 shows light yellow whatever the points. A marked horse is white with 0 points, and
    // otherwise fuchsia for mark 1 and silver for mark 4.
    EXPECT_EQ(ScoringPointColour(0, 50), clLightYellow);
    EXPECT_EQ(ScoringPointColour(1, 0), clWhite);
    EXPECT_EQ(ScoringPointColour(1, 3), clFuchsia);
    EXPECT_EQ(ScoringPointColour(4, 3), clSilver);
}
