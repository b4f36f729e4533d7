/*
 * Tests the win estimate, which walks every row of the marked system through the restriction
 * chain. For each kept row it adds the product of the legs' win probabilities to W, and to P7, P6
 * or P5 by how many legs match ChanceRow. ChanceResultTexts turns those sums into chance and value
 * captions, given payouts and a row count. Further tests cover the input checks, the choice of
 * payout filter, progress and cancelling, and parsing of the row-count text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "../core/system_fixture.h"
#include "conditions/AbcdDistributions.h"
#include "reduction/WinEstimate.h"

using namespace trabol;
using trabol::test::SetMark;

namespace {

RowFilterSettings AllOff() {
    RowFilterSettings s;
    s.winnerCounts = s.abcdConditions = false;
    return s;
}

std::unique_ptr<SystemData> TwoHorsesPerLeg() {
    auto d = std::make_unique<SystemData>();
    SetGlobalDefaults(*d);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 2; ++h) {
            SetMark(*d, leg, h, 1);
            d->WinProbability[leg][h] = 1;
        }
    for (int leg = 1; leg <= 7; ++leg) d->ChanceRow[leg] = 1;
    return d;
}

// The estimate written row by row: every row of the marked system in order,
// judged by the compiled chain on its own.
ChanceSums PlainSums(const SystemData& d, const RowFilterSettings& s) {
    RowFilter f;
    f.Compile(d, s, FilterPurpose::Restrictions);
    // Lists each leg's marked horses in start-number order. These lists are the digits the walk
    // below steps through.
    std::vector<int> marked[8];
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 16; ++h)
            if (d.Marks[leg][0][h] != 0) marked[leg].push_back(h);
    ChanceSums out;
    std::size_t at[8] = {};
    // Steps through rows like an odometer. Leg 7 changes fastest, a leg that wraps resets to 0 and
    // carries into the leg before it, and reaching leg 0 means every combination has been visited.
    for (;;) {
        int row[8] = {};
        for (int leg = 1; leg <= 7; ++leg) row[leg] = marked[leg][at[leg]];
        if (f.Passes(row)) {
            ++out.kept;
            double v = d.WinProbability[1][row[1]];
            for (int leg = 2; leg <= 7; ++leg) v *= d.WinProbability[leg][row[leg]];
            out.W += v;
            int j = 0;
            for (int leg = 1; leg <= 7; ++leg) j += row[leg] == d.ChanceRow[leg];
            if (j == 5) out.P5 += v;
            if (j == 6) out.P6 += v;
            // At most one row can match all seven legs, so P7 is assigned rather than added to.
            if (j == 7) out.P7 = v;
        }
        int leg = 7;
        while (leg >= 1 && ++at[leg] == marked[leg].size()) at[leg--] = 0;
        if (leg == 0) return out;
    }
}

}  // namespace

// Every row weighs 1, so W = 2^7 = 128. One row has seven legs right, 7 rows have six right (one
// leg wrong), and 21 have five right (two of seven legs wrong).
TEST(WinEstimate, TwoEvenHorsesPerLeg) {
    auto d = TwoHorsesPerLeg();
    const ChanceSums s = SumChanceWeights(*d, AllOff());
    EXPECT_EQ(s.end, ChanceEnd::Complete);
    EXPECT_EQ(s.kept, 128);
    EXPECT_EQ(s.W, 128);
    EXPECT_EQ(s.P7, 1);
    EXPECT_EQ(s.P6, 7);
    EXPECT_EQ(s.P5, 21);

    std::array<double, 9> payout{};
    payout[7] = 1000;
    payout[6] = 10;
    payout[5] = 1;
    // With n = 100, chance[6] is 100 * 7 / 128 ≈ 5.5, shown as 5, and chance[5] is 100 * 21 / 128
    // ≈ 16.4, shown as 16. The sum 17047 is the total of the three values before rounding: 15625 +
    // 1093.75 + 328.125.
    const ChanceTexts t = ChanceResultTexts(s, payout, 100);
    EXPECT_EQ(t.chance[7], "1");
    EXPECT_EQ(t.chance[6], "5");
    EXPECT_EQ(t.chance[5], "16");
    EXPECT_EQ(t.value[7], "15625 %");
    EXPECT_EQ(t.value[6], "1094 %");
    EXPECT_EQ(t.value[5], "328 %");
    EXPECT_EQ(t.sum, "17047 %");
}

// Across 40 random systems, the fast sums must equal the row-by-row sums. Odd rounds also apply
// winner counts, and every third round applies a distribution list.
TEST(WinEstimate, SumsEveryRowInSystemOrderUnderTheRestrictions) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        auto d = std::make_unique<SystemData>();
        SetGlobalDefaults(*d);
        FillAbcdDistributionTexts(*d);
        for (int leg = 1; leg <= 7; ++leg) {
            const int horses = 1 + int(random() % 5);
            for (int i = 0; i < horses; ++i) {
                // Start number 16 often, so that the last column is walked.
                const int h = i == 0 && random() % 2 ? 16 : 1 + int(random() % 16);
                SetMark(*d, leg, h, 1 + int(random() % 4));
                d->WinProbability[leg][h] = byte(random() % 101);
            }
            // The picked horse: mostly a marked one, now and then any.
            int pick = 1 + int(random() % 16);
            if (random() % 4) {
                for (int h = 1; h <= 16; ++h)
                    if (d->Marks[leg][0][h] != 0 && random() % 2) pick = h;
            }
            d->ChanceRow[leg] = byte(pick);
        }
        RowFilterSettings s = AllOff();
        if (round % 2) {
            s.winnerCounts = true;
            d->WinnerCountAllowed[0][1] = 0;   // some A winner
            d->WinnerCountAllowed[4][2] = 0;
        }
        if (round % 3 == 0) {
            s.distributionList = true;
            // 1 + round % 120 chooses which distribution-list flag is set in this round.
            d->AbcdNejFlags[1 + round % 120] = 1;
        }
        const ChanceSums got = SumChanceWeights(*d, s);
        const ChanceSums want = PlainSums(*d, s);
        EXPECT_EQ(got.kept, want.kept);
        EXPECT_EQ(got.W, want.W);
        EXPECT_EQ(got.P7, want.P7);
        EXPECT_EQ(got.P6, want.P6);
        EXPECT_EQ(got.P5, want.P5);
    }
}

// Horse 5 is not marked in leg 3, so no row matches all seven legs. Six legs are right in two
// rows, one for each horse of leg 3, each weighing 1.
TEST(WinEstimate, APickedRowOutsideTheSystemHasNoSevenRight) {
    auto d = TwoHorsesPerLeg();
    d->ChanceRow[3] = 5;   // not marked
    const ChanceSums s = SumChanceWeights(*d, AllOff());
    EXPECT_EQ(s.P7, 0);
    EXPECT_EQ(s.P6, 2);   // the six other legs right, either horse of leg 3
    std::array<double, 9> payout{};
    payout[7] = payout[6] = 100;
    const ChanceTexts t = ChanceResultTexts(s, payout, 100);
    EXPECT_EQ(t.chance[7], "0");
    EXPECT_EQ(t.value[7], "0 %");
    EXPECT_NE(t.value[6], "0 %");
}

TEST(WinEstimate, ChanceCaptions) {
    const struct {
        double W, P7;
        int n;
        const char* shown;
    } cases[] = {
        {10, 3, 1, "1 suhde 3"},
        {10, 7, 1, "1"},           // 1 / 0.7 rounds to 1
        {10, 4, 1, "1 suhde 2"},   // 2.5 goes to the even 2
        {10, 5, 5, "2"},           // x = 2.5
        {10, 0, 1, "0"},
        {1e22, 1, 1, "0"},         // 1 / x beyond a 64-bit whole number
        {0, 0, 100, "-"},          // no weight at all
    };
    // The caption uses x = n * P7 / W. When x is below 1, it shows "1 suhde" and 1 / x rounded
    // half to even, or just "1" when that ratio rounds to 1. Zero, or a ratio too large for 64
    // bits, shows "0", and W = 0 shows "-".
    for (const auto& c : cases) {
        ChanceSums s;
        s.W = c.W;
        s.P7 = c.P7;
        std::array<double, 9> payout{};
        payout[7] = 1;
        const ChanceTexts t = ChanceResultTexts(s, payout, c.n);
        EXPECT_EQ(t.chance[7], c.shown) << c.W << " " << c.P7;
    }
    ChanceSums none;
    std::array<double, 9> payout{};
    const ChanceTexts t = ChanceResultTexts(none, payout, 100);
    for (int k = 5; k <= 7; ++k) EXPECT_EQ(t.value[k], "-");
    EXPECT_EQ(t.sum, "-");
}

// A leg whose weights are all zero gives OnlyZeros. An unset picked horse gives RowNotReady, even
// while that zero leg remains. A leg with no marks makes the sum end at once with NoMarks.
TEST(WinEstimate, ChecksBeforeTheRun) {
    auto d = TwoHorsesPerLeg();
    EXPECT_EQ(CheckChanceInputs(*d), ChanceCheck::Ready);
    d->WinProbability[4][1] = d->WinProbability[4][2] = 0;
    EXPECT_EQ(CheckChanceInputs(*d), ChanceCheck::OnlyZeros);
    d->ChanceRow[7] = 0;
    EXPECT_EQ(CheckChanceInputs(*d), ChanceCheck::RowNotReady);

    auto e = TwoHorsesPerLeg();
    SetMark(*e, 5, 1, 0);
    SetMark(*e, 5, 2, 0);
    EXPECT_EQ(SumChanceWeights(*e, AllOff()).end, ChanceEnd::NoMarks);
}

// The payout test is on only when the main payout box is ticked and every leg has percentages. If
// the box is ticked without percentages, percentagesMissing is set, but not when s.payout is off.
TEST(WinEstimate, PayoutTestNeedsEveryBoxAndThePercentages) {
    auto d = TwoHorsesPerLeg();
    ChanceSwitches s;
    s.mainPayoutBox = true;
    d->AllLegsHavePercentages = 1;
    EXPECT_TRUE(ChanceFilterFor(*d, s).settings.payoutInterval);
    s.mainPayoutBox = false;
    EXPECT_FALSE(ChanceFilterFor(*d, s).settings.payoutInterval);

    s.mainPayoutBox = true;
    d->AllLegsHavePercentages = 0;
    ChanceFilter f = ChanceFilterFor(*d, s);
    EXPECT_TRUE(f.percentagesMissing);
    EXPECT_FALSE(f.settings.payoutInterval);
    s.payout = false;
    EXPECT_FALSE(ChanceFilterFor(*d, s).percentagesMissing);

    // The group conditions never take part.
    EXPECT_FALSE(f.settings.groups.active[1] || f.settings.groups.active[2] || f.settings.groups.active[3]);
}

// Legs 1 to 4 have 16 horses and legs 5 to 7 have one, giving 16^4 = 65536 rows. The kept count is
// reported at every 20000 rows, and cancelling on the third poll leaves a partial count.
TEST(WinEstimate, ReportsProgressAndStopsOnRequest) {
    auto d = std::make_unique<SystemData>();
    SetGlobalDefaults(*d);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= (leg <= 4 ? 16 : 1); ++h) {
            SetMark(*d, leg, h, 1);
            d->WinProbability[leg][h] = 1;
        }
    std::vector<int32> reported;
    ChanceProgress p;
    p.keptRows = [&](int32 kept) { reported.push_back(kept); };
    const ChanceSums all = SumChanceWeights(*d, AllOff(), p);
    EXPECT_EQ(all.kept, 65536);
    EXPECT_EQ(reported, (std::vector<int32>{20000, 40000, 60000}));

    int polls = 0;
    p.cancel = [&] { return ++polls == 3; };
    const ChanceSums stopped = SumChanceWeights(*d, AllOff(), p);
    EXPECT_EQ(stopped.end, ChanceEnd::Cancelled);
    EXPECT_GT(stopped.kept, 0);
    EXPECT_LT(stopped.kept, 65536);
}

// Accepted counts run from 1 to 1000000, with surrounding spaces allowed. Zero, larger values,
// negatives, text and empty input are rejected, and n is checked only on success.
TEST(WinEstimate, RowCountText) {
    const struct {
        const char* text;
        bool ok;
        int32 n;
    } cases[] = {{"1", true, 1}, {"1000000", true, 1000000}, {" 250 ", true, 250}, {"0", false, 0},
                 {"1000001", false, 0}, {"abc", false, 0}, {"", false, 0}, {"-5", false, 0}};
    for (const auto& c : cases) {
        int32 n = 0;
        EXPECT_EQ(ParseEstimateRowCount(c.text, n), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(n, c.n);
        }
    }
}
