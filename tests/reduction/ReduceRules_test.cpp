/*
 * Tests the rules behind the reduce window's entries and columns without opening the window. These
 * cover reading row targets, seeds and win probabilities from text, padding cell numbers, building
 * the percentage columns from LegPercentages, and the fills that copy one source table into
 * WinProbability. Each test works on plain values or on a fresh SystemTables.
 */
#include <gtest/gtest.h>

#include <memory>

#include "reduction/ReduceRules.h"

using namespace trabol;

// One-digit values get three leading blanks and two-digit ones get one, so 7 becomes "   7" but 45
// becomes " 45"; three digits get none.
TEST(ReduceRules, PadCellNumber) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "   0"}, {7, "   7"}, {12, " 12"}, {45, " 45"}, {100, "100"}, {-5, " -5"}, {255, "255"}};
    for (const auto& c : cases) EXPECT_EQ(PadCellNumber(c.value), c.text) << c.value;
}

TEST(ReduceRules, RowTargetEntry) {
    const struct {
        const char* text;
        int32 stored;
        int32 target;
        bool restore;
    } changes[] = {
        {"500", 0, 500, false}, {"", 40, 40, false},  {"-5", 40, 0, false},
        {"abc", 40, 40, true},  {"007", 0, 7, false}, {"9999999", 0, 9999999, false},
    };
    // AcceptRowTarget keeps the stored value for empty text and for non-numbers, but only
    // non-numbers ask for the text to be restored. A negative number becomes 0, and leading zeros
    // are read.
    for (const auto& c : changes) {
        RowTargetChange change = AcceptRowTarget(c.text, c.stored);
        EXPECT_EQ(change.target, c.target) << c.text;
        EXPECT_EQ(change.restoreText, c.restore) << c.text;
    }

    const struct {
        const char* text;
        int32 target;
        bool ask;
        bool tooMany;
        int32 after;
    } exits[] = {
        {"500", 500, false, false, 500},   {"", 40, true, false, 40},        {"007", 7, true, false, 7},
        {"-5", 0, true, false, 0},         {"100000", 100000, false, false, 100000},
        {"250000", 250000, false, true, 100000},
    };
    // On leaving, a target above 100 000 is cut to 100 000 and flagged tooMany, while 100 000
    // itself passes. Empty text, leading zeros and a target of 0 each ask for a count.
    for (const auto& c : exits) {
        RowTargetExit exit = CheckRowTargetOnExit(c.text, c.target);
        EXPECT_EQ(exit.askCount, c.ask) << c.text;
        EXPECT_EQ(exit.tooMany, c.tooMany) << c.text;
        EXPECT_EQ(exit.target, c.after) << c.text;
    }
}

TEST(ReduceRules, SeedAndProbabilityEntries) {
    // Leading zeros are dropped and a minus sign is accepted, while empty or part-numeric text
    // keeps the old seed.
    EXPECT_EQ(AcceptSeedText("0765", 1), 765);
    EXPECT_EQ(AcceptSeedText("", 1234), 1234);
    EXPECT_EQ(AcceptSeedText("12a", 1234), 1234);
    EXPECT_EQ(AcceptSeedText("-7", 1234), -7);

    const struct {
        const char* text;
        int stored;
        int value;
    } cases[] = {{"7", 3, 7}, {" 12", 3, 12}, {"100", 3, 100}, {"0", 3, 0}, {"101", 3, 3},
                 {"-3", 3, 3}, {"abc", 3, 3}, {"", 3, 3},     {"   0", 9, 0}};
    // Only whole numbers from 0 to 100 are taken, leading blanks allowed; anything else keeps the
    // stored byte.
    for (const auto& c : cases) EXPECT_EQ(AcceptWinProbability(c.text, byte(c.stored)), c.value) << c.text;
}

TEST(ReduceRules, PercentColumns) {
    auto d = std::make_unique<SystemTables>();
    d->LegPercentages[1][1] = 1;   // leg sum 200: 0.5 -> 0 -> raised to 1
    d->LegPercentages[1][2] = 3;   // 1.5 -> 2
    d->LegPercentages[1][3] = 5;   // 2.5 -> 2
    d->LegPercentages[1][4] = 191;
    for (int leg = 2; leg <= 7; ++leg) d->LegPercentages[leg][1] = 100;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 16; ++h) d->PercentTexts[leg][h] = std::to_string(d->LegPercentages[leg][h]);
    d->AllLegsHavePercentages = LegsHavePercentages(*d);
    ASSERT_EQ(d->AllLegsHavePercentages, 1);

    PercentColumnTexts plain = PublicPercentColumn(*d);
    EXPECT_EQ(plain.cell[1][1], "  1");
    EXPECT_EQ(plain.cell[1][4], "191");
    EXPECT_EQ(plain.sum[1], "200");

    // Streck 100 scales leg 1's sum of 200 to 100 and stores each result in Streck100Percent; 191
    // becomes 95.5 and goes to the even 96. Horses without a percentage show empty text.
    PercentColumnTexts hundred = ComputeStreck100Column(*d);
    EXPECT_TRUE(hundred.cellsChanged);
    EXPECT_EQ(hundred.cell[1][1], "  1");
    EXPECT_EQ(hundred.cell[1][2], "  2");
    EXPECT_EQ(hundred.cell[1][3], "  2");
    EXPECT_EQ(hundred.cell[1][4], "96");
    EXPECT_EQ(hundred.cell[1][5], "");
    EXPECT_EQ(hundred.sum[1], "100");
    EXPECT_EQ(d->Streck100Percent[1][3], 2);
    EXPECT_EQ(d->Streck100Percent[1][5], 0);

    // One leg without percentages: every cell and sum reads "  0" and
    // "Streck -100" changes nothing.
    d->LegPercentages[7][1] = 0;
    d->AllLegsHavePercentages = LegsHavePercentages(*d);
    EXPECT_EQ(d->AllLegsHavePercentages, 0);
    plain = PublicPercentColumn(*d);
    EXPECT_EQ(plain.cell[2][1], "  0");
    EXPECT_EQ(plain.sum[2], "  0");
    // 77 marks the cell so the test can see that ComputeStreck100Column leaves Streck100Percent
    // untouched when a leg lacks percentages.
    d->Streck100Percent[1][3] = 77;
    hundred = ComputeStreck100Column(*d);
    EXPECT_FALSE(hundred.cellsChanged);
    EXPECT_EQ(hundred.sum[3], "  0");
    EXPECT_EQ(d->Streck100Percent[1][3], 77);
}

TEST(ReduceRules, FillsOverwriteEveryProbabilityWithTheLowByte) {
    auto d = std::make_unique<SystemTables>();
    d->LegPercentages[2][16] = 300;   // stored as 300 mod 256
    d->Streck100Percent[2][16] = 9;
    d->SystemPercent[3][5] = 40;
    d->BuiltRowPercent[4][6] = 55;
    d->ScoringPoints[5][7][12] = 66;
    d->WinProbability[6][1] = 99;

    // Each fill overwrites the whole WinProbability table, so cells the source leaves at 0 are
    // cleared, as 99 at leg 6 horse 1 is.
    FillWinProbabilities(*d, ProbabilitySource::PublicPercent);
    EXPECT_EQ(d->WinProbability[2][16], 44);
    EXPECT_EQ(d->WinProbability[6][1], 0);
    d->Streck100Mode = 1;
    // With Streck100Mode set, the public source reads Streck100Percent instead of LegPercentages.
    FillWinProbabilities(*d, ProbabilitySource::PublicPercent);
    EXPECT_EQ(d->WinProbability[2][16], 9);
    FillWinProbabilities(*d, ProbabilitySource::SystemPercent);
    EXPECT_EQ(d->WinProbability[3][5], 40);
    EXPECT_EQ(d->WinProbability[2][16], 0);
    FillWinProbabilities(*d, ProbabilitySource::BuiltRowPercent);
    EXPECT_EQ(d->WinProbability[4][6], 55);
    // The last argument picks the third index of ScoringPoints.
    FillWinProbabilities(*d, ProbabilitySource::ScoringPoints, 12);
    EXPECT_EQ(d->WinProbability[5][7], 66);
    EXPECT_EQ(d->WinProbability[4][6], 0);
}
