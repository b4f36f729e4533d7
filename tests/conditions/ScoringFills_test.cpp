/*
 * Tests the fills of one scoring condition's points. ScalePointsTo100 scales the marked horses so
 * each leg sums to about 100 and keeps an undo record. The other fills take the points from start
 * numbers, board order or leg percentages. Each fill also sets the condition's comment.
 */
#include <gtest/gtest.h>

#include <memory>

#include "conditions/ScoringConditions.h"
#include "conditions/ScoringFills.h"

using namespace trabol;

TEST(ScoringFills, HundredScalesMarkedHorsesAndUndoRestoresEverything) {
    auto d = std::make_unique<SystemData>();
    const int c = 4;
    d->ScoringComment[c] = "ennen";
    for (int h : {1, 2, 3}) d->Marks[1][0][h] = 1;
    d->ScoringPoints[1][1][c] = 10;
    d->ScoringPoints[1][2][c] = 10;
    d->ScoringPoints[1][3][c] = 20;
    d->ScoringPoints[1][9][c] = 60;  // unmarked
    d->ScoringPoints[6][2][c] = 7;   // leg without marks
    const auto before = d->ScoringPoints;

    ScoringUndo undo;
    // Leg 1's marked points sum to 40, so each is multiplied by 100/40: 10 becomes 25 and 20
    // becomes 50. Unmarked horse 9 and unmarked leg 6 are zeroed, and the comment becomes "Summa
    // 100".
    ScalePointsTo100(*d, c, undo);
    EXPECT_EQ(d->ScoringPoints[1][1][c], 25);
    EXPECT_EQ(d->ScoringPoints[1][2][c], 25);
    EXPECT_EQ(d->ScoringPoints[1][3][c], 50);
    EXPECT_EQ(d->ScoringPoints[1][9][c], 0);
    EXPECT_EQ(d->ScoringPoints[6][2][c], 0);
    EXPECT_EQ(LegPointSum(*d, c, 1), 100);
    EXPECT_EQ(d->ScoringComment[c], "Summa 100");

    // The undo record brings back every point, the zeroed ones included, and the comment.
    RestoreScaledPoints(*d, c, undo);
    EXPECT_EQ(d->ScoringPoints, before);
    EXPECT_EQ(d->ScoringComment[c], "ennen");
}

TEST(ScoringFills, HundredRoundsHalvesToEven) {
    auto d = std::make_unique<SystemData>();
    for (int h = 1; h <= 3; ++h) {
        d->Marks[1][0][h] = 2;
        d->ScoringPoints[1][h][1] = 5;
    }
    for (int h = 1; h <= 8; ++h) {
        d->Marks[2][0][h] = 3;
        d->ScoringPoints[2][h][1] = 1;
    }
    ScoringUndo undo;
    // 100/3 per horse gives 33.33, rounded to 33, for a leg sum of 99. 100/8 gives 12.5, which
    // rounds to the even 12, for a sum of 96.
    ScalePointsTo100(*d, 1, undo);
    EXPECT_EQ(d->ScoringPoints[1][1][1], 33);
    EXPECT_EQ(LegPointSum(*d, 1, 1), 99);
    EXPECT_EQ(d->ScoringPoints[2][8][1], 12);
    EXPECT_EQ(LegPointSum(*d, 1, 2), 96);
}

TEST(ScoringFills, StartNumbersBoardOrderAndPercentages) {
    auto d = std::make_unique<SystemData>();
    FillPointsWithStartNumbers(*d, 2);
    // Each horse gets its own number, so a leg of 16 sums to 1 + … + 16 = 136.
    for (int l = 1; l <= kLegs; ++l) EXPECT_EQ(LegPointSum(*d, 2, l), 136);
    EXPECT_EQ(d->ScoringPoints[7][16][2], 16);
    EXPECT_EQ(d->ScoringComment[2], "Lähtönumero");

    d->HorsePresent[3][5] = 1;
    d->HorseDisplaySlot[3][5] = 2;
    d->HorseDisplaySlot[3][6] = 4;  // no horse at number 6
    // Only present horses take their display slot: horse 6 has a slot but is absent, so it gets 0.
    // The earlier start-number points are cleared.
    FillPointsFromBoardOrder(*d, 2);
    EXPECT_EQ(d->ScoringPoints[3][5][2], 2);
    EXPECT_EQ(d->ScoringPoints[3][6][2], 0);
    EXPECT_EQ(d->ScoringPoints[1][1][2], 0);
    EXPECT_EQ(d->ScoringComment[2], "Rankkaus");

    d->LegPercentages[4][1] = 37;
    // Percentages are copied as points and replace the board order, and the comment is emptied.
    FillPointsFromPercentages(*d, 2);
    EXPECT_EQ(d->ScoringPoints[4][1][2], 37);
    EXPECT_EQ(d->ScoringPoints[3][5][2], 0);
    EXPECT_EQ(d->ScoringComment[2], "");
}
