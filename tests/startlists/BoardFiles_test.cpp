/*
 * Tests the board's file and marking helpers: how the column settings and points files are read,
 * what clearing the start lists empties and keeps, and which horses a press-and-drag over the mark
 * squares changes. The rectangle tests share one fake board. It records the press that
 * MarkRectangle reads, answers which slots show a horse, and applies each toggle to the group row
 * so that later checks see the result.
 */
#include "startlists/BoardFiles.h"

#include <gtest/gtest.h>

#include <memory>

#include "startlists/BoardMarking.h"
#include "startlists/BoardOrder.h"

using namespace trabol;

// Each line is compared as a whole, so case ("odds") and a trailing space ("Streck ") both give
// false. A file that ends early leaves every later setting unset rather than false.
TEST(BoardColumnSettings, LinesAreComparedWholeAndStopWhereTheFileEnds) {
    using S = BoardColumnSettings;
    const struct {
        std::vector<std::string> lines;
        std::optional<bool> odds, streck, str100, startnr;
    } cases[] = {
        {{"Visaejrank", "Odds", "Streck", "Str100", "Startnr"}, true, true, true, true},
        {{"x", "odds", "Streck ", "", "Startnr"}, false, false, false, true},
        {{"Visaejrank", "Odds"}, true, std::nullopt, std::nullopt, std::nullopt},
        {{}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const S s = ParseBoardColumnSettings(c.lines);
        EXPECT_EQ(s.odds, c.odds);
        EXPECT_EQ(s.streck, c.streck);
        EXPECT_EQ(s.str100, c.str100);
        EXPECT_EQ(s.startnr, c.startnr);
    }
}

namespace {
std::vector<std::string> PointsFile() {
    std::vector<std::string> lines(121, "0");
    for (int i = 112; i < 120; ++i) lines[std::size_t(i)] = "not read";
    lines[4] = "7";     // leg 1, horse 5
    lines[16] = "-2";   // leg 2, horse 1
    lines[111] = "300";  // leg 7, horse 16
    lines[120] = "Oma pisteet";
    return lines;
}
}  // namespace

TEST(BoardPointsFile, PointsByLegAndStartNumber) {
    BoardPoints p;
    std::string error;
    ASSERT_TRUE(ParseBoardPoints(PointsFile(), p, error)) << error;
    EXPECT_EQ(p.points[1][5], 7);
    EXPECT_EQ(p.points[2][1], -2);
    EXPECT_EQ(p.points[7][16], 300);
    EXPECT_EQ(p.points[1][4], 0);
    EXPECT_EQ(p.comment, "Oma pisteet");
}

// Index 33 is leg 3, horse 2. A refusal also leaves the points already in the target unchanged
// (the 9 at leg 3, horse 3).
TEST(BoardPointsFile, ShortOrNonNumericFilesAreRefused) {
    std::vector<std::string> shortFile = PointsFile();
    shortFile.pop_back();
    std::vector<std::string> word = PointsFile();
    word[33] = "x";
    for (const auto& lines : {shortFile, word}) {
        BoardPoints p;
        p.points[3][3] = 9;
        std::string error;
        EXPECT_FALSE(ParseBoardPoints(lines, p, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(p.points[3][3], 9);
    }
}

// Index 20 is reported as the one-based "Rivi 21". Only the first 40 characters of the 10 MiB line
// appear in the message.
TEST(BoardPointsFile, ARefusalQuotesAtMostFortyCharactersOfTheLine) {
    std::vector<std::string> lines = PointsFile();
    lines[20] = std::string(10 * 1024 * 1024, '9') + "x";
    BoardPoints p;
    std::string error;
    EXPECT_FALSE(ParseBoardPoints(lines, p, error));
    EXPECT_EQ(error, "Rivi 21: '" + std::string(40, '9') + "' ei ole kokonaisluku.");
}

// Start numbers 3 and 16 get identical data, so any difference after clearing comes from
// ClearStartLists treating 16 differently. Cleared odds text reads "0", not empty.
TEST(BoardClearing, EmptiesTheImportedListsAndKeepsTheRest) {
    auto d = std::make_unique<SystemTables>();
    for (int h : {3, 16}) {
        d->HorsePresent[2][h] = 1;
        d->HorseLabels[2][h] = " 3 Star";
        d->DriverNames[2][h] = "Ajaja";
        d->OddsTexts[2][h] = "45";
        d->OddsTextCopies[2][h] = "45";
        d->HorseOdds[2][h] = 45;
        d->PercentTexts[2][h] = " 12";
        d->LegPercentages[2][h] = 12;
        d->HorseScratched[2][h] = 1;
        d->HorsePoints[2][h] = 4;
        d->HorseExtraTexts[2][h] = "x";
    }
    d->Marks[2][0][3] = 2;
    d->LegHeadings[2] = "Lähtö 2";
    d->RaceInfoLines[2][1] = "2140 m";
    d->StartListsExist = d->AllLegsHavePercentages = d->StartListEverImported = 1;
    d->TrackName = "Vermo";
    d->OwnOrder[2][1] = 5;
    ClearStartLists(*d);

    EXPECT_EQ(d->HorsePresent[2][3], 0);
    EXPECT_EQ(d->HorseLabels[2][3], "");
    EXPECT_EQ(d->DriverNames[2][3], "");
    EXPECT_EQ(d->OddsTexts[2][3], "0");
    EXPECT_EQ(d->OddsTextCopies[2][3], "");
    EXPECT_EQ(d->HorseOdds[2][3], 0);
    EXPECT_EQ(d->PercentTexts[2][3], "");
    EXPECT_EQ(d->LegPercentages[2][3], 0);
    EXPECT_EQ(d->HorseScratched[2][3], 0);
    EXPECT_EQ(d->LegHeadings[2], "");
    EXPECT_EQ(d->StartListsExist, 0);
    EXPECT_EQ(d->AllLegsHavePercentages, 0);
    EXPECT_EQ(d->TrackName, "");
    // Start number 16 only counts as absent; points, marks and the rest stay.
    EXPECT_EQ(d->HorsePresent[2][16], 0);
    EXPECT_EQ(d->HorseLabels[2][16], " 3 Star");
    EXPECT_EQ(d->LegPercentages[2][16], 12);
    EXPECT_EQ(d->HorsePoints[2][3], 4);
    EXPECT_EQ(d->HorseExtraTexts[2][3], "x");
    EXPECT_EQ(d->Marks[2][0][3], 2);
    EXPECT_EQ(d->RaceInfoLines[2][1], "2140 m");
    EXPECT_EQ(d->StartListEverImported, 1);
    EXPECT_EQ(d->OwnOrder[2][1], 5);
}

// ---- Rectangle marking ----------------------------------------------------------------

namespace {

// Own order is the identity and every slot shows a horse, unless a test changes either.
struct RectangleBoard {
    std::unique_ptr<SystemTables> d = std::make_unique<SystemTables>();
    std::array<std::array<bool, 17>, 8> shown{};
    std::vector<std::pair<int, int>> toggles;   // (leg, code)
    RectangleBoard() {
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int s = 0; s <= kHorses; ++s) {
                d->OwnOrder[leg][s] = s;
                shown[std::size_t(leg)][std::size_t(s)] = true;
            }
    }
    // A press on square `group` of horse `h` (own order: slot h) that the
    // press left in group `after`, released at (x, y) relative to the square.
    RectangleOutcome Release(int leg, int group, int h, int after, int x, int y) {
        // The mark the press itself left, so the walk can tell the pressed horse's state.
        d->Marks[std::size_t(leg)][0][std::size_t(h)] = byte(after);
        // Mark codes are group*100 + start number, e.g. group 2 and horse 4 give 204.
        d->ClickedMarkCode = group * 100 + h;
        d->MarkPressLeg = leg;
        d->MarkPressGroup = group;
        d->MarkReleaseX = x;
        d->MarkReleaseY = y;
        MarkRectangleInput in;
        // Columns start at x = 8 and stand 127 apart, one per leg.
        in.pressedPanelLeft = 8 + 127 * (leg - 1);
        in.pressedPanelTop = SlotTop(h);
        for (int l = 1; l <= kLegs; ++l) in.columnLeft[std::size_t(l)] = 8 + 127 * (l - 1);
        return MarkRectangle(
            *d, in, [this](int l, int s) { return shown[std::size_t(l)][std::size_t(s)]; },
            [this](int l) {
                // Records (leg, code) in call order, so the tests also check the walk's order: leg
                // by leg, slot by slot.
                toggles.emplace_back(l, d->ClickedMarkCode);
                // The toggle's effect on the group row.
                const int g = d->ClickedMarkCode / 100, v = d->ClickedMarkCode % 100;
                byte& m = d->Marks[std::size_t(l)][0][std::size_t(v)];
                // Like the real toggle, this clears a mark already in the group and sets it
                // otherwise, which moves a horse out of another group.
                m = m == g ? 0 : byte(g);
            });
    }
};

}  // namespace

TEST(BoardMarkRectangle, APlainClickChangesOnlyThePressedHorse) {
    RectangleBoard b;
    // Square B of horse 4 stands at 63..72 across, 15..24 down in its panel.
    EXPECT_EQ(b.Release(2, 2, 4, 2, 5, 5), RectangleOutcome::PlainClick);
    EXPECT_TRUE(b.toggles.empty());
}

// Leg 2 slot 2 is the pressed square, and 2*127 and 2*29 move the release to leg 4 slot 4.
// Expected: leg 2 slots 3 and 4; leg 3 slot 2 only (slot 3 is already in group 2, slot 4 is
// empty); leg 4 slots 2, 3 (horse 9 by own order) and 4. The pressed horse is never toggled again.
TEST(BoardMarkRectangle, MarksEveryShownHorseInTheRectangle) {
    RectangleBoard b;
    b.d->Marks[3][0][3] = 2;   // already in the group: stays
    b.d->Marks[4][0][4] = 3;   // another group: moves
    b.shown[3][4] = false;     // no horse there
    b.d->OwnOrder[4][3] = 9;   // the own order decides which horse a slot holds
    // Pressed A (group 2 of leg 2 horse 2 after the press), released over leg 4 slot 4.
    const int x = 2 * 127 + 40, y = 2 * 29 + 5;
    ASSERT_EQ(b.Release(2, 2, 2, 2, x, y), RectangleOutcome::Done);
    const std::vector<std::pair<int, int>> expected = {
        {2, 203}, {2, 204}, {3, 202}, {4, 202}, {4, 209}, {4, 204}};
    EXPECT_EQ(b.toggles, expected);
}

// Pressed horse 8 was cleared (after = 0), so the drag clears group 1. Horse 6 is unmarked, and
// horse 7 is moved from group 4 into group 1.
TEST(BoardMarkRectangle, AClearingPressClearsOrMovesTheMarkedHorses) {
    RectangleBoard b;
    b.d->Marks[5][0][6] = 1;   // the pressed group: cleared
    b.d->Marks[5][0][7] = 4;   // another group: moves into it
    // Pressed A on horse 8, which the press cleared; released up over slot 6.
    ASSERT_EQ(b.Release(5, 1, 8, 0, 5, -2 * 29), RectangleOutcome::Done);
    const std::vector<std::pair<int, int>> expected = {{5, 106}, {5, 107}};
    EXPECT_EQ(b.toggles, expected);
    EXPECT_EQ(b.d->Marks[5][0][6], 0);
    EXPECT_EQ(b.d->Marks[5][0][7], 1);
}

// Each release is clamped to the far column and slot, so only the pressed slot row of the other
// six legs changes. The pressed horse itself is left out.
TEST(BoardMarkRectangle, ReleasesOutsideTheBoardClampToItsEdges) {
    RectangleBoard b;
    ASSERT_EQ(b.Release(1, 3, 16, 3, 2000, 2000), RectangleOutcome::Done);
    EXPECT_EQ(b.toggles.size(), 6u);   // slot 16 of legs 2..7
    b.toggles.clear();
    ASSERT_EQ(b.Release(7, 3, 1, 3, -2000, -2000), RectangleOutcome::Done);
    EXPECT_EQ(b.toggles.size(), 6u);                // slot 1 of legs 1..6
}

// No slot's top is at 30. The toggle callback fails the test if the walk reaches it.
TEST(BoardMarkRectangle, APanelOutsideEverySlotStopsTheWalk) {
    RectangleBoard b;
    b.d->ClickedMarkCode = 105;
    b.d->MarkPressLeg = 1;
    b.d->MarkPressGroup = 1;
    MarkRectangleInput in;
    in.pressedPanelTop = 30;
    EXPECT_EQ(MarkRectangle(*b.d, in, [](int, int) { return true; }, [](int) { FAIL(); }),
              RectangleOutcome::NoStartSlot);
}
