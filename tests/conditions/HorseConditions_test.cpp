/*
 * Unit tests for horse conditions, where condition c ticks cells
 * HorseConditionCells[leg][horse][c]. UpdateConditionCounts turns the number of ticked legs into
 * whether c is in use and which hit counts 0..7 are out of reach. HorseHitCountState and
 * HorseConditionRejects then combine those flags with the forbidden counts and the active flag.
 * Toggle, paste and clear leave the counts to the caller, so the tests recount after them.
 * ResetAllHorseConditions and DropUnmarkedHorseCells leave the counts current by themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "conditions/HorseConditions.h"

using namespace trabol;

namespace {

class HorseConditionsTest : public ::testing::Test {
protected:
    std::unique_ptr<SystemData> d = std::make_unique<SystemData>();

    // Ticks one cell and recounts at once, as any caller must after editing cells; the index order
    // is [leg][horse][condition].
    void Tick(int c, int leg, int horse) {
        d->HorseConditionCells[leg][horse][c] = 1;
        UpdateConditionCounts(*d, c);
    }
    // Collects the out-of-reach flags of condition c for hit counts 0 to 7, so a whole row of
    // flags is compared in one assertion; HorseCountUnreachable is indexed [count][condition].
    std::array<int, 8> Unreachable(int c) const {
        std::array<int, 8> u{};
        for (int k = 0; k <= 7; ++k) u[std::size_t(k)] = d->HorseCountUnreachable[k][c];
        return u;
    }
};

// A row with horse `h` in every leg, except the legs listed with others.
std::array<int, 8> Row(int h, std::initializer_list<std::pair<int, int>> others = {}) {
    std::array<int, 8> row{};
    row.fill(h);
    // Each pair overrides one entry, e.g. Row(1, {{6, 8}}) gives horse 1 everywhere except horse 8
    // at index 6.
    for (auto [leg, horse] : others) row[std::size_t(leg)] = horse;
    return row;
}

}  // namespace

// Ticks in legs 2 and 5 give a leg count of 2, since two horses in leg 5 still count as one leg.
// So a row can hit at most 2 legs: counts 0 to 2 stay reachable and 3 to 7 are flagged.
TEST_F(HorseConditionsTest, LegCountDecidesInUseAndReachableCounts) {
    d->HorseConditionCells[2][4][7] = 1;
    d->HorseConditionCells[5][9][7] = 1;
    d->HorseConditionCells[5][10][7] = 1;
    // The return value says whether any derived value changed, so a caller can tell when a redraw
    // or recount is needed.
    EXPECT_TRUE(UpdateConditionCounts(*d, 7));
    EXPECT_FALSE(UpdateConditionCounts(*d, 7));  // no change the second time
    EXPECT_EQ(d->HorseCondInUse[7], 1);
    EXPECT_EQ(d->HorseCondUsedCount, 1);
    EXPECT_EQ(Unreachable(7), (std::array<int, 8>{0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(HorseHitCountState(*d, 7, 2), HitCountState::Allowed);
    EXPECT_EQ(HorseHitCountState(*d, 7, 3), HitCountState::Unreachable);

    // Forbid count 0, then untick everything: the flag stays but no row is hit.
    d->HorseCountForbidden[0][7] = 1;
    d->HorseCondActive[7] = 1;
    d->HorseConditionCells[2][4][7] = 0;
    d->HorseConditionCells[5][9][7] = 0;
    d->HorseConditionCells[5][10][7] = 0;
    // With no ticked legs the condition leaves use and even count 0 is flagged unreachable. The
    // forbidden flag on count 0 therefore rejects nothing, not even a row that hits no ticked
    // horse.
    EXPECT_TRUE(UpdateConditionCounts(*d, 7));
    EXPECT_EQ(d->HorseCondInUse[7], 0);
    EXPECT_EQ(d->HorseCondUsedCount, 0);
    EXPECT_EQ(Unreachable(7), (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(d->HorseCountForbidden[0][7], 1);
    EXPECT_FALSE(HorseConditionRejects(*d, 7, Row(1).data()));
}

// Dropping to two ticked legs keeps the forbidden flag on count 3 but reports it as Unreachable.
// Ticking a third leg (leg 4) makes it Forbidden again.
TEST_F(HorseConditionsTest, ForbiddenCountOutOfReachKeepsItsFlag) {
    Tick(3, 1, 1);
    Tick(3, 2, 1);
    Tick(3, 3, 1);
    d->HorseCountForbidden[3][3] = 1;
    d->HorseConditionCells[3][1][3] = 0;
    UpdateConditionCounts(*d, 3);
    EXPECT_EQ(HorseHitCountState(*d, 3, 3), HitCountState::Unreachable);
    EXPECT_EQ(d->HorseCountForbidden[3][3], 1);
    Tick(3, 4, 2);
    EXPECT_EQ(HorseHitCountState(*d, 3, 3), HitCountState::Forbidden);
}

// A left-side click writes condition `position` and a right-side click writes `position + 1`, so
// the left code lands in [3][16][99] and the right code in [7][1][100]. A code built for one side
// is refused by the other.
TEST_F(HorseConditionsTest, ToggleWorksOnlyOnItsOwnSide) {
    const int position = 99;
    d->HorseCondClickedCode = HorseCellCode(kLeftSide, 3, 16);
    EXPECT_FALSE(ToggleHorseConditionCell(*d, position, kRightSide));
    EXPECT_EQ(d->HorseConditionCells[3][16][100], 0);
    EXPECT_TRUE(ToggleHorseConditionCell(*d, position, kLeftSide));
    EXPECT_EQ(d->HorseConditionCells[3][16][99], 1);
    EXPECT_EQ(d->HorseCondInUse[99], 0);  // counts are the caller's
    EXPECT_TRUE(ToggleHorseConditionCell(*d, position, kLeftSide));
    EXPECT_EQ(d->HorseConditionCells[3][16][99], 0);

    d->HorseCondClickedCode = HorseCellCode(kRightSide, 7, 1);
    EXPECT_TRUE(ToggleHorseConditionCell(*d, position, kRightSide));
    EXPECT_EQ(d->HorseConditionCells[7][1][100], 1);
    // None of these clicked codes is accepted on either side, and a refused click toggles nothing.
    for (int bad : {0, 1100, 1817, 2117, 3101, 1700}) {
        d->HorseCondClickedCode = bad;
        EXPECT_FALSE(ToggleHorseConditionCell(*d, 1, kLeftSide)) << bad;
        EXPECT_FALSE(ToggleHorseConditionCell(*d, 1, kRightSide)) << bad;
    }
}

// Condition 5 ticks horse 3 in leg 1 and horse 8 in leg 6. With count 0 forbidden, an active
// condition rejects a row only when it hits neither cell. Row(8, {{6, 1}}) has horse 8 in every
// leg but leg 6, so it hits zero ticked cells and is rejected.
TEST_F(HorseConditionsTest, ForbiddenCountZeroRemovesRowsWithoutTheTickedHorses) {
    Tick(5, 1, 3);
    Tick(5, 6, 8);
    d->HorseCountForbidden[0][5] = 1;
    const struct {
        std::array<int, 8> row;
        bool active;
        bool rejected;
    } cases[] = {
        {Row(1), true, true},
        {Row(1, {{1, 3}}), true, false},
        {Row(1, {{6, 8}}), true, false},
        {Row(1, {{1, 3}, {6, 8}}), true, false},
        {Row(8, {{6, 1}}), true, true},  // horse 8 counts only in leg 6
        {Row(1), false, false},          // inactive: rejects nothing
    };
    for (const auto& c : cases) {
        // The active flag is set per case, so the same ticks and forbidden flag are checked with
        // and without it.
        d->HorseCondActive[5] = c.active ? 1 : 0;
        EXPECT_EQ(HorseConditionRejects(*d, 5, c.row.data()), c.rejected);
    }
}

// The call both returns the number of set active flags and stores it in HorseCondActiveCount.
TEST_F(HorseConditionsTest, CountActiveConditions) {
    EXPECT_EQ(CountActiveConditions(*d), 0);
    d->HorseCondActive.fill(1);
    EXPECT_EQ(CountActiveConditions(*d), 100);
    EXPECT_EQ(d->HorseCondActiveCount, 100);
}

// Reset clears cells, forbidden flags and comments and recomputes the derived state, but keeps the
// active flags and the clipboard.
TEST_F(HorseConditionsTest, ResetAllLeavesEveryConditionInert) {
    Tick(1, 1, 1);
    Tick(1, 2, 2);
    Tick(60, 7, 16);
    d->HorseCountForbidden[0][1] = 1;
    d->HorseCondActive[1] = 1;
    d->HorseCondComment[60] = "x";
    CopyHorseCondition(*d, 1, "copied");
    ResetAllHorseConditions(*d);
    EXPECT_EQ(d->HorseCondUsedCount, 0);
    for (int c : {1, 60}) {
        EXPECT_EQ(d->HorseCondInUse[c], 0);
        EXPECT_EQ(ConditionLegCount(*d, c), 0);
        EXPECT_TRUE(d->HorseCondComment[c].empty());
        for (int k = 0; k <= 7; ++k) {
            EXPECT_EQ(d->HorseCountForbidden[k][c], 0);
            // Out of reach, so a later toggle cannot forbid count 0 of an
            // empty condition and empty every reduced system.
            EXPECT_EQ(HorseHitCountState(*d, c, k), HitCountState::Unreachable);
        }
    }
    EXPECT_EQ(d->HorseCondActive[1], 1);
    EXPECT_EQ(d->HorseCondClipboardValid, 1);
}

// Only horses set in Marks[leg][0][horse] keep their ticks. Condition 10 keeps one leg, so counts
// 2 to 7 become unreachable. Condition 11 loses its only tick and leaves use, keeping its active
// flag, forbidden flag and comment. The call recounts by itself.
TEST_F(HorseConditionsTest, ActivationDropsUnmarkedHorses) {
    d->Marks[2][0][4] = 1;  // only leg 2 horse 4 is marked
    Tick(10, 2, 4);
    Tick(10, 3, 5);
    Tick(11, 3, 5);
    d->HorseCondActive[11] = 1;
    d->HorseCountForbidden[1][11] = 1;
    d->HorseCondComment[11] = "keep";
    DropUnmarkedHorseCells(*d);
    EXPECT_EQ(d->HorseConditionCells[2][4][10], 1);
    EXPECT_EQ(d->HorseConditionCells[3][5][10], 0);
    EXPECT_EQ(d->HorseCondInUse[10], 1);
    EXPECT_EQ(d->HorseCondInUse[11], 0);
    EXPECT_EQ(d->HorseCondUsedCount, 1);
    EXPECT_EQ(Unreachable(10), (std::array<int, 8>{0, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(d->HorseCondActive[11], 1);
    EXPECT_EQ(d->HorseCountForbidden[1][11], 1);
    EXPECT_EQ(d->HorseCondComment[11], "keep");
}

// Paste fails until something is copied. The clipboard holds the whole 45-character comment, but
// the pasted one is cut to 40. Cells and forbidden flags are copied; the active flag is not.
TEST_F(HorseConditionsTest, CopyPasteAndClear) {
    EXPECT_FALSE(PasteHorseCondition(*d, 2));
    Tick(1, 4, 4);
    d->HorseCountForbidden[1][1] = 1;
    d->HorseCondActive[1] = 1;
    const std::string longComment(45, 'k');
    CopyHorseCondition(*d, 1, longComment);
    EXPECT_EQ(d->HorseCondClipboardComment, longComment);
    ASSERT_TRUE(PasteHorseCondition(*d, 50));
    // Paste leaves the counts to the caller; after this recount conditions 1 and 50 are both in
    // use.
    UpdateConditionCounts(*d, 50);
    EXPECT_EQ(d->HorseConditionCells[4][4][50], 1);
    EXPECT_EQ(d->HorseCountForbidden[1][50], 1);
    EXPECT_EQ(d->HorseCondComment[50], std::string(40, 'k'));
    EXPECT_EQ(d->HorseCondActive[50], 0);
    EXPECT_EQ(d->HorseCondUsedCount, 2);
    EXPECT_TRUE(PasteHorseCondition(*d, 51));  // the copy stays valid

    // Clear empties cells and forbidden flags but keeps the active flag; after the recount only
    // condition 50 is in use.
    ClearHorseCondition(*d, 1);
    UpdateConditionCounts(*d, 1);
    EXPECT_EQ(ConditionLegCount(*d, 1), 0);
    EXPECT_EQ(d->HorseCountForbidden[1][1], 0);
    EXPECT_EQ(Unreachable(1), (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(d->HorseCondActive[1], 1);
    EXPECT_EQ(d->HorseCondUsedCount, 1);
}

// Characters the Windows character set holds are kept and others become '?'. The cut counts
// characters, not bytes: 38 'a' plus three umlauts keeps 40 characters.
TEST(HorseConditionComment, StoredInTheWindowsCharacterSetAndCut) {
    EXPECT_EQ(StoredConditionComment("Ravit ÅÄÖ €"), "Ravit ÅÄÖ €");
    EXPECT_EQ(StoredConditionComment("Zürich → Åbo"), "Zürich ? Åbo");
    EXPECT_EQ(StoredConditionComment(std::string(38, 'a') + "äöü"), std::string(38, 'a') + "äö");
}
