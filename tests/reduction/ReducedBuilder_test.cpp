#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "reduction/RandomDraw.h"
#include "reduction/ReducedBuilder.h"

using namespace trabol;

namespace {

std::unique_ptr<SystemData> TwoHorsesPerLeg() {
    auto d = std::make_unique<SystemData>();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 2; ++h) {
            d->Marks[leg][0][h] = 1;
            d->WinProbability[leg][h] = 1;
        }
    return d;
}

std::vector<std::vector<int>> Rows(const SystemData& d, int n) {
    std::vector<std::vector<int>> rows;
    for (int i = 1; i <= n; ++i) {
        std::vector<int> row;
        for (int leg = 1; leg <= 7; ++leg) row.push_back(d.RowTable[leg][i]);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(RandomDraw, Seed765GivesTheKnownDraws) {
    std::uint32_t state = 0;
    RandomDraw draw(state);
    draw.Seed(765);
    std::vector<int> got;
    for (int i = 0; i < 7; ++i) got.push_back(draw.Below(100));
    EXPECT_EQ(got, (std::vector<int>{0, 72, 13, 1, 30, 65, 29}));
}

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
    EXPECT_EQ(RoundPercent(1, 8), 12);   // 12.5 -> 12
    EXPECT_EQ(RoundPercent(27, 200), 14);  // 13.5 -> 14
}

TEST(ReducedBuilder, OneSeedAlwaysGivesOneSystem) {
    auto d = TwoHorsesPerLeg();
    NormaliseWinProbabilities(*d);
    RandomDraw(d->RandomState).Seed(765);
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
    for (int leg = 1; leg <= 7; ++leg) third.push_back(replay.Below(100) < 50 ? 1 : 2);
    EXPECT_EQ(Rows(*d, 1).front(), third);
    EXPECT_EQ(d->RandomState, state);
}

TEST(ReducedBuilder, ALegWithoutWeightIsNamed) {
    auto d = TwoHorsesPerLeg();
    d->WinProbability[3][1] = d->WinProbability[3][2] = 0;
    d->WinProbability[5][1] = d->WinProbability[5][2] = 0;
    NormaliseWinProbabilities(*d);
    EXPECT_EQ(LegWithoutDrawWeight(*d), 5);
    EXPECT_EQ(BuildReducedRows(*d, 10, 1, nullptr, {}).rows, 0);
}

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
