/*
 * Tests the mark rules on a SystemData of each test's own, with no windows involved. A press is
 * the code in ClickedMarkCode, whose hundreds give the group and whose rest gives the horse,
 * handed to ToggleMark together with a leg. The tests check that the group row, member flags and
 * group counts change together, and that the system size is the product of the legs' marked
 * horses. They also check how the impossible and allowed winner counts follow the legs a group
 * holds, and that out-of-range or damaged values change nothing.
 */
#include "marks/MarkRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace trabol;

namespace {

// A default-made SystemData, separate from Sys(); the clear test compares against one of these as
// the clean state.
std::unique_ptr<SystemData> Fresh() { return std::make_unique<SystemData>(); }

// ToggleMark takes the group and horse from ClickedMarkCode, so the code is written first.
MarkToggle Press(SystemData& d, int leg, int code) {
    d.ClickedMarkCode = code;
    return ToggleMark(d, leg);
}

// Group row, member flags and counts agree in every leg.
void ExpectConsistent(const SystemData& d) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int g = 1; g <= kGroups; ++g) {
            int members = 0;
            for (int h = 1; h <= kHorses; ++h) {
                EXPECT_EQ(d.Marks[leg][g][h], d.Marks[leg][0][h] == g ? 1 : 0) << leg << "/" << g << "/" << h;
                members += d.Marks[leg][g][h];
            }
            EXPECT_EQ(d.Marks[leg][g][0], members) << "count of leg " << leg << " group " << g;
        }
    }
}

}  // namespace

TEST(MarkToggle, SetsMovesAndClearsKeepingTheTablesInStep) {
    auto d = Fresh();
    d->LegMarksChanged.fill(0);
    const struct {
        int code;
        MarkChange change;
        int group;      // horse 7's group afterwards
        int oldGroup;
        int countB, countD;
    } steps[] = {
        {207, MarkChange::Set, 2, 0, 1, 0},
        {207, MarkChange::Clear, 0, 2, 0, 0},
        {207, MarkChange::Set, 2, 0, 1, 0},
        {407, MarkChange::Move, 4, 2, 0, 1},
        {407, MarkChange::Clear, 0, 4, 0, 0},
    };
    // Traced step by step: 207 on an unmarked horse sets it in group 2, and the same code again
    // clears it. After it is set again, 407 moves it from group 2 to group 4, taking its count
    // along, and 407 once more clears it. The reported group is the code's hundreds even on a
    // clear.
    for (const auto& s : steps) {
        MarkToggle t = Press(*d, 3, s.code);
        EXPECT_EQ(t.change, s.change) << s.code;
        EXPECT_EQ(t.leg, 3);
        EXPECT_EQ(t.horse, 7);
        EXPECT_EQ(t.group, s.code / 100);
        EXPECT_EQ(t.oldGroup, s.oldGroup);
        EXPECT_EQ(d->Marks[3][0][7], s.group);
        EXPECT_EQ(d->Marks[3][2][0], s.countB);
        EXPECT_EQ(d->Marks[3][4][0], s.countD);
        ExpectConsistent(*d);
    }
    // Only the pressed leg is flagged as changed.
    EXPECT_EQ(d->LegMarksChanged[3], 1);
    EXPECT_EQ(d->LegMarksChanged[2], 0);
    EXPECT_EQ(d->ClickedMarkCode, 407);  // read, never changed
}

TEST(MarkToggle, SixteenHorsesInEveryGroupAndLeg) {
    auto d = Fresh();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) Press(*d, leg, 100 * (1 + (h + leg) % 4) + h);
    ExpectConsistent(*d);
    EXPECT_EQ(MarkedHorseCount(*d), 112);
    EXPECT_EQ(ComputeFullSystemSize(*d), 268435456);
}

TEST(MarkToggle, CodesOutsideTheGridChangeNothing) {
    auto d = Fresh();
    // Horse 5 of leg 1 is marked and the change flags are zeroed first, so any write by a rejected
    // press would show up in Marks or in the flags.
    Press(*d, 1, 105);
    d->LegMarksChanged.fill(0);
    const auto before = d->Marks;
    const struct {
        int leg, code;
    } cases[] = {{1, 0}, {1, 100}, {1, 117}, {1, 99}, {1, 501}, {1, 1005}, {1, -101}, {0, 101}, {8, 101}, {-1, 101}};
    // The rejected cases are horse 0 (100), horse 17 (117), group 0 (0 and 99), groups 5 and 10
    // (501 and 1005), a negative code, and legs 0, 8 and −1.
    for (const auto& c : cases) {
        EXPECT_EQ(Press(*d, c.leg, c.code).change, MarkChange::None) << c.leg << " " << c.code;
        EXPECT_EQ(d->Marks, before);
    }
    for (int leg = 0; leg <= kLegs; ++leg) EXPECT_EQ(d->LegMarksChanged[leg], 0);
}

TEST(MarkToggle, DamagedGroupValuesStayInsideTheTables) {
    auto d = Fresh();
    // A group byte of 9 (no such group) reads as unmarked: the press marks.
    d->Marks[2][0][5] = 9;
    EXPECT_EQ(HorseGroup(*d, 2, 5), 0);
    MarkToggle t = Press(*d, 2, 305);
    EXPECT_EQ(t.change, MarkChange::Set);
    EXPECT_EQ(t.oldGroup, 0);
    EXPECT_EQ(d->Marks[2][0][5], 3);
    EXPECT_EQ(d->Marks[2][3][0], 1);
    // A count already 0 does not wrap to 255 when its horse leaves.
    d->Marks[4][0][1] = 2;
    d->Marks[4][2][1] = 1;
    Press(*d, 4, 201);
    EXPECT_EQ(d->Marks[4][2][0], 0);
    EXPECT_EQ(d->Marks[4][0][1], 0);
}

TEST(SystemSize, ProductOfTheLegsMarkedHorses) {
    const struct {
        const char* name;
        int horsesPerLeg[8];
        int32 size;
        int marked;
    } cases[] = {
        {"nothing marked", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {"one horse in legs 1-3", {0, 1, 1, 1, 0, 0, 0, 0}, 0, 3},
        {"six legs", {0, 2, 2, 2, 2, 2, 2, 0}, 0, 12},
        {"one horse each", {0, 1, 1, 1, 1, 1, 1, 1}, 1, 7},
        {"mixed", {0, 2, 3, 1, 4, 1, 5, 16}, 2 * 3 * 4 * 5 * 16, 32},
        {"everything", {0, 16, 16, 16, 16, 16, 16, 16}, 268435456, 112},
    };
    for (const auto& c : cases) {
        auto d = Fresh();
        // Each leg gets horses 1 to n in group 1; index 0 of horsesPerLeg is unused because legs
        // run from 1.
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int h = 1; h <= c.horsesPerLeg[leg]; ++h) Press(*d, leg, 100 + h);
        // Any leg with no marked horse makes the size 0. The mixed case gives 2·3·1·4·1·5·16 =
        // 1920 with 32 horses marked, and the size is also stored in FullSystemSize.
        EXPECT_EQ(ComputeFullSystemSize(*d), c.size) << c.name;
        EXPECT_EQ(d->FullSystemSize, c.size) << c.name;
        EXPECT_EQ(MarkedHorseCount(*d), c.marked) << c.name;
    }
}

TEST(SystemSize, DamagedCountsSaturateInsteadOfOverflowing) {
    auto d = Fresh();
    // Four counts of 255 make 1020 per leg, and 1020^7 is far beyond int32, so the size must clamp
    // to the largest int32.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int g = 1; g <= kGroups; ++g) d->Marks[leg][g][0] = 255;
    EXPECT_EQ(ComputeFullSystemSize(*d), std::numeric_limits<int32>::max());
}

TEST(WinnerCounts, ImpossibleCountsFollowTheLegsAGroupHolds) {
    auto d = Fresh();
    // At start every count is impossible: nothing changes.
    EXPECT_TRUE(UpdateImpossibleWinnerCounts(*d).empty());
    // A in legs 1-3 (two horses in leg 2), B in leg 5.
    for (int code : {101, 102}) Press(*d, 2, code);
    Press(*d, 1, 103);
    Press(*d, 3, 104);
    Press(*d, 5, 201);
    // The result lists only the cells whose flag changed, as (group, count) pairs.
    std::vector<WinnerCountCell> expected = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}};
    EXPECT_EQ(UpdateImpossibleWinnerCounts(*d), expected);
    for (int c = 0; c <= 7; ++c) {
        EXPECT_EQ(d->WinnerCountImpossible[c][1], c > 3 ? 1 : 0) << c;
        EXPECT_EQ(d->WinnerCountImpossible[c][2], c > 1 ? 1 : 0) << c;
        EXPECT_EQ(d->WinnerCountImpossible[c][3], 1) << c;
    }
    EXPECT_TRUE(UpdateImpossibleWinnerCounts(*d).empty());
    // B loses its only horse: counts 0 and 1 lock again.
    Press(*d, 5, 201);
    expected = {{2, 0}, {2, 1}};
    EXPECT_EQ(UpdateImpossibleWinnerCounts(*d), expected);
}

TEST(WinnerCounts, SixMarkedLegsLeaveCountSevenImpossible) {
    auto d = Fresh();
    // Group 1 in legs 1 to 6 makes counts 0 to 6 possible and count 7 impossible, while the empty
    // leg 7 makes the size 0.
    for (int leg = 1; leg <= 6; ++leg) Press(*d, leg, 101);
    UpdateImpossibleWinnerCounts(*d);
    EXPECT_EQ(ComputeFullSystemSize(*d), 0);
    EXPECT_EQ(d->WinnerCountImpossible[6][1], 0);
    EXPECT_EQ(d->WinnerCountImpossible[7][1], 1);
}

TEST(WinnerCounts, OnlyPossibleCountsToggle) {
    auto d = Fresh();
    Press(*d, 1, 401);
    UpdateImpossibleWinnerCounts(*d);
    const struct {
        int group, count;
        bool toggled;
        flag allowedAfter;
    } steps[] = {
        {4, 1, true, 0}, {4, 1, true, 1}, {4, 0, true, 0},  // possible: flips both ways, count 0 too
        {4, 2, false, 1},                                   // impossible with one leg
        {1, 0, false, 1},                                   // empty group: count 0 locked
        {4, 8, false, 1}, {4, -1, false, 1}, {0, 1, false, 1}, {5, 1, false, 1},
    };
    // Group 4 holds one leg, so only its counts 0 and 1 flip WinnerCountAllowed, which starts at
    // 1. A group outside 1..4 or a count outside 0..7 returns false, and the guard below reads the
    // table only when both are in range.
    for (const auto& s : steps) {
        d->ClickedWinnerCount = s.count;
        EXPECT_EQ(ToggleWinnerCount(*d, s.group), s.toggled) << s.group << "/" << s.count;
        if (s.group >= 1 && s.group <= 4 && s.count >= 0 && s.count <= 7) {
            EXPECT_EQ(d->WinnerCountAllowed[s.count][s.group], s.allowedAfter) << s.group << "/" << s.count;
        }
    }
}

TEST(WinnerCounts, LookOfACell) {
    auto d = Fresh();
    const struct {
        flag impossible, allowed;
        CellLook look;
    } cases[] = {
        {1, 1, {clWhite, clSilver}}, {1, 0, {clWhite, clSilver}}, {0, 1, {clLime, clBlack}}, {0, 0, {clRed, clBlack}},
    };
    for (const auto& c : cases) {
        // An impossible count shows white on silver whatever its allowed flag; a possible count
        // shows lime when allowed and red when not.
        d->WinnerCountImpossible[3][2] = c.impossible;
        d->WinnerCountAllowed[3][2] = c.allowed;
        EXPECT_EQ(WinnerCountLook(*d, 2, 3), c.look) << int(c.impossible) << int(c.allowed);
    }
}

TEST(ClearAll, MarksWinnerCountsAndHorseNumberConditions) {
    auto d = Fresh();
    for (int leg = 1; leg <= kLegs; ++leg) Press(*d, leg, 316);
    UpdateImpossibleWinnerCounts(*d);
    d->WinnerCountAllowed[1][3] = 0;
    d->HorseConditionCells[2][5][40] = 1;
    d->HorseCountForbidden[3][40] = 1;
    d->HorseCountUnreachable[3][40] = 0;
    d->HorseCondInUse[40] = 1;
    d->HorseCondUsedCount = 1;
    d->HorseCondActive[40] = 1;
    d->HorseCondComment[40] = "kept";

    // Together the two clears bring the marks, the winner tables and the horse-number condition
    // tables back to a fresh SystemData. They leave HorseCondActive and HorseCondComment as set.
    ClearMarkTables(*d);
    ClearHorseNumberConditions(*d);
    auto clean = Fresh();
    EXPECT_EQ(d->Marks, clean->Marks);
    EXPECT_EQ(d->WinnerCountAllowed, clean->WinnerCountAllowed);
    EXPECT_EQ(d->WinnerCountImpossible, clean->WinnerCountImpossible);
    EXPECT_EQ(d->HorseConditionCells, clean->HorseConditionCells);
    EXPECT_EQ(d->HorseCountForbidden, clean->HorseCountForbidden);
    EXPECT_EQ(d->HorseCountUnreachable, clean->HorseCountUnreachable);
    EXPECT_EQ(d->HorseCondInUse, clean->HorseCondInUse);
    EXPECT_EQ(d->HorseCondUsedCount, 0);
    EXPECT_EQ(d->HorseCondActive[40], 1);
    EXPECT_EQ(d->HorseCondComment[40], "kept");
}
