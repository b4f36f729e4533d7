/*
 * Tests the row engine, which walks every row of a seven-leg system, keeps the rows that pass the
 * active filters and packs them into coupons, together with the counting pass that only works out
 * each horse's share of the passing rows. The fixture holds a fresh SystemData and the filter
 * settings. Its helpers read the kept rows back from SingleRowCopy and a coupon's leg masks from
 * RowTable. Single-row cases switch on one filter family at a time and check the engine, the
 * reference chain and a compiled RowFilter against each other for both purposes. Random systems
 * then compare the engine with the reference chain row for row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "conditions/AbcdDistributions.h"
#include "core/CouponMerge.h"
#include "core/RowEngine.h"
#include "conditions/ScoringConditions.h"
#include "core/RowFilter.h"
#include "row_reference.h"
#include "system_fixture.h"

using namespace trabol;
using trabol::test::MarkRange;
using trabol::test::ReferencePasses;
using trabol::test::ReferenceRows;
using trabol::test::Row;
using trabol::test::SetMark;

namespace {

class RowEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        d = std::make_unique<SystemData>();
        // The distribution texts are filled in before any run, as every random round below also
        // does.
        FillAbcdDistributionTexts(*d);
    }
    // The kept rows of the last computation, as they were before the merge.
    std::vector<Row> KeptRows() const {
        // SingleRowCopy counts both legs and rows from 1; row r of the copy goes to rows[r - 1].
        std::vector<Row> rows(std::size_t(d->RowCount));
        for (int r = 1; r <= d->RowCount; ++r)
            for (int l = 1; l <= 7; ++l) rows[std::size_t(r - 1)].h[l] = d->SingleRowCopy[l][r];
        return rows;
    }
    std::vector<int> Coupon(int k) const {
        std::vector<int> masks;
        // A coupon is seven bit masks, one per leg, with bit h - 1 standing for horse h: horses 1
        // and 2 give 3, and horses 1 to 8 give 255.
        for (int l = 1; l <= 7; ++l) masks.push_back(d->RowTable[l][k]);
        return masks;
    }
    std::unique_ptr<SystemData> d;
    RowFilterSettings s;
};

}  // namespace

TEST_F(RowEngineTest, ForbiddingTwoBWinnersSplitsTheSystemIntoTwoCoupons) {
    for (int leg = 1; leg <= 2; ++leg) {
        // Legs 1 and 2 get horse 1 in group A and horse 2 in group B; the other legs hold horse 1
        // in group A only.
        SetMark(*d, leg, 1, 1);
        SetMark(*d, leg, 2, 2);
    }
    for (int leg = 3; leg <= 7; ++leg) SetMark(*d, leg, 1, 1);

    // 2 × 2 = 4 rows, all of which fit one coupon with the masks 3, 3, 1, 1, 1, 1, 1.
    RowRunResult r = ComputeSystemRows(*d, s);
    EXPECT_EQ(r.end, RowRunEnd::Complete);
    EXPECT_EQ(r.rowCount, 4);
    EXPECT_EQ(r.couponCount, 1);

    // This forbids exactly two B winners, which removes only the row with horse 2 in both legs.
    // The three rows left, (1,1), (1,2) and (2,1), make no rectangle, so they split into leg 1
    // horse 1 with leg 2 horses 1 and 2 (mask 3) and leg 1 horse 2 with leg 2 horse 1.
    d->WinnerCountAllowed[2][2] = 0;
    r = ComputeSystemRows(*d, s);
    EXPECT_EQ(r.rowCount, 3);
    EXPECT_EQ(r.couponCount, 2);
    EXPECT_EQ(d->RowCount, 3);
    EXPECT_EQ(d->CouponCount, 2);
    EXPECT_EQ(Coupon(1), (std::vector<int>{1, 3, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Coupon(2), (std::vector<int>{2, 1, 1, 1, 1, 1, 1}));
    // Here the legs with one horse come first and the two split legs last, each part in leg order.
    EXPECT_EQ(r.legOrderText, "Avdföljd: 3  4  5  6  7  1  2  ");
    for (int leg = 1; leg <= 2; ++leg) {
        // Horse 1 of leg 1 stands in 2 of the 3 rows, 66.7 %, rounded to 67; horse 2 in 1 of 3,
        // 33.3 %, rounded to 33.
        EXPECT_EQ(d->SystemPercent[leg][1], 67);
        EXPECT_EQ(d->SystemPercent[leg][2], 33);
    }
    EXPECT_EQ(d->SystemPercent[5][1], 100);
    EXPECT_EQ(d->SystemPercent[5][2], 0);
    EXPECT_EQ(d->SystemPercentValid, 1);
}

TEST_F(RowEngineTest, EightHorsesInOneLegMakeOneCouponAndHalvesRoundToEven) {
    // Horses 1 to 8 of leg 1, all in group A.
    MarkRange(*d, 1, 1, 8, 1);
    for (int leg = 2; leg <= 7; ++leg) SetMark(*d, leg, 1, 1);
    RowRunResult r = ComputeSystemRows(*d, s);
    EXPECT_EQ(r.rowCount, 8);
    EXPECT_EQ(r.couponCount, 1);
    EXPECT_EQ(Coupon(1), (std::vector<int>{255, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.legOrderText, "Avdföljd: 2  3  4  5  6  7  1  ");
    // Each horse stands in 1 of 8 rows, 12.5 %, and the exact half goes to the even 12.
    for (int h = 1; h <= 8; ++h) EXPECT_EQ(d->SystemPercent[1][h], 12) << h;   // 12.5
    EXPECT_EQ(d->SystemPercent[1][9], 0);
    EXPECT_EQ(d->SystemPercent[2][1], 100);
    // Rows in system order: leg 1 is the only one that moves.
    std::vector<Row> rows = KeptRows();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[std::size_t(i)].h[1], i + 1);
}

TEST_F(RowEngineTest, AHundredThousandRowsAreKeptAndOneMoreRowIsTooMany) {
    // Five legs of ten horses each make 10^5 rows, and legs 6 and 7 add one horse each, so the
    // system is exactly 100 000 rows.
    for (int leg = 1; leg <= 5; ++leg) MarkRange(*d, leg, 1, 10, leg % 4 + 1);
    SetMark(*d, 6, 3, 1);
    SetMark(*d, 7, 16, 2);
    RowRunResult r = ComputeSystemRows(*d, s);
    EXPECT_EQ(r.end, RowRunEnd::Complete);
    EXPECT_EQ(r.rowCount, 100000);
    EXPECT_EQ(r.couponCount, 1);
    EXPECT_EQ(d->SystemPercent[1][4], 10);
    EXPECT_EQ(d->SingleRowCopy[7][100000], 16);

    // An eleventh horse in leg 1 makes 110 000 rows, one step past the limit. The shares flag is
    // set first to show that the run clears it.
    SetMark(*d, 1, 11, 1);
    d->SystemPercentValid = 1;
    r = ComputeSystemRows(*d, s);
    EXPECT_EQ(r.end, RowRunEnd::RowLimit);
    EXPECT_EQ(r.rowCount, 0);
    EXPECT_EQ(d->RowCount, 0);
    EXPECT_EQ(d->CouponCount, 0);
    // The counters of the rows kept so far are no percentages.
    EXPECT_EQ(d->SystemPercentValid, 0);
    // Every share of every leg is back to zero.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 16; ++h) EXPECT_EQ(d->SystemPercent[leg][h], 0);
}

TEST_F(RowEngineTest, ACancelledRunLeavesNoSystemAndNoShares) {
    // Three horses in each leg make 3^7 = 2187 rows.
    for (int leg = 1; leg <= 7; ++leg) MarkRange(*d, leg, 1, 3, 1);
    d->SystemPercentValid = 1;
    d->SystemExists = 1;
    int polls = 0;
    // The probe fires on its third poll, so the run stops part way through. The flags set just
    // above show that the cancel clears them.
    RowRunResult r = ComputeSystemRows(*d, s, [&] { return ++polls == 3; });
    EXPECT_EQ(r.end, RowRunEnd::Cancelled);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(d->RowCount, 0);
    EXPECT_EQ(d->CouponCount, 0);
    EXPECT_EQ(d->SystemExists, 0);
    EXPECT_EQ(d->SystemPercentValid, 0);
    EXPECT_EQ(d->SystemPercent[1][1], 0);
    // A probe that never fires changes nothing.
    r = ComputeSystemRows(*d, s, [] { return false; });
    // The same system run to its end keeps all 2187 rows.
    EXPECT_EQ(r.rowCount, 2187);
}

TEST_F(RowEngineTest, NoPassingRowKeepsTheSharesFlagAndFormsNoCoupon) {
    for (int leg = 1; leg <= 7; ++leg) SetMark(*d, leg, 1, 1);
    // Every leg's only horse is in group A, so the one row has seven A winners, which this
    // forbids.
    d->WinnerCountAllowed[7][1] = 0;
    d->SystemPercentValid = 0;
    RowRunResult r = ComputeSystemRows(*d, s);
    EXPECT_EQ(r.end, RowRunEnd::Complete);
    EXPECT_EQ(r.rowCount, 0);
    EXPECT_EQ(r.couponCount, 0);
    EXPECT_TRUE(r.legOrderText.empty());
    // A run that keeps no row leaves the shares flag as it was, while the counting pass below sets
    // it, with every share at zero.
    EXPECT_EQ(d->SystemPercentValid, 0);

    PercentPassResult p = ComputeSystemPercentages(*d, s);
    EXPECT_EQ(p.passingRows, 0);
    EXPECT_EQ(d->SystemPercentValid, 1);
    EXPECT_EQ(d->SystemPercent[1][1], 0);
}

TEST_F(RowEngineTest, CountingPassRoundsSharesAndStoresNothing) {
    // 8 horses in leg 1 and 2 in leg 7 make 16 rows.
    MarkRange(*d, 1, 1, 8, 1);
    for (int leg = 2; leg <= 6; ++leg) SetMark(*d, leg, 1, 1);
    SetMark(*d, 7, 1, 1);
    SetMark(*d, 7, 2, 2);
    // Only leg-1 horses 1..3 may pair with leg-7 horse 2: 8 + 3 rows.
    d->HorseCondInUse[1] = d->HorseCondActive[1] = 1;
    // Condition 1 marks leg 7 horse 2 and leg 1 horses 4 to 8, and forbids two hits, so the five
    // rows pairing leg 7 horse 2 with leg 1 horse 4 to 8 go, and 16 − 5 = 11 rows are left.
    d->HorseConditionCells[7][2][1] = 1;
    for (int h = 4; h <= 8; ++h) d->HorseConditionCells[1][h][1] = 1;
    d->HorseCountForbidden[2][1] = 1;
    s.horseNumbers = true;
    // These values show that the counting pass leaves the row and coupon counts alone.
    d->RowCount = 77;
    d->CouponCount = 5;
    PercentPassResult p = ComputeSystemPercentages(*d, s);
    EXPECT_EQ(p.passingRows, 11);
    EXPECT_EQ(d->SystemPercent[1][1], 18);   // 2 of 11
    EXPECT_EQ(d->SystemPercent[1][4], 9);    // 1 of 11
    EXPECT_EQ(d->SystemPercent[7][1], 73);   // 8 of 11
    EXPECT_EQ(d->SystemPercent[7][2], 27);
    EXPECT_EQ(d->SystemPercent[2][1], 100);
    EXPECT_EQ(d->SystemPercent[2][2], 0);
    EXPECT_EQ(d->RowCount, 77);
    EXPECT_EQ(d->CouponCount, 5);

    // Exact halves go to the even neighbour.
    EXPECT_EQ(RoundedPercent(3, 8), 38);
    EXPECT_EQ(RoundedPercent(1, 8), 12);
    EXPECT_EQ(RoundedPercent(5, 8), 62);
}

TEST_F(RowEngineTest, CountingPassWithAnUnmarkedLegGivesZeros) {
    // Leg 7 has no horse, so the system has no row at all.
    for (int leg = 1; leg <= 6; ++leg) SetMark(*d, leg, 1, 1);
    // A stale share, which the counting pass must clear.
    d->SystemPercent[1][1] = 55;
    PercentPassResult p = ComputeSystemPercentages(*d, s);
    EXPECT_EQ(p.passingRows, 0);
    EXPECT_EQ(d->SystemPercent[1][1], 0);
    EXPECT_EQ(d->SystemPercentValid, 1);
    RowRunResult r = ComputeSystemRows(*d, s);
    EXPECT_EQ(r.rowCount, 0);
}

TEST(ProductLimits, AreRebuiltFromMantissaAndZeros) {
    auto d = std::make_unique<SystemData>();
    // A limit is mantissa × 10^zeros: 100 × 10^12 = 1e14, and 7 × 10^3 = 7000.
    d->ScoringProductMaxMantissa[1] = 100;
    d->ScoringProductMaxZeros[1] = 12;
    d->ScoringProductMinMantissa[2] = 7;
    d->ScoringProductMinZeros[2] = 3;
    d->ScoringProductMax[3] = 42;
    d->ScoringProductMaxZeros[3] = 5;   // not a zero count: the stored limit stays
    // 2 000 000 000 × 10^12 = 2e21, a limit far past any 32-bit integer.
    d->ScoringProductMaxMantissa[4] = 2000000000;
    d->ScoringProductMaxZeros[4] = 12;
    RebuildScoringProductLimits(*d);
    EXPECT_EQ(d->ScoringProductMax[1], 1e14);
    EXPECT_EQ(d->ScoringProductMin[2], 7000.0);
    EXPECT_EQ(d->ScoringProductMax[3], 42.0);
    EXPECT_EQ(d->ScoringProductMax[4], 2e21);
    // A minimum left untouched rebuilds to 1.
    EXPECT_EQ(d->ScoringProductMin[1], 1.0);
}

// ---- One filter at a time --------------------------------------------------------

namespace {

// One row of the system and the filter that one case switches on.
struct FilterCase {
    const char* name;
    // Index 0 is unused, so that starts[l] is the horse of leg l.
    int starts[8];          // start numbers of legs 1..7
    const char* groups;     // group letters of legs 1..7
    std::function<void(SystemData&, RowFilterSettings&)> setup;
    bool engine;            // the row is kept by the row engine
    // -1 means the counting pass agrees with the engine; 0 or 1 gives its own verdict.
    int counting = -1;      // the counting pass, when it differs
};

// Group letters A to D become groups 1 to 4; each leg holds only the row's horse.
void MarkRow(SystemData& d, const FilterCase& c) {
    for (int l = 1; l <= 7; ++l) SetMark(d, l, c.starts[l], c.groups[l - 1] - 'A' + 1);
}

// A horse-number condition: horse `h` of each listed leg belongs to it.
void HorseCondition(SystemData& d, int c, std::initializer_list<std::pair<int, int>> cells,
                    std::initializer_list<int> forbidden) {
    // A condition needs both flags; the case "horse number: inactive" clears only the second, and
    // the row is kept.
    d.HorseCondInUse[c] = 1;
    d.HorseCondActive[c] = 1;
    // Marks the cell of horse h in the given leg for condition c.
    for (auto [leg, h] : cells) d.HorseConditionCells[leg][h][c] = 1;
    // Entry k forbids a row that hits exactly k of the condition's cells.
    for (int k : forbidden) d.HorseCountForbidden[k][c] = 1;
}

// Every leg's own horse at `percent`, the rest of the leg on horse 16.
void Percentages(SystemData& d, const int starts[8], int percent) {
    d.PercentagesExist = 1;
    d.AllLegsHavePercentages = 1;
    for (int l = 1; l <= 7; ++l) {
        d.LegPercentages[l][starts[l]] = percent;
        // Horse 16 is never in a row, so it only takes up the rest of each leg's 100 %.
        d.LegPercentages[l][16] = 100 - percent;
    }
}

// The plain row's horses, 1 to 7, leg by leg.
const int kPlain[8] = {0, 1, 2, 3, 4, 5, 6, 7};

// Each case marks one row and then switches on one filter family, or leaves it out, to show which
// part of the settings decides the verdict.
std::vector<FilterCase> FilterCases() {
    return {
        {"nothing active", {0, 1, 2, 3, 4, 5, 6, 7}, "AAABBCC", [](SystemData&, RowFilterSettings&) {}, true},
        {"winner count forbidden", {0, 1, 2, 3, 4, 5, 6, 7}, "AAABBCC",
         [](SystemData& d, RowFilterSettings&) { d.WinnerCountAllowed[3][1] = 0; }, false},
        {"other winner count forbidden", {0, 1, 2, 3, 4, 5, 6, 7}, "AAABBCC",
         [](SystemData& d, RowFilterSettings&) { d.WinnerCountAllowed[2][1] = 0; }, true},
        {"no D winner forbidden", {0, 1, 2, 3, 4, 5, 6, 7}, "AAABBCC",
         [](SystemData& d, RowFilterSettings&) { d.WinnerCountAllowed[0][4] = 0; }, false},
        {"distribution 3 2 2 0 excluded", {0, 1, 2, 3, 4, 5, 6, 7}, "AAABBCC",
         [](SystemData& d, RowFilterSettings& s) {
             // AAABBCC has 3 A, 2 B, 2 C and no D winners.
             d.AbcdNejFlags[AbcdDistributionNumber(3, 2, 2, 0)] = 1;
             // Without this switch the engine ignores the flag, but the counting pass still
             // removes the row, as the next case's counting value 0 shows.
             s.distributionList = true;
         },
         false},
        {"excluded distribution, list box off", {0, 1, 2, 3, 4, 5, 6, 7}, "AAABBCC",
         [](SystemData& d, RowFilterSettings&) { d.AbcdNejFlags[AbcdDistributionNumber(3, 2, 2, 0)] = 1; }, true,
         0},
        {"another distribution excluded", {0, 1, 2, 3, 4, 5, 6, 7}, "AAABBCD",
         [](SystemData& d, RowFilterSettings& s) {
             // With D in leg 7 the row is 3 2 1 1, not the excluded 3 2 2 0.
             d.AbcdNejFlags[AbcdDistributionNumber(3, 2, 2, 0)] = 1;
             s.distributionList = true;
         },
         true},
        {"A/B/C/D condition: forbidden hit count", {0, 1, 2, 3, 4, 5, 6, 7}, "AAABBCC",
         [](SystemData& d, RowFilterSettings&) {
             // Group A of every leg is in condition 1; the row has A in legs 1 to 3, so it makes
             // three hits.
             for (int l = 1; l <= 7; ++l) d.AbcdConditionCells[l][1][1] = 1;
             // Cell [0][0] holds how many legs the condition covers; without it the condition is
             // not in use, as the case "not in use" shows.
             d.AbcdConditionCells[0][0][1] = 7;
             // Three hits is cleared as unreachable and then forbidden, so the row goes.
             d.AbcdCountUnreachable[3][1] = 0;
             d.AbcdCountForbidden[3][1] = 1;
         },
         false},
        {"A/B/C/D condition: locked hit count", {0, 1, 2, 3, 4, 5, 6, 7}, "AAABBCC",
         [](SystemData& d, RowFilterSettings&) {
             // The same three hits, forbidden while the count keeps its default flag, and the row
             // stays.
             for (int l = 1; l <= 7; ++l) d.AbcdConditionCells[l][1][1] = 1;
             d.AbcdConditionCells[0][0][1] = 7;
             d.AbcdCountForbidden[3][1] = 1;   // but still unreachable
         },
         true},
        {"A/B/C/D condition not in use", {0, 1, 2, 3, 4, 5, 6, 7}, "AAABBCC",
         [](SystemData& d, RowFilterSettings&) {
             // The leg count in [0][0] is left out here, so the forbidden count does nothing.
             for (int l = 1; l <= 7; ++l) d.AbcdConditionCells[l][1][1] = 1;
             d.AbcdCountUnreachable[3][1] = 0;
             d.AbcdCountForbidden[3][1] = 1;
         },
         true},
        {"horse number: forbidden count", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // The row hits leg 1 horse 1 and leg 2 horse 2 but not leg 3 horse 9: two hits, which
             // are forbidden.
             HorseCondition(d, 1, {{1, 1}, {2, 2}, {3, 9}}, {2});
             s.horseNumbers = true;
         },
         false},
        {"horse number: box off", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // The group settings alone do not switch horse-number conditions on.
             HorseCondition(d, 1, {{1, 1}, {2, 2}}, {2});
             s.groups.active[1] = true;
             s.groups.low[1] = 5;
         },
         true},
        {"horse number: inactive", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             HorseCondition(d, 1, {{1, 1}, {2, 2}}, {2});
             d.HorseCondActive[1] = 0;
             s.horseNumbers = true;
         },
         true},
        {"group 1 at 0..100 keeps a row breaking its member", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Condition 1 alone would remove the row, but the group's default bounds accept any
             // tally of kept members, and the group's verdict stands.
             HorseCondition(d, 1, {{1, 1}, {2, 2}}, {2});
             s.horseNumbers = true;
             s.groups.active[1] = true;
             s.groups.member[1][1] = true;
         },
         true},
        {"group 1 needs one kept member", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // The row breaks condition 1 (two hits); condition 2 forbids zero hits and the row
             // makes one, so it keeps condition 2.
             HorseCondition(d, 1, {{1, 1}, {2, 2}}, {2});
             HorseCondition(d, 2, {{1, 1}}, {0});
             s.horseNumbers = true;
             s.groups.active[1] = true;
             s.groups.member[1][1] = s.groups.member[1][2] = true;
             // One kept member of two is under the lower bound 2.
             s.groups.low[1] = 2;
         },
         false},
        {"group 1 tally of members in two groups", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Condition 2, the one kept member, is in both groups, so group 1 tallies 1, inside
             // 1..1, and group 2 tallies 1, at least 1.
             HorseCondition(d, 1, {{1, 1}, {2, 2}}, {2});
             HorseCondition(d, 2, {{1, 1}}, {0});
             s.horseNumbers = true;
             s.groups.active[1] = s.groups.active[2] = true;
             s.groups.member[1][1] = s.groups.member[1][2] = true;
             s.groups.member[2][2] = true;
             s.groups.low[1] = 1;
             s.groups.high[1] = 1;
             s.groups.low[2] = 1;
         },
         true},
        {"group with an irrelevant only member rejects at lower bound 1", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Condition 5 forbids no count, so it keeps no row as a member and the tally stays 0,
             // under 1.
             HorseCondition(d, 5, {{1, 1}}, {});
             s.horseNumbers = true;
             s.groups.active[1] = true;
             s.groups.member[1][5] = true;
             s.groups.low[1] = 1;
         },
         false},
        {"membership of an unticked group is ignored", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // With the group not ticked, condition 5 judges the row itself; its one hit is
             // forbidden.
             HorseCondition(d, 5, {{1, 1}}, {1});
             s.horseNumbers = true;
             s.groups.member[1][5] = true;
         },
         false},
        {"group lower bound 150 as typed", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // The bound is used as typed, and a tally of 1 is under 150.
             HorseCondition(d, 1, {{1, 1}}, {0});
             s.horseNumbers = true;
             s.groups.active[1] = true;
             s.groups.member[1][1] = true;
             s.groups.low[1] = 150;
         },
         false},
        {"forbidden count above the legs held is not relevant", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Three hits need leg 3's horse 12, which the system does not hold, so the condition
             // counts as no kept member and the group's tally of 0 is under 1.
             HorseCondition(d, 1, {{1, 1}, {2, 2}, {3, 12}}, {3});   // horse 12 of leg 3 is not marked
             s.horseNumbers = true;
             s.groups.active[1] = true;
             s.groups.member[1][1] = true;
             s.groups.low[1] = 1;
         },
         false},
        {"scoring sum inside, keep", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Table 1 gives each leg's own horse 3 points, so the row sums 7 × 3 = 21, inside
             // 21..30.
             for (int l = 1; l <= 7; ++l) d.ScoringPoints[l][l][1] = 3;
             d.ScoringSumActive[1] = 1;
             d.ScoringSumMin[1] = 21;
             d.ScoringSumMax[1] = 30;
             s.scoring = true;
         },
         true},
        {"scoring sum below the minimum", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             for (int l = 1; l <= 7; ++l) d.ScoringPoints[l][l][1] = 3;
             d.ScoringSumActive[1] = 1;
             d.ScoringSumMin[1] = 22;
             s.scoring = true;
         },
         false},
        {"scoring sum inside, remove", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             for (int l = 1; l <= 7; ++l) d.ScoringPoints[l][l][1] = 3;
             d.ScoringSumActive[1] = 1;
             // Mode 0 removes a row whose sum lies inside the bounds, here the default ones.
             d.ScoringSumMode[1] = 0;
             s.scoring = true;
         },
         false},
        {"scoring sum, unknown mode", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             d.ScoringSumActive[1] = 1;
             // Mode 2 is neither 0 nor 1, and the row stays despite the minimum of 5.
             d.ScoringSumMode[1] = 2;
             d.ScoringSumMin[1] = 5;
             s.scoring = true;
         },
         true},
        {"scoring sum, box off", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings&) {
             d.ScoringSumActive[1] = 1;
             d.ScoringSumMin[1] = 5;
         },
         true},
        {"scoring product counts a point of 0 as 1", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Only leg 4's horse has a point in table 2; the six points of 0 count as 1, so the
             // product is 5.
             d.ScoringPoints[4][4][2] = 5;
             d.ScoringProductActive[2] = 1;
             d.ScoringProductMinMantissa[2] = 5;
             d.ScoringProductMaxMantissa[2] = 5;
             // Zero count 0 makes the maximum 5 × 10^0 = 5, so the product sits exactly on both
             // bounds.
             d.ScoringProductMaxZeros[2] = 0;
             s.scoring = true;
         },
         true},
        {"scoring product below the minimum", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // The product 5 is under a minimum mantissa of 6.
             d.ScoringPoints[4][4][2] = 5;
             d.ScoringProductActive[2] = 1;
             d.ScoringProductMinMantissa[2] = 6;
             s.scoring = true;
         },
         false},
        {"scoring product above 1e14 (mantissa 100, 12 zeros)", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Every leg gives 200, and 200^7 is over the default maximum of table 3.
             for (int l = 1; l <= 7; ++l) d.ScoringPoints[l][l][3] = 200;   // 1.28e16
             d.ScoringProductActive[3] = 1;
             s.scoring = true;
         },
         false},
        {"scoring product, stored limit kept for a bad zero count", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             d.ScoringPoints[1][1][3] = 60;
             d.ScoringProductActive[3] = 1;
             d.ScoringProductMax[3] = 50;
             // Zero count 4 is not one the limit is rebuilt from, so the stored 50 applies, and 60
             // is over it.
             d.ScoringProductMaxZeros[3] = 4;
             s.scoring = true;
         },
         false},
        {"scoring product inside, remove", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Mode 0 removes a row whose product lies inside the default bounds.
             d.ScoringProductActive[3] = 1;
             d.ScoringProductMode[3] = 0;
             s.scoring = true;
         },
         false},
        {"payout lower bound, Finnish constant", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             Percentages(d, kPlain, 10);   // 10^7: payout 162 500 (T75), 130 000 (V75)
             // With this game kind the row pays 162 500, clear of 150 000.
             d.GameKind = 1;
             d.PayoutLowerLimit = 150000;
             s.payoutInterval = true;
         },
         true},
        {"payout lower bound, V75 constant", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             Percentages(d, kPlain, 10);
             // This game kind pays 130 000, under 150 000.
             d.GameKind = 2;
             d.PayoutLowerLimit = 150000;
             s.payoutInterval = true;
         },
         false},
        {"payout exactly on the lower bound", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             Percentages(d, kPlain, 10);
             d.GameKind = 2;
             // A payout equal to the lower bound is kept.
             d.PayoutLowerLimit = 130000;
             s.payoutInterval = true;
         },
         true},
        {"payout above the upper bound", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             Percentages(d, kPlain, 10);
             d.PayoutUpperLimit = 150000;
             s.payoutInterval = true;
         },
         false},
        {"payout upper bound 100 000 000 is none", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             Percentages(d, kPlain, 90);
             s.payoutInterval = true;
         },
         true},
        {"payout lower bound 100 000 000 is one", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             Percentages(d, kPlain, 10);
             // 100 000 000 is a real lower bound, and this row's payout is far under it.
             d.PayoutLowerLimit = 100000000;
             s.payoutInterval = true;
         },
         false},
        {"payout box off", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings&) {
             Percentages(d, kPlain, 10);
             d.PayoutUpperLimit = 150000;
         },
         true},
        {"payout: percentage 0 is 1 for the engine, 0 for the counting pass", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             Percentages(d, kPlain, 10);
             // The engine takes leg 1's 0 % as 1 %, which pays ten times as much, still under 99
             // 999 999. The counting pass takes the 0 and removes the row.
             d.LegPercentages[1][1] = 0;
             d.PayoutUpperLimit = 99999999;
             s.payoutInterval = true;
         },
         true, 0},
        {"payout: percentage 0 under a lower bound", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             Percentages(d, kPlain, 10);
             // Both passes keep the row: the engine's 1 % pays about ten times the 10 % payout,
             // over 1 000 000.
             d.LegPercentages[1][1] = 0;
             d.PayoutLowerLimit = 1000000;
             s.payoutInterval = true;
         },
         true},
        {"payout: counting pass needs every leg's percentages", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             Percentages(d, kPlain, 10);
             // Without every leg's percentages the counting pass skips the payout filter, while
             // the engine still removes the row for paying over 150 000.
             d.AllLegsHavePercentages = 0;
             d.PayoutUpperLimit = 150000;
             s.payoutInterval = true;
         },
         false, 1},
        {"payout: counting pass rescales the leg to 100", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             Percentages(d, kPlain, 10);
             // Each leg now sums 50, so the counting pass reads 10 as 20 % and the payout falls
             // under 150 000, while the engine keeps the unscaled 10 %.
             for (int l = 1; l <= 7; ++l) d.LegPercentages[l][16] = 40;   // 10 of 50: 20 %
             d.PayoutLowerLimit = 150000;
             s.payoutInterval = true;
         },
         true, 0},
        {"number count forbidden", {0, 1, 1, 1, 2, 3, 4, 5}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // NumberCountForbidden[n][k] forbids number n standing exactly k times; this row has
             // 1 three times.
             d.NumberCountForbidden[1][3] = 1;
             s.otherConditions = true;
         },
         false},
        {"number count forbidden elsewhere", {0, 1, 1, 1, 2, 3, 4, 5}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             d.NumberCountForbidden[1][2] = 1;
             // Neither entry matches this row: it has 1 three times, not twice, and nothing fits
             // index 9 with one.
             d.NumberCountForbidden[9][1] = 1;
             s.otherConditions = true;
         },
         true},
        {"number count 0 forbidden", {0, 1, 1, 1, 2, 3, 4, 5}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             d.NumberCountForbidden[9][0] = 1;
             s.otherConditions = true;
         },
         false},
        {"number group removed over 0..7 takes no part", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             d.NumberGroupMember[1][1] = 1;
             // Removal over the default 0..7 would cover every row, so the group takes no part.
             d.NumberGroupRemoved[1] = 1;
             s.otherConditions = true;
         },
         true},
        {"number group removed over 0..6", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             d.NumberGroupMember[1][4] = 1;
             d.NumberGroupRemoved[4] = 1;
             // The row holds one member, number 1, inside 0..6, so it goes.
             d.NumberGroupMax[4] = 6;
             s.otherConditions = true;
         },
         false},
        {"number group required 2..3, the row has 2", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Numbers 1, 7 and 9 are members; the row holds 1 and 7, two members, inside 2..3.
             d.NumberGroupMember[1][20] = d.NumberGroupMember[7][20] = d.NumberGroupMember[9][20] = 1;
             d.NumberGroupRequired[20] = 1;
             d.NumberGroupMin[20] = 2;
             d.NumberGroupMax[20] = 3;
             s.otherConditions = true;
         },
         true},
        {"number group required 3..7, the row has 2", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             d.NumberGroupMember[1][20] = d.NumberGroupMember[7][20] = 1;
             d.NumberGroupRequired[20] = 1;
             // Two members are under the minimum of 3.
             d.NumberGroupMin[20] = 3;
             s.otherConditions = true;
         },
         false},
        {"same number exactly twice forbidden", {0, 1, 1, 2, 3, 4, 5, 6}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // The index is how often the most repeated number stands in the row; here 1 stands
             // twice.
             d.SameNumberForbidden[2] = 1;
             s.otherConditions = true;
         },
         false},
        {"twice forbidden, the row has a number three times", {0, 1, 1, 1, 3, 4, 5, 6}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Number 1 stands three times, so the rule against twice does not apply.
             d.SameNumberForbidden[2] = 1;
             s.otherConditions = true;
         },
         true},
        {"all different forbidden", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Index 1 means no number repeats, which is this row.
             d.SameNumberForbidden[1] = 1;
             s.otherConditions = true;
         },
         false},
        {"all different forbidden, the row repeats", {0, 1, 2, 3, 4, 5, 6, 1}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             d.SameNumberForbidden[1] = 1;
             s.otherConditions = true;
         },
         true},
        {"four odd numbers forbidden", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // 1, 3, 5 and 7 make four odd numbers.
             d.OddCountForbidden[4] = 1;
             s.otherConditions = true;
         },
         false},
        {"three odd numbers forbidden", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             d.OddCountForbidden[3] = 1;
             s.otherConditions = true;
         },
         true},
        {"other conditions box off", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings&) { d.OddCountForbidden[4] = 1; }, true},
        {"two pairs: at least 3 required", {0, 1, 1, 2, 2, 3, 4, 5}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // PairModes[j] is 1 to require at least j pairs and 2 to remove rows with at least j
             // pairs; this row has two pairs, 1 1 and 2 2.
             d.PairModes[3] = 1;
             s.otherConditions = true;
         },
         false},
        {"two pairs: at least 2 removed", {0, 1, 1, 2, 2, 3, 4, 5}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Two pairs reach "at least 2", which this mode removes.
             d.PairModes[2] = 2;
             s.otherConditions = true;
         },
         false},
        {"two pairs: at least 1 required", {0, 1, 1, 2, 2, 3, 4, 5}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // Two pairs satisfy "at least 1 required".
             d.PairModes[1] = 1;
             s.otherConditions = true;
         },
         true},
        {"no pair: at least 1 required", {0, 1, 2, 3, 4, 5, 6, 7}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // A row with no pair fails "at least 1 required".
             d.PairModes[1] = 1;
             s.otherConditions = true;
         },
         false},
        {"three pairs: at least 3 removed", {0, 1, 1, 2, 2, 3, 3, 5}, "AAAAAAA",
         [](SystemData& d, RowFilterSettings& s) {
             // The pairs 1 1, 2 2 and 3 3 make three, which this mode removes.
             d.PairModes[3] = 2;
             s.otherConditions = true;
         },
         false},
    };
}

}  // namespace

TEST_F(RowEngineTest, EachFilterOnASingleRow) {
    // Every case starts from the same defaults (the row tables need no reset).
    const auto pristine = std::make_unique<SystemTables>(*d);
    // Each case is judged three ways, by the engine, by the reference chain and by a compiled
    // filter, first for the engine and then for the counting pass.
    for (const FilterCase& c : FilterCases()) {
        SCOPED_TRACE(c.name);
        // Assigning through the base class copies back only the tables, not the row tables.
        static_cast<SystemTables&>(*d) = *pristine;
        s = RowFilterSettings{};
        MarkRow(*d, c);
        c.setup(*d, s);
        // A case without its own counting value expects the engine's verdict.
        const bool counting = c.counting < 0 ? c.engine : c.counting == 1;

        RowRunResult r = ComputeSystemRows(*d, s);
        EXPECT_EQ(r.rowCount, c.engine ? 1 : 0);
        // The reference chain is told whether it judges for the counting pass; false here, true
        // below.
        EXPECT_EQ(ReferencePasses(*d, s, false, c.starts), c.engine);
        RowFilter f;
        f.Compile(*d, s, FilterPurpose::RowEngine);
        // The compiled filter judges the start numbers alone, without running the system.
        EXPECT_EQ(f.Passes(c.starts), c.engine);

        // The counting pass runs on the same tables the engine run has just used.
        PercentPassResult p = ComputeSystemPercentages(*d, s);
        EXPECT_EQ(p.passingRows, counting ? 1 : 0);
        EXPECT_EQ(ReferencePasses(*d, s, true, c.starts), counting);
        f.Compile(*d, s, FilterPurpose::CountingPass);
        EXPECT_EQ(f.Passes(c.starts), counting);
    }
}

// ---- Against the plain chain on random systems --------------------------------------

namespace {

// Random marks and conditions of every family, tuned so that each family
// removes some rows but seldom all of them.
void RandomSystem(std::mt19937& rng, SystemData& d, RowFilterSettings& s, int maxHorses) {
    // chance(p) is true about p times in 100; pick draws from lo to hi, both included.
    auto chance = [&](int percent) { return int(rng() % 100) < percent; };
    auto pick = [&](int lo, int hi) { return lo + int(rng() % unsigned(hi - lo + 1)); };

    for (int l = 1; l <= 7; ++l) {
        int n = pick(1, maxHorses);
        // The same horse can be drawn twice, so a leg may hold fewer horses than n.
        for (int i = 0; i < n; ++i) SetMark(d, l, pick(1, 8), pick(1, 4));
    }
    if (chance(50))
        for (int i = pick(1, 4); i > 0; --i) d.WinnerCountAllowed[pick(0, 7)][pick(1, 4)] = 0;
    s.distributionList = chance(50);
    if (chance(50))
        for (int i = pick(1, 30); i > 0; --i) d.AbcdNejFlags[pick(1, 120)] = 1;
    // The conditions are consecutive numbers from a random start, and c % 100 + 1 wraps 100 round
    // to 1.
    if (chance(40))
        for (int c = pick(1, 100), n = pick(1, 3); n > 0; --n, c = c % 100 + 1) {
            int legs = 0;
            for (int l = 1; l <= 7; ++l) {
                bool any = false;
                for (int g = 1; g <= 4; ++g)
                    if (chance(30)) {
                        d.AbcdConditionCells[l][g][c] = 1;
                        any = true;
                    }
                legs += any;
            }
            // The leg count goes in [0][0], as in the single-row cases, so the condition is in
            // use.
            d.AbcdConditionCells[0][0][c] = byte(legs);
            for (int k = 0; k <= 7; ++k) {
                d.AbcdCountUnreachable[k][c] = chance(20);
                d.AbcdCountForbidden[k][c] = chance(25);
            }
        }
    s.horseNumbers = chance(60);
    if (chance(60))
        for (int c = pick(1, 100), n = pick(1, 4); n > 0; --n, c = c % 100 + 1) {
            d.HorseCondInUse[c] = chance(90);
            d.HorseCondActive[c] = chance(85);
            for (int l = 1; l <= 7; ++l)
                for (int h = 1; h <= 8; ++h) d.HorseConditionCells[l][h][c] = chance(25);
            // Most forbidden entries are 1, and a few are 2.
            for (int k = 0; k <= 7; ++k) d.HorseCountForbidden[k][c] = chance(20) ? byte(chance(90) ? 1 : 2) : 0;
            for (int g = 1; g <= 3; ++g) s.groups.member[g][c] = chance(30);
        }
    for (int g = 1; g <= 3; ++g) {
        s.groups.active[g] = chance(25);
        // The lower bound is now and then outside any reachable tally, from -3 up to 150.
        s.groups.low[g] = chance(80) ? pick(0, 2) : pick(-3, 150);
        // The upper bound is mostly the default 100, otherwise 0 to 3.
        s.groups.high[g] = chance(70) ? 100 : pick(0, 3);
    }
    s.scoring = chance(60);
    if (chance(60))
        for (int i = pick(1, 100), n = pick(1, 3); n > 0; --n, i = i % 100 + 1) {
            for (int l = 1; l <= 7; ++l)
                for (int h = 1; h <= 8; ++h) d.ScoringPoints[l][h][i] = byte(chance(30) ? 0 : pick(1, 9));
            d.ScoringSumActive[i] = chance(60);
            d.ScoringSumMin[i] = pick(0, 30);
            d.ScoringSumMax[i] = d.ScoringSumMin[i] + pick(0, 30);
            // Mode 2 for sums and mode 3 for products stand for modes that are neither 0 nor 1.
            d.ScoringSumMode[i] = chance(10) ? 2 : pick(0, 1);
            d.ScoringProductActive[i] = chance(60);
            d.ScoringProductMode[i] = chance(10) ? 3 : pick(0, 1);
            d.ScoringProductMinMantissa[i] = pick(1, 999);
            d.ScoringProductMinZeros[i] = chance(50) ? 0 : 3;
            d.ScoringProductMaxMantissa[i] = pick(1, 999);
            // Zero count 5 keeps the stored 123456 as the maximum; counts of 3, 6 and 9 are
            // rebuilt from the mantissa.
            d.ScoringProductMaxZeros[i] = chance(10) ? 5 : pick(1, 3) * 3;
            d.ScoringProductMax[i] = 123456.0;
        }
    s.payoutInterval = chance(50);
    d.PercentagesExist = chance(70);
    d.AllLegsHavePercentages = chance(70);
    d.GameKind = pick(0, 3);
    for (int l = 1; l <= 7; ++l)
        for (int h = 1; h <= 16; ++h) d.LegPercentages[l][h] = chance(15) ? 0 : pick(1, 40);
    // Lower limits run from 10^2 to 10^7 in steps of a tenth of a power of ten, or 0.
    d.PayoutLowerLimit = chance(50) ? 0 : int32(std::pow(10.0, pick(20, 70) / 10.0));
    // Upper limits run from 10^3 to 10^8, or take the value 100 000 000 in 40 % of rounds.
    d.PayoutUpperLimit = chance(40) ? 100000000 : int32(std::pow(10.0, pick(30, 80) / 10.0));
    s.otherConditions = chance(60);
    // Number n from 1 to 8 standing k times, for k from 0 to 3, is forbidden.
    if (chance(40)) d.NumberCountForbidden[pick(1, 8)][pick(0, 3)] = 1;
    if (chance(40)) {
        int j = pick(1, 20);
        for (int n = 1; n <= 8; ++n) d.NumberGroupMember[n][j] = chance(40);
        d.NumberGroupRequired[j] = chance(50);
        d.NumberGroupRemoved[j] = chance(50);
        d.NumberGroupMin[j] = byte(pick(0, 3));
        // The maximum is drawn from the minimum up, so the range is never empty.
        d.NumberGroupMax[j] = byte(pick(d.NumberGroupMin[j], 7));
    }
    // The rules on repeated numbers, often several at once, so that they
    // cut whole prefixes of the walk and not only single rows.
    if (chance(40))
        for (int i = pick(1, 4); i > 0; --i) d.SameNumberForbidden[pick(1, 7)] = 1;
    if (chance(30)) d.OddCountForbidden[pick(0, 7)] = 1;
    if (chance(40))
        for (int i = pick(1, 2); i > 0; --i) d.PairModes[pick(1, 3)] = pick(1, 2);
}

// Computes the system and checks its rows, in order, against the plain
// chain; returns the number of rows the plain chain keeps.
std::size_t ExpectPlainChainRows(SystemData& d, const RowFilterSettings& s) {
    // The expected rows are in system order, which the engine must keep as well.
    std::vector<Row> expected = ReferenceRows(d, s, false);
    RowRunResult r = ComputeSystemRows(d, s);
    EXPECT_EQ(r.end, RowRunEnd::Complete);
    EXPECT_EQ(std::size_t(r.rowCount), expected.size());
    // The loop stops at the shorter of the two lists, so that a count that differs, already
    // reported above, reads nothing past the end.
    for (int i = 1; i <= r.rowCount && std::size_t(i) <= expected.size(); ++i) {
        Row got;
        for (int l = 1; l <= 7; ++l) got.h[l] = d.SingleRowCopy[l][i];
        // Only the first row that differs is reported.
        if (!(got == expected[std::size_t(i - 1)])) {
            ADD_FAILURE() << "row " << i;
            break;
        }
    }
    return expected.size();
}

}  // namespace

// Few start numbers over many horses per leg, so that numbers repeat a lot
// and the rules on repeated numbers decide whole prefixes; some legs hold a
// single horse, which every completion must take.
TEST(RowEngineRandom, RepeatedNumberRulesMatchThePlainChain) {
    // A fixed seed makes every round repeatable, and SCOPED_TRACE names the round that fails.
    std::mt19937 rng(77);
    auto chance = [&](int percent) { return int(rng() % 100) < percent; };
    auto pick = [&](int lo, int hi) { return lo + int(rng() % unsigned(hi - lo + 1)); };
    int nonEmpty = 0, partial = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        auto d = std::make_unique<SystemData>();
        FillAbcdDistributionTexts(*d);
        RowFilterSettings s;
        s.otherConditions = true;
        // One leg in about seven holds a single horse; the others get 2 to 5 marks on numbers 1 to
        // 7.
        for (int l = 1; l <= 7; ++l)
            for (int i = chance(15) ? 1 : pick(2, 5); i > 0; --i) SetMark(*d, l, pick(1, 7), pick(1, 4));
        for (int k = 1; k <= 7; ++k) d->SameNumberForbidden[k] = chance(30);
        for (int j = 1; j <= 3; ++j) d->PairModes[j] = chance(30) ? pick(1, 2) : 0;
        if (chance(30)) d->OddCountForbidden[pick(0, 7)] = 1;
        const std::size_t kept = ExpectPlainChainRows(*d, s);
        nonEmpty += kept > 0;
        // A partial system keeps some rows but fewer than the full system.
        partial += kept > 0 && kept < std::size_t(d->FullSystemSize);
    }
    // These floors show that the rules cut rows without emptying most systems.
    EXPECT_GT(nonEmpty, 100);
    EXPECT_GT(partial, 80);
}

TEST(RowEngineRandom, MatchesThePlainChainRowForRow) {
    std::mt19937 rng(20240611);
    int nonEmpty = 0, partial = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        auto d = std::make_unique<SystemData>();
        FillAbcdDistributionTexts(*d);
        RowFilterSettings s;
        // Every fifth round allows up to 5 marks per leg, the rest up to 3.
        RandomSystem(rng, *d, s, round % 5 == 0 ? 5 : 3);
        // The product limits are rebuilt before both the reference chain and the engine read them.
        RebuildScoringProductLimits(*d);

        std::vector<Row> expected = ReferenceRows(*d, s, false);
        RowRunResult r = ComputeSystemRows(*d, s);
        // ASSERT ends the round at its first difference.
        ASSERT_EQ(r.end, RowRunEnd::Complete);
        ASSERT_EQ(std::size_t(r.rowCount), expected.size());
        for (int i = 1; i <= r.rowCount; ++i) {
            Row got;
            for (int l = 1; l <= 7; ++l) got.h[l] = d->SingleRowCopy[l][i];
            ASSERT_TRUE(got == expected[std::size_t(i - 1)]) << "row " << i;
        }
        nonEmpty += !expected.empty();
        partial += !expected.empty() && expected.size() < std::size_t(d->FullSystemSize);

        std::vector<Row> counted = ReferenceRows(*d, s, true);
        PercentPassResult p = ComputeSystemPercentages(*d, s);
        ASSERT_EQ(std::size_t(p.passingRows), counted.size());
        for (int l = 1; l <= 7; ++l)
            for (int h = 1; h <= 16; ++h) {
                int n = 0;
                for (const Row& row : counted) n += row.h[l] == h;
                // The share is worked out again from the reference rows with the same rounding,
                // and is 0 when no row passes.
                ASSERT_EQ(d->SystemPercent[l][h], counted.empty() ? 0 : RoundedPercent(n, int32(counted.size())))
                    << "leg " << l << " horse " << h;
            }

        RowFilter f;
        f.Compile(*d, s, FilterPurpose::RowEngine);
        // The compiled filter is checked on every row of the full system, not only the kept ones.
        trabol::test::ForEachSystemRow(*d, [&](const Row& row) {
            ASSERT_EQ(f.Passes(row.h), ReferencePasses(*d, s, false, row.h));
        });
    }
    // The random systems must exercise both outcomes.
    EXPECT_GT(nonEmpty, 150);
    // Enough rounds must both keep some rows and remove some.
    EXPECT_GT(partial, 100);
}
