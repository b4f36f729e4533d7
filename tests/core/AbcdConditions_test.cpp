/*
 * Tests the ABCD condition logic without the window: ticking a group cell in a leg of a condition,
 * the legs-in-use count and the reachable counts it drives, forbidding counts, the cell looks, the
 * heading, and the distribution list with its Nej exclusions. Cell presses reach the code through
 * ClickedAbcdCode, so every toggle must come after setting it, and Tick does both. The checks show
 * AbcdConditionCells as [leg][group][condition], with the legs-in-use count at [0][0].
 * AbcdCountForbidden and AbcdCountUnreachable are indexed as [count][condition].
 */
#include "core/AbcdConditions.h"

#include <gtest/gtest.h>

#include <memory>

#include "conditions/AbcdDistributions.h"

using namespace trabol;

namespace {

std::unique_ptr<SystemData> Fresh() { return std::make_unique<SystemData>(); }

AbcdCellToggle Tick(SystemData& d, int position, int slot, int group, int leg) {
    // The code is the group followed by the leg in decimal: group 2, leg 3 gives 23.
    d.ClickedAbcdCode = 10 * group + leg;
    return ToggleAbcdConditionCell(d, position, slot);
}

std::vector<int> Unreachable(const SystemData& d, int c) {
    std::vector<int> counts;
    // A count is collected only when its flag is exactly 1.
    for (int k = 0; k <= 7; ++k)
        if (d.AbcdCountUnreachable[k][c] == 1) counts.push_back(k);
    return counts;
}

}  // namespace

TEST(AbcdConditionCells, LegsInUseDecideWhichCountsAreReachable) {
    auto d = Fresh();
    // Scroll position 3, slot 3: condition 5.
    const struct {
        int group, leg;
        flag value;
        int legsInUse;
        std::vector<int> changed;
        std::vector<int> unreachable;
    } steps[] = {
        {1, 2, 1, 1, {0, 1}, {2, 3, 4, 5, 6, 7}},  // first leg in use: 0 and 1 reachable
        {3, 2, 1, 1, {}, {2, 3, 4, 5, 6, 7}},      // second group in the same leg
        {2, 6, 1, 2, {2}, {3, 4, 5, 6, 7}},
        {4, 7, 1, 3, {3}, {4, 5, 6, 7}},
        {4, 7, 0, 2, {3}, {3, 4, 5, 6, 7}},
        {2, 6, 0, 1, {2}, {2, 3, 4, 5, 6, 7}},
        {1, 2, 0, 1, {}, {2, 3, 4, 5, 6, 7}},      // leg 2 still holds C
        {3, 2, 0, 0, {0, 1}, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    // Each step toggles one cell. With n legs in use, counts 0 to n are reachable, and
    // changedCounts lists only the counts whose reachability changed. A second group in a leg
    // already in use changes nothing. Removing one group while another still holds the leg keeps
    // the leg counted, and after the last removal every count is unreachable.
    for (const auto& s : steps) {
        AbcdCellToggle t = Tick(*d, 3, 3, s.group, s.leg);
        EXPECT_EQ(t.condition, 5);
        EXPECT_EQ(t.leg, s.leg);
        EXPECT_EQ(t.group, s.group);
        EXPECT_EQ(d->AbcdConditionCells[s.leg][s.group][5], s.value);
        EXPECT_EQ(d->AbcdConditionCells[0][0][5], s.legsInUse);
        EXPECT_EQ(t.changedCounts, s.changed) << s.group << "/" << s.leg;
        EXPECT_EQ(Unreachable(*d, 5), s.unreachable) << s.group << "/" << s.leg;
    }
    auto clean = Fresh();
    // Undoing every tick leaves the cells as in a fresh SystemData, the legs-in-use count
    // included.
    EXPECT_EQ(d->AbcdConditionCells, clean->AbcdConditionCells);
}

TEST(AbcdConditionCells, SlotsMapToConditionsOneToHundred) {
    const struct {
        int position, slot, condition;
    } cases[] = {{1, 1, 1}, {1, 4, 4}, {97, 1, 97}, {97, 4, 100}, {98, 4, 0}, {0, 1, 0}, {1, 0, 0}, {1, 5, 0}};
    // The condition is position + slot − 1 for slots 1 to 4. It is 0 when that sum passes 100 or
    // either input is out of range: 98 + 4 − 1 = 101 gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(AbcdSlotCondition(c.position, c.slot), c.condition) << c.position << "/" << c.slot;

    auto d = Fresh();
    EXPECT_EQ(Tick(*d, 97, 4, 2, 3).condition, 100);
    EXPECT_EQ(d->AbcdConditionCells[3][2][100], 1);
    const auto before = d->AbcdConditionCells;
    for (int code : {5, 18, 51, 10, 0}) {  // no group 0 or 5, no leg 0 or 8
        d->ClickedAbcdCode = code;
        // A bad code yields condition 0 and leaves the cells untouched.
        EXPECT_EQ(ToggleAbcdConditionCell(*d, 1, 1).condition, 0) << code;
    }
    EXPECT_EQ(Tick(*d, 98, 4, 1, 1).condition, 0);
    EXPECT_EQ(d->AbcdConditionCells, before);
}

TEST(AbcdConditionCounts, OnlyReachableCountsToggleAndForbiddenSurvivesLocking) {
    auto d = Fresh();
    d->ClickedAbcdCode = 0;
    // Condition 2 has no leg in use, so no count is reachable and the press is refused.
    EXPECT_FALSE(ToggleAbcdConditionCount(*d, 1, 2));  // condition 2 not in use
    EXPECT_EQ(d->AbcdCountForbidden[0][2], 0);

    Tick(*d, 1, 2, 1, 1);
    Tick(*d, 1, 2, 1, 2);
    d->ClickedAbcdCode = 2;
    // Two legs make count 2 reachable, and the press forbids it.
    EXPECT_TRUE(ToggleAbcdConditionCount(*d, 1, 2));
    EXPECT_EQ(d->AbcdCountForbidden[2][2], 1);
    EXPECT_EQ(AbcdCountCellLook(*d, 2, 2), kForbiddenLook);
    // Count 2 locks when the second leg goes, and is forbidden again when it returns.
    Tick(*d, 1, 2, 1, 2);
    EXPECT_EQ(AbcdCountCellLook(*d, 2, 2), kEmptyLook);
    d->ClickedAbcdCode = 2;
    // The unreachable count refuses the press but keeps its forbidden flag, which shows again as
    // soon as leg 7 brings back a second leg.
    EXPECT_FALSE(ToggleAbcdConditionCount(*d, 1, 2));
    EXPECT_EQ(d->AbcdCountForbidden[2][2], 1);
    Tick(*d, 1, 2, 4, 7);
    EXPECT_EQ(AbcdCountCellLook(*d, 2, 2), kForbiddenLook);
    d->ClickedAbcdCode = 2;
    EXPECT_TRUE(ToggleAbcdConditionCount(*d, 1, 2));
    EXPECT_EQ(AbcdCountCellLook(*d, 2, 2), kAllowedLook);
    d->ClickedAbcdCode = 8;
    // Code 8 lies beyond counts 0 to 7 and is refused.
    EXPECT_FALSE(ToggleAbcdConditionCount(*d, 1, 2));
}

TEST(AbcdConditionLooks, OnlyExactValuesCount) {
    auto d = Fresh();
    d->AbcdConditionCells[3][2][9] = 1;
    d->AbcdConditionCells[4][1][9] = 2;
    // A group cell looks ticked only when its value is exactly 1, so 2 looks empty.
    EXPECT_EQ(AbcdGroupCellLook(*d, 3, 2, 9), (CellLook{clYellow, clBlack}));
    EXPECT_EQ(AbcdGroupCellLook(*d, 4, 1, 9), kEmptyLook);
    EXPECT_EQ(AbcdGroupCellLook(*d, 1, 1, 9), kEmptyLook);
    d->AbcdCountUnreachable[4][9] = 2;  // not exactly 1: possible
    d->AbcdCountForbidden[4][9] = 3;    // not 0: forbidden
    EXPECT_EQ(AbcdCountCellLook(*d, 4, 9), kForbiddenLook);
    d->AbcdCountForbidden[4][9] = 0;
    EXPECT_EQ(AbcdCountCellLook(*d, 4, 9), kAllowedLook);
}

TEST(AbcdConditionCount, HeadingFollowsConditionsInUse) {
    auto d = Fresh();
    // Recount returns true only when the number of conditions in use changes.
    EXPECT_FALSE(RecountActiveAbcdConditions(*d));
    Tick(*d, 1, 1, 1, 1);
    Tick(*d, 97, 4, 1, 1);
    EXPECT_TRUE(RecountActiveAbcdConditions(*d));
    EXPECT_EQ(d->ActiveAbcdConditionCount, 2);
    EXPECT_EQ(AbcdHeading(d->ActiveAbcdConditionCount), "Ehdot, 2 kpl");
    Tick(*d, 1, 1, 2, 1);  // a second group in a used leg
    EXPECT_FALSE(RecountActiveAbcdConditions(*d));
    // Unticking condition 100's only cell drops the count to 1.
    Tick(*d, 97, 4, 1, 1);
    EXPECT_TRUE(RecountActiveAbcdConditions(*d));
    EXPECT_EQ(AbcdHeading(d->ActiveAbcdConditionCount), "Ehdot, 1 kpl");

    d->AbcdCountForbidden[0][1] = 1;
    // Clearing resets the cells, the forbidden and unreachable flags and the count, even a
    // forbidden flag on a condition not in use.
    ClearAbcdConditionTables(*d);
    auto clean = Fresh();
    EXPECT_EQ(d->AbcdConditionCells, clean->AbcdConditionCells);
    EXPECT_EQ(d->AbcdCountForbidden, clean->AbcdCountForbidden);
    EXPECT_EQ(d->AbcdCountUnreachable, clean->AbcdCountUnreachable);
    EXPECT_EQ(d->ActiveAbcdConditionCount, 0);
}

TEST(AbcdDistributionList, NothingListedWithoutRowCounts) {
    auto d = Fresh();
    FillAbcdDistributionTexts(*d);
    // Without row counts nothing is listed, so every toggle and exclude does nothing and the Nej
    // flags match a fresh table.
    EXPECT_TRUE(BuildAbcdListRows(*d).empty());
    EXPECT_FALSE(ToggleListedDistribution(*d, 1).toggled);
    EXPECT_FALSE(ToggleListedDistribution(*d, 0).toggled);
    EXPECT_TRUE(ExcludeListedDistributionRows(*d).empty());
    auto clean = Fresh();
    FillAbcdDistributionTexts(*clean);
    EXPECT_EQ(d->AbcdNejFlags, clean->AbcdNejFlags);
    EXPECT_EQ(d->AbcdNejCount, 0);
}

TEST(AbcdDistributionList, ListedRowsToggleAndExclude) {
    auto d = Fresh();
    FillAbcdDistributionTexts(*d);
    d->AbcdDistributionRows[2] = 7;
    d->AbcdDistributionRows[120] = 123456789;
    d->AbcdDistributionRows[5] = 40;
    d->AbcdNejFlags[5] = 1;
    d->AbcdNejCount = 1;
    // Only distributions with a row count are listed, in index order. Row counts are right-aligned
    // in nine characters, and the kept column shows " 100 %" or "  Nej ".
    std::vector<AbcdListRow> rows = BuildAbcdListRows(*d);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].distribution, " 6  1  0  0");
    EXPECT_EQ(rows[0].rows, "        7");
    EXPECT_EQ(rows[0].kept, " 100 %");
    EXPECT_EQ(rows[1].distribution, " 5  2  0  0");
    EXPECT_EQ(rows[1].kept, "  Nej ");
    EXPECT_EQ(rows[2].rows, "123456789");
    // AbcdListRowMap maps a 1-based list row to its distribution, with 0 past the last row.
    EXPECT_EQ(d->AbcdListRowMap[1], 2);
    EXPECT_EQ(d->AbcdListRowMap[3], 120);
    EXPECT_EQ(d->AbcdListRowMap[4], 0);

    // List row 2 is distribution 5, so the toggle lifts its Nej and the count drops to 0.
    AbcdRowToggle t = ToggleListedDistribution(*d, 2);
    EXPECT_TRUE(t.toggled);
    EXPECT_FALSE(t.textBroken);
    EXPECT_EQ(t.kept, " 100 %");
    EXPECT_EQ(d->AbcdNejFlags[5], 0);
    EXPECT_EQ(d->AbcdNejCount, 0);

    // Exclude returns only the list rows it newly flagged, so a second call returns none.
    EXPECT_EQ(ExcludeListedDistributionRows(*d), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(d->AbcdNejCount, 3);
    EXPECT_TRUE(ExcludeListedDistributionRows(*d).empty());

    // The altered text no longer matches distribution 2.
    d->AbcdDistributionTexts[2] = " 6  1  0  1";
    t = ToggleListedDistribution(*d, 1);
    EXPECT_TRUE(t.textBroken);  // reported, and the toggle goes on
    EXPECT_EQ(d->AbcdNejFlags[2], 0);
    EXPECT_EQ(d->AbcdNejCount, 2);

    // ClearNejFlags zeroes every flag and the count.
    ClearNejFlags(*d);
    EXPECT_EQ(d->AbcdNejCount, 0);
    for (int i = 1; i <= kDistributions; ++i) EXPECT_EQ(d->AbcdNejFlags[i], 0);
}
