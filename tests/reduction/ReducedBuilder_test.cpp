/*
 * Tests the reduced-system builder and the functions it relies on. RandomDraw gives a repeatable
 * stream from a seed. NormaliseWinProbabilities turns each leg's marked win probabilities into
 * whole draw percents. BuildReducedRows draws seven horses per candidate from those percents and
 * keeps a candidate only if it differs enough from every row already kept. BuildReducedSystem
 * wraps that build with a request, a row target, refusals, system flags and row frequencies. Most
 * expectations are checked against a direct reimplementation or against rows from seed 765.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "conditions/AbcdDistributions.h"
#include "reduction/RandomDraw.h"
#include "core/RowEngine.h"
#include "reduction/ReducedBuilder.h"

using namespace trabol;

namespace {

// Marks horses 1 and 2 in every leg with equal weight, so after normalisation each gets 50 percent
// and a draw below 50 picks horse 1.
std::unique_ptr<SystemData> TwoHorsesPerLeg() {
    auto d = std::make_unique<SystemData>();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 2; ++h) {
            d->Marks[leg][0][h] = 1;
            d->WinProbability[leg][h] = 1;
        }
    return d;
}

// Reads the first n rows from RowTable, which is indexed [leg][row] from 1, as one vector of seven
// horse numbers per row.
std::vector<std::vector<int>> Rows(const SystemData& d, int n) {
    std::vector<std::vector<int>> rows;
    for (int i = 1; i <= n; ++i) {
        std::vector<int> row;
        for (int leg = 1; leg <= 7; ++leg) row.push_back(d.RowTable[leg][i]);
        rows.push_back(row);
    }
    return rows;
}

// The single rows of the current system (RowTable holds coupons after a build).
std::vector<std::vector<int>> SingleRows(const SystemData& d) {
    std::vector<std::vector<int>> rows;
    for (int i = 1; i <= d.RowCount; ++i) {
        std::vector<int> row;
        for (int leg = 1; leg <= 7; ++leg) row.push_back(d.SingleRowCopy[leg][i]);
        rows.push_back(row);
    }
    return rows;
}

// The build as the rules put it: the same draws, and every candidate
// compared with every kept row.
std::vector<std::vector<int>> PlainScanBuild(const SystemData& d, std::uint32_t seed, int target, int difference,
                                             long candidates) {
    // A local generator state keeps the reference draws apart from the RandomState of the
    // SystemData being tested.
    std::uint32_t state = 0;
    RandomDraw draw(state);
    draw.Seed(std::int32_t(seed));
    std::vector<std::vector<int>> kept;
    // Stops at whichever comes first, the candidate budget or the target. Every candidate uses
    // exactly seven draws, whether it is kept or not.
    for (long c = 0; c < candidates && int(kept.size()) < target; ++c) {
        std::vector<int> row;
        for (int leg = 1; leg <= 7; ++leg) {
            // Picks the first weighted horse whose running percent total exceeds the draw. With
            // 50/50 and r = 72, horse 1 brings the total to 50, which is not above 72, and horse 2
            // brings it to 100, so horse 2 is picked. Horses with 0 percent are never picked.
            int r = draw.Below(100), running = 0, pick = 0;
            for (int h = 1; h <= 16 && pick == 0; ++h) {
                running += d.DrawPercent[leg][h];
                if (d.DrawPercent[leg][h] > 0 && running > r) pick = h;
            }
            row.push_back(pick);
        }
        bool close = false;
        for (const auto& k : kept) {
            int equal = 0;
            for (int leg = 0; leg < 7; ++leg) equal += k[std::size_t(leg)] == row[std::size_t(leg)];
            // A candidate is too close when it matches a kept row in more than 7 - difference
            // legs. Difference 1 rejects only exact duplicates (7 > 6), and difference 3 rejects
            // any row that shares 5 or more legs.
            close = close || equal > 7 - difference;
        }
        if (!close) kept.push_back(row);
    }
    return kept;
}

// Gives horse 2 a weight of 40 and every other horse 1 to 5, varying by leg, so the draw percents
// are uneven and differ from leg to leg.
std::unique_ptr<SystemData> SkewedLegs(int horses) {
    auto d = std::make_unique<SystemData>();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= horses; ++h) {
            d->Marks[leg][0][h] = 1;
            // For leg 3, horse 4: 1 + (4 * 3) % 5 = 1 + 2 = 3.
            d->WinProbability[leg][h] = byte(h == 2 ? 40 : 1 + (h * leg) % 5);
        }
    NormaliseWinProbabilities(*d);
    return d;
}

}  // namespace

// Pins the first seven Below(100) values after Seed(765). The expected rows in the later tests
// come from this stream.
TEST(RandomDraw, Seed765GivesTheKnownDraws) {
    std::uint32_t state = 0;
    RandomDraw draw(state);
    draw.Seed(765);
    std::vector<int> got;
    for (int i = 0; i < 7; ++i) got.push_back(draw.Below(100));
    EXPECT_EQ(got, (std::vector<int>{0, 72, 13, 1, 30, 65, 29}));
}

// Percents of the marked horses add to 100 whenever any weight is present. In these cases the
// rounding remainder goes to the lower-numbered horses, and a marked horse with weight 0 still
// gets 1 percent beside weighted horses. A leg with all weights at zero stays at zero.
TEST(NormaliseWinProbabilities, WeightsSumToExactlyOneHundred) {
    const struct {
        std::vector<int> probabilities;  // horses 1.. of leg 1, all marked
        std::vector<int> expected;
    } cases[] = {
        {{1, 1, 1}, {34, 33, 33}},
        {{1, 1, 1, 1, 1, 1, 1, 1}, {13, 13, 13, 13, 12, 12, 12, 12}},
        {{0, 1, 1, 1}, {1, 33, 33, 33}},
        {{1, 1}, {50, 50}},
        {{0, 0}, {0, 0}},
        {{25, 27, 48}, {25, 27, 48}},
    };
    for (const auto& c : cases) {
        auto d = std::make_unique<SystemData>();
        for (std::size_t i = 0; i < c.probabilities.size(); ++i) {
            d->Marks[1][0][i + 1] = 1;
            d->WinProbability[1][i + 1] = byte(c.probabilities[i]);
        }
        d->WinProbability[1][15] = 90;  // unmarked: never weighted
        NormaliseWinProbabilities(*d);
        std::vector<int> got;
        for (std::size_t i = 0; i < c.expected.size(); ++i) got.push_back(d->DrawPercent[1][i + 1]);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(d->DrawPercent[1][15], 0);
    }
    // RoundedPercent(a, b) gives 100 * a / b rounded, with ties going to the even whole number.
    EXPECT_EQ(RoundedPercent(1, 8), 12);   // 12.5 -> 12
    EXPECT_EQ(RoundedPercent(27, 200), 14);  // 13.5 -> 14
}

// The same seed gives the same rows. A smaller target gives the first rows of a larger one,
// because rows are kept in draw order and the draw stream does not depend on the target.
TEST(ReducedBuilder, OneSeedAlwaysGivesOneSystem) {
    auto d = TwoHorsesPerLeg();
    NormaliseWinProbabilities(*d);
    // The temporary RandomDraw writes the seeded state into d->RandomState, and BuildReducedRows
    // continues from that state.
    RandomDraw(d->RandomState).Seed(765);
    // Arguments: a target of 2 rows, a row difference of 1, no candidate filter, and default
    // progress.
    BuildOutcome out = BuildReducedRows(*d, 2, 1, nullptr, {});
    ASSERT_EQ(out.rows, 2);
    EXPECT_EQ(Rows(*d, 2), (std::vector<std::vector<int>>{{1, 2, 1, 1, 1, 2, 1}, {1, 1, 2, 2, 1, 1, 1}}));

    RandomDraw(d->RandomState).Seed(765);
    ASSERT_EQ(BuildReducedRows(*d, 40, 1, nullptr, {}).rows, 40);
    auto large = Rows(*d, 40);
    RandomDraw(d->RandomState).Seed(765);
    ASSERT_EQ(BuildReducedRows(*d, 25, 1, nullptr, {}).rows, 25);
    EXPECT_EQ(Rows(*d, 25), std::vector<std::vector<int>>(large.begin(), large.begin() + 25));
}

// Uses six horses weighted 1 to 6. For each difference from 1 to 5, every pair of kept rows must
// share at most 7 - difference legs.
TEST(ReducedBuilder, RowDifferenceMatchesAPlainScan) {
    auto d = std::make_unique<SystemData>();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 6; ++h) {
            d->Marks[leg][0][h] = 1;
            d->WinProbability[leg][h] = byte(h);
        }
    NormaliseWinProbabilities(*d);
    for (int difference = 1; difference <= 5; ++difference) {
        RandomDraw(d->RandomState).Seed(1234 + difference);
        // Stop once the candidates run dry: the scan below checks what was kept.
        long candidates = 0;
        // The first member is polled during the build, and returning true stops it. The target of
        // 3000 need not be reached, so the poll ends the build after 200000 calls.
        BuildProgress progress{[&] { return ++candidates > 200000; }, nullptr};
        BuildOutcome out = BuildReducedRows(*d, 3000, difference, nullptr, progress);
        ASSERT_GT(out.rows, 0);
        auto rows = Rows(*d, out.rows);
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) {
                int equal = 0;
                for (int leg = 0; leg < 7; ++leg) equal += rows[i][std::size_t(leg)] == rows[j][std::size_t(leg)];
                ASSERT_LE(equal, 7 - difference) << "rows " << j << " and " << i << " with difference " << difference;
            }
    }
}

// The filter rejects its first two candidates. The replay skips 14 draws, two candidates of seven
// each, and rebuilds the third. The generator state after the build must equal the replay's, so no
// draws were made after the kept row.
TEST(ReducedBuilder, SevenDrawsPerCandidateWhetherKeptOrNot) {
    auto d = TwoHorsesPerLeg();
    NormaliseWinProbabilities(*d);
    RandomDraw(d->RandomState).Seed(765);
    int calls = 0;
    // Reject the first two candidates: the kept row is the third candidate.
    BuildReducedRows(*d, 1, 1, [&](const int*) { return ++calls > 2; }, {});
    std::uint32_t state = 0;
    RandomDraw replay(state);
    replay.Seed(765);
    for (int i = 0; i < 14; ++i) replay.Below(100);
    std::vector<int> third;
    // With 50/50 percents, a draw below 50 picks horse 1.
    for (int leg = 1; leg <= 7; ++leg) third.push_back(replay.Below(100) < 50 ? 1 : 2);
    EXPECT_EQ(Rows(*d, 1).front(), third);
    EXPECT_EQ(d->RandomState, state);
}

// Legs 3 and 5 lose all weight. The highest such leg, 5, is reported, and the build keeps no rows.
TEST(ReducedBuilder, ALegWithoutWeightIsNamed) {
    auto d = TwoHorsesPerLeg();
    d->WinProbability[3][1] = d->WinProbability[3][2] = 0;
    d->WinProbability[5][1] = d->WinProbability[5][2] = 0;
    NormaliseWinProbabilities(*d);
    EXPECT_EQ(LegWithoutDrawWeight(*d), 5);
    EXPECT_EQ(BuildReducedRows(*d, 10, 1, nullptr, {}).rows, 0);
}

// Every leg holds horse 1 in two rows and horse 2 in one, so the shares are 2/3 → 67 and 1/3 → 33.
// With no rows the call returns false and leaves the earlier percents in place.
TEST(ReducedBuilder, FrequenciesOfTheBuiltRows) {
    auto d = std::make_unique<SystemData>();
    d->RowCount = 3;
    for (int leg = 1; leg <= 7; ++leg) {
        d->RowTable[leg][1] = 1;
        d->RowTable[leg][2] = 1;
        d->RowTable[leg][3] = 2;
    }
    ASSERT_TRUE(ComputeBuiltRowFrequencies(*d));
    EXPECT_EQ(d->BuiltRowCount, 3);
    EXPECT_EQ(d->BuiltRowPercent[4][1], 67);
    EXPECT_EQ(d->BuiltRowPercent[4][2], 33);
    d->RowCount = 0;
    EXPECT_FALSE(ComputeBuiltRowFrequencies(*d));
    EXPECT_EQ(d->BuiltRowPercent[4][1], 67);
}

// Compares against PlainScanBuild for 5 and 16 horses and every difference. The stop poll fires
// after 6000 calls, which matches the 6000 candidates of the plain scan, so the test relies on the
// builder polling once per candidate.
TEST(ReducedBuilder, KeepsExactlyTheRowsOfAPlainScan) {
    // Small lists (every set of legs in bits) and sixteen horses a leg (the
    // whole rows in a hash set), each with every row difference.
    for (int horses : {5, 16}) {
        auto d = SkewedLegs(horses);
        for (int difference = 1; difference <= 5; ++difference) {
            const std::uint32_t seed = 900u + std::uint32_t(difference);
            const long candidates = 6000;
            auto expected = PlainScanBuild(*d, seed, 1500, difference, candidates);
            RandomDraw(d->RandomState).Seed(std::int32_t(seed));
            long polls = 0;
            BuildProgress progress{[&] { return ++polls >= candidates; }, nullptr};
            BuildOutcome out = BuildReducedRows(*d, 1500, difference, nullptr, progress);
            ASSERT_EQ(out.rows, int(expected.size())) << horses << " horses, difference " << difference;
            EXPECT_EQ(Rows(*d, out.rows), expected) << horses << " horses, difference " << difference;
        }
    }
}

namespace {

// With fixedSeed set, the build restarts the generator rather than continuing RandomState. The
// expected rows show that it restarts at seed 765.
ReducedBuildRequest CheckCode(int difference = 1) {
    ReducedBuildRequest r;
    r.fixedSeed = true;
    r.rowDifference = difference;
    return r;
}

}  // namespace

// The fixed seed gives the same two rows as the direct seed-765 build. A finished build clears
// SystemExists, sets ReducedSystemExists, and fills in the coupon count and the built-row shares.
TEST(ReducedSystem, CheckCode765GivesTheKnownRowsAndAPricedSystem) {
    auto d = TwoHorsesPerLeg();
    FillAbcdDistributionTexts(*d);
    d->RowTarget = 2;
    d->SystemExists = 1;
    d->RandomState = 4242;   // the code restarts the generator
    ReducedBuildResult r = BuildReducedSystem(*d, CheckCode(), {});
    ASSERT_EQ(r.end, ReducedBuildEnd::Built);
    EXPECT_EQ(r.rows, 2);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(SingleRows(*d), (std::vector<std::vector<int>>{{1, 2, 1, 1, 1, 2, 1}, {1, 1, 2, 2, 1, 1, 1}}));
    EXPECT_EQ(d->RowCount, 2);
    EXPECT_EQ(d->CouponCount, 2);
    EXPECT_EQ(r.couponCount, 2);
    EXPECT_EQ(d->SystemExists, 0);
    EXPECT_EQ(d->ReducedSystemExists, 1);
    EXPECT_EQ(d->BuiltRowCount, 2);
    // Leg 2 holds horse 2 in one row and horse 1 in the other, giving 50 percent each. Leg 1 holds
    // horse 1 in both rows, giving 100.
    EXPECT_EQ(d->BuiltRowPercent[2][2], 50);
    EXPECT_EQ(d->BuiltRowPercent[1][1], 100);
    EXPECT_EQ(d->DrawPercent[1][1], 50);

    // A larger target with the same code starts with the same rows.
    d->RowTarget = 60;
    ASSERT_EQ(BuildReducedSystem(*d, CheckCode(), {}).rows, 60);
    auto large = SingleRows(*d);
    d->RowTarget = 20;
    BuildReducedSystem(*d, CheckCode(), {});
    EXPECT_EQ(SingleRows(*d), std::vector<std::vector<int>>(large.begin(), large.begin() + 20));
}

// Without the fixed seed, the second build continues from the state left by the first, so its rows
// differ.
TEST(ReducedSystem, NormalModeContinuesTheGenerator) {
    auto d = TwoHorsesPerLeg();
    FillAbcdDistributionTexts(*d);
    d->RowTarget = 10;
    BuildReducedSystem(*d, CheckCode(), {});
    auto first = SingleRows(*d);
    ReducedBuildRequest normal = CheckCode();
    normal.fixedSeed = false;
    BuildReducedSystem(*d, normal, {});
    EXPECT_NE(SingleRows(*d), first);
}

// When legs 2 and 6 have no weight, the build refuses with leg 6. Only SystemExists is cleared,
// and the generator is left seeded at 765. Row count, coupon count and the reduced-system flag
// stay as they were.
TEST(ReducedSystem, RefusalsChangeOnlyTheSystemFlagWeightsAndGenerator) {
    auto d = TwoHorsesPerLeg();
    FillAbcdDistributionTexts(*d);
    for (int leg : {2, 6}) d->WinProbability[leg][1] = d->WinProbability[leg][2] = 0;
    d->RowTarget = 5;
    d->RowCount = 7;
    d->CouponCount = 3;
    d->SystemExists = 1;
    d->ReducedSystemExists = 1;
    ReducedBuildResult r = BuildReducedSystem(*d, CheckCode(), {});
    EXPECT_EQ(r.end, ReducedBuildEnd::NoDrawWeight);
    EXPECT_EQ(r.leg, 6);
    EXPECT_EQ(d->SystemExists, 0);
    EXPECT_EQ(d->RandomState, 765u);
    EXPECT_EQ(d->RowCount, 7);
    EXPECT_EQ(d->CouponCount, 3);
    EXPECT_EQ(d->ReducedSystemExists, 1);

    auto e = TwoHorsesPerLeg();
    e->RowTarget = 0;
    EXPECT_EQ(BuildReducedSystem(*e, CheckCode(), {}).end, ReducedBuildEnd::NoRowTarget);
    e->RowTarget = 3;
    ReducedBuildRequest unreadable = CheckCode();
    unreadable.restrictionsReadable = false;
    EXPECT_EQ(BuildReducedSystem(*e, unreadable, {}).end, ReducedBuildEnd::BadGroupBound);
    EXPECT_EQ(e->RowCount, 0);
}

// Two horses per leg allow only 128 distinct rows. The poll ends the build at 20000 calls, and the
// progress callback is called with 0 and then 100.
TEST(ReducedSystem, AStopKeepsTheRowsDrawnSoFar) {
    // 2^7 = 128 different rows: a target of 200 cannot be reached, and the
    // build runs until it is stopped.
    auto d = TwoHorsesPerLeg();
    FillAbcdDistributionTexts(*d);
    d->RowTarget = 200;
    long polls = 0;
    std::vector<int> progress;
    BuildProgress stopAfter{[&] { return ++polls >= 20000; }, [&](int n) { progress.push_back(n); }};
    ReducedBuildResult r = BuildReducedSystem(*d, CheckCode(), stopAfter);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.rows, 128);
    EXPECT_EQ(d->RowCount, 128);
    EXPECT_EQ(d->ReducedSystemExists, 1);
    EXPECT_EQ(progress, (std::vector<int>{0, 100}));
    auto rows = SingleRows(*d);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::unique(rows.begin(), rows.end()), rows.end());

    // Stopped before the first row: an empty system, the shares of the
    // last build kept.
    ASSERT_EQ(d->BuiltRowPercent[3][1], 50);
    d->WinnerCountAllowed[7][1] = 0;   // every row of A horses is rejected
    d->RowTarget = 5;
    // A poll that returns true at once gives an empty system. The counts are zeroed and the
    // reduced flag is cleared, but the previous BuiltRowPercent values remain and no frequencies
    // are shown.
    ReducedBuildResult none = BuildReducedSystem(*d, CheckCode(), BuildProgress{[] { return true; }, nullptr});
    EXPECT_EQ(none.rows, 0);
    EXPECT_EQ(d->RowCount, 0);
    EXPECT_EQ(d->CouponCount, 0);
    EXPECT_EQ(d->ReducedSystemExists, 0);
    EXPECT_EQ(d->BuiltRowCount, 0);
    EXPECT_FALSE(none.frequenciesShown);
    EXPECT_EQ(d->BuiltRowPercent[3][1], 50);
}

// With 16 horses in every leg there are far more distinct rows than the limit, so a target of
// 250000 is cut to kMaxRowTarget and the build completes without a stop.
TEST(ReducedSystem, ATargetAboveTheLimitIsClamped) {
    auto d = std::make_unique<SystemData>();
    FillAbcdDistributionTexts(*d);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 16; ++h) {
            d->Marks[leg][0][h] = 1;
            d->WinProbability[leg][h] = 1;
        }
    d->RowTarget = 250000;
    ReducedBuildResult r = BuildReducedSystem(*d, CheckCode(), {});
    EXPECT_EQ(r.rows, kMaxRowTarget);
    EXPECT_FALSE(r.stopped);
}
