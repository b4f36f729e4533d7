/*
 * Unit tests, run without windows, for the rules that turn SystemData tables into what the graph,
 * start list and popup windows show. GraphRow describes one horse and LegGraph a whole leg of
 * bars, each with widths, text positions and texts; BarWidth clamps pixel widths for both.
 * StartListLayout places columns for the three switches, the cell functions format single values,
 * and the popup helpers map panel positions to slots.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/SystemData.h"
#include "startlists/BoardOrder.h"
#include "views/ViewRules.h"

using namespace trabol;

namespace {

// Heap-allocated so each test gets its own default tables.
std::unique_ptr<SystemData> Fresh() { return std::make_unique<SystemData>(); }

}  // namespace

TEST(GraphRow, FollowsTheStartListTablesOfOneHorse) {
    auto d = Fresh();
    // Before any import: blank, hidden, 81 wide, the start text "  0".
    GraphRowLook blank = GraphRow(*d, 4, 9);
    EXPECT_FALSE(blank.present);
    // A present horse's name column is 53 pixels instead of the blank 81.
    EXPECT_EQ(blank.nameWidth, 81);
    EXPECT_EQ(blank.name, "");
    EXPECT_EQ(blank.barWidth, 0);
    EXPECT_EQ(blank.percentOffset, 3);
    EXPECT_EQ(blank.percentText, "  0 %");

    d->HorsePresent[3][1] = 5;   // any non-zero value is present
    d->HorseExtraTexts[3][1] = "12";
    d->HorseScratched[3][1] = 1;
    d->HorseLabels[3][1] = " 1 Apollo";
    d->LegPercentages[3][1] = 25;
    d->PercentTexts[3][1] = " 25";
    // The row bar is 1 pixel per point: 25 % gives width 25, the percent text starts 3 further at
    // 28, and it is the percentage text plus " %".
    GraphRowLook r = GraphRow(*d, 3, 1);
    EXPECT_TRUE(r.present);
    EXPECT_EQ(r.nameWidth, 53);
    EXPECT_EQ(r.extra, "12");
    EXPECT_TRUE(r.scratched);
    EXPECT_EQ(r.name, " 1 Apollo");
    EXPECT_EQ(r.barWidth, 25);
    EXPECT_EQ(r.percentOffset, 28);
    EXPECT_EQ(r.percentText, " 25 %");

    d->HorseScratched[3][1] = 2;   // only exactly 1 is scratched
    d->LegPercentages[3][1] = 140; // no upper bound
    r = GraphRow(*d, 3, 1);
    EXPECT_FALSE(r.scratched);
    EXPECT_EQ(r.barWidth, 140);
    EXPECT_EQ(r.percentOffset, 143);
}

TEST(Bars, HugePercentagesGiveBoundedWidths) {
    struct Case {
        std::int64_t percent;
        int perPoint, width;
    } cases[] = {
        {25, 1, 25}, {140, 2, 280}, {-7, 2, -14}, {0, 2, 0},
        {2147483647, 1, kBarWidthLimit}, {2147483647, 2, kBarWidthLimit},
        {-2147483647 - 1, 2, -kBarWidthLimit}, {kBarWidthLimit / 2 + 1, 2, kBarWidthLimit},
    };
    // Width is percent × perPoint worked in 64 bits and clamped to ±kBarWidthLimit, so the int32
    // extremes cannot overflow; kBarWidthLimit / 2 + 1 at 2 per point exceeds the limit by at
    // least one.
    for (const Case& c : cases) EXPECT_EQ(BarWidth(c.percent, c.perPoint), c.width) << c.percent;

    auto d = Fresh();
    d->PercentagesExist = 1;
    d->HorsePresent[2][4] = 1;
    d->LegPercentages[2][4] = 2147483647;
    // The clamp carries into both views, each with its own text gap: 3 after the row bar, 10 after
    // the leg bar.
    const GraphRowLook r = GraphRow(*d, 2, 4);
    EXPECT_EQ(r.barWidth, kBarWidthLimit);
    EXPECT_EQ(r.percentOffset, kBarWidthLimit + 3);
    const LegBar bar = LegGraph(*d, 2).rows[4].bars[0];
    EXPECT_EQ(bar.width, kBarWidthLimit);
    EXPECT_EQ(bar.textLeft, kLegBarLeft + kBarWidthLimit + 10);
}

TEST(LegGraph, EachSectionNeedsItsFlagAndAPresentHorse) {
    auto d = Fresh();
    for (int h : {1, 2, 3}) {
        d->LegPercentages[5][h] = 10 * h;
        d->PercentTexts[5][h] = " " + std::to_string(10 * h);
        d->SystemPercent[5][h] = 5 * h;
        d->BuiltRowPercent[5][h] = byte(4 * h);
    }
    d->HorsePresent[5][1] = 1;
    d->HorsePresent[5][2] = 1;
    d->LegPercentages[5][2] = 0;   // present, 0 %: no bar, no text, text moved to 151
    d->SystemPercent[5][2] = 0;
    d->BuiltRowPercent[5][2] = 0;
    // Horse 3 is absent: nothing drawn whatever the tables hold.

    LegGraphLook g = LegGraph(*d, 5);
    // Without the three flags nothing of a present horse is drawn.
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(g.rows[1].bars[s].drawn) << s;

    d->PercentagesExist = 1;
    d->SystemPercentValid = 1;
    d->ReducedSystemExists = 1;
    g = LegGraph(*d, 5);
    // Sections are 2 pixels per point, text 10 past the bar end from a left edge of 141: horse 1's
    // 10 % gives width 20 and text at 171. Only section 0 uses the padded percentage text. Zero
    // gives no width or text, with the text at 151. Absent horse 3 is drawn empty, yet its text
    // position follows the table: 30 % puts it at 151 + 60 = 211.
    const struct {
        int horse, section, width, textLeft;
        const char* text;
    } cases[] = {
        {1, 0, 20, 171, " 10 %"}, {1, 1, 10, 161, "5 %"},  {1, 2, 8, 159, "4 %"},
        {2, 0, 0, 151, ""},       {2, 1, 0, 151, ""},      {2, 2, 0, 151, ""},
        {3, 0, 0, 211, ""},       {3, 1, 0, 181, ""},      {3, 2, 0, 175, ""},
    };
    for (const auto& c : cases) {
        const LegBar& b = g.rows[std::size_t(c.horse)].bars[c.section];
        EXPECT_TRUE(b.drawn);
        EXPECT_EQ(b.width, c.width) << c.horse << "/" << c.section;
        EXPECT_EQ(b.textLeft, c.textLeft) << c.horse << "/" << c.section;
        EXPECT_EQ(b.text, c.text) << c.horse << "/" << c.section;
    }

    // After a new full computation the reduced section goes, its table stays.
    d->ReducedSystemExists = 0;
    EXPECT_FALSE(LegGraph(*d, 5).rows[1].bars[2].drawn);
}

TEST(LegGraph, CaptionFollowsTheSwedishGamesOnly) {
    auto d = Fresh();
    d->RaceInfoLines[3][1] = "Lähtö 3";
    d->RaceInfoLines[3][2] = "2140 m";
    // Empty GameCode means no caption; otherwise the code is uppercased and joined to leg and both
    // race info lines with three spaces.
    EXPECT_FALSE(LegGraph(*d, 3).caption.has_value());
    d->GameCode = "gs75";
    EXPECT_EQ(LegGraph(*d, 3).caption.value(), "GS75-3   Lähtö 3   2140 m");
    d->GameCode = "v75";
    EXPECT_EQ(LegGraph(*d, 3).caption.value(), "V75-3   Lähtö 3   2140 m");
}

TEST(LegGraph, ReturnButtonGoesWhenStartNumber16IsTaken) {
    auto d = Fresh();
    const struct {
        const char* label;
        bool visible;
    } cases[] = {{"", true}, {"16 ", true}, {"16Ä", true}, {"16 A", false}, {"16 Åsa", false}};
    for (const auto& c : cases) {
        d->HorseLabels[2][16] = c.label;
        EXPECT_EQ(LegGraph(*d, 2).returnButtonVisible, c.visible) << c.label;
    }
}

TEST(StartListLayout, ColumnsMoveLeftForHiddenOnes) {
    const struct {
        bool p, o, h;
        int percent, odds, number, horse;
        bool hint;
    } cases[] = {
        {true, true, true, 0, 33, 59, 77, false},   {true, false, true, 0, -1, 33, 51, false},
        {false, true, true, -1, 0, 26, 44, false},  {false, false, true, -1, -1, 0, 18, false},
        {true, true, false, 0, 33, 59, -1, false},  {true, false, false, 0, -1, 33, -1, false},
        {false, true, false, -1, 0, 26, -1, false}, {false, false, false, -1, -1, 0, 20, true},
    };
    // -1 marks a hidden column. Columns pack from x 0 in the order percentage (33 wide), odds
    // (26), number (18), horse; with all off only the hint remains, at x 20.
    for (const auto& c : cases) {
        const StartListColumns l = StartListLayout(c.p, c.o, c.h);
        EXPECT_EQ(l.percent, c.percent);
        EXPECT_EQ(l.odds, c.odds);
        EXPECT_EQ(l.number, c.number);
        EXPECT_EQ(l.horse, c.horse);
        EXPECT_EQ(l.hintOnly, c.hint);
    }
}

TEST(StartListCells, PercentAndOddsByPresenceAndScratch) {
    auto d = Fresh();
    d->LegPercentages[6][4] = 0;
    d->HorseOdds[6][4] = 0;
    // An absent horse with zeros gets blank cells; once present, 0 prints as "0 %" and "0".
    EXPECT_EQ(StartListPercentText(*d, 6, 4), "");
    EXPECT_EQ(StartListOddsText(*d, 6, 4).value(), "");
    d->HorsePresent[6][4] = 1;
    EXPECT_EQ(StartListPercentText(*d, 6, 4), "0 %");
    EXPECT_EQ(StartListOddsText(*d, 6, 4).value(), "0");
    d->LegPercentages[6][4] = 17;
    d->HorseOdds[6][4] = 35;
    EXPECT_EQ(StartListPercentText(*d, 6, 4), "17 %");
    EXPECT_EQ(StartListOddsText(*d, 6, 4).value(), "35");
    d->HorseScratched[6][4] = 2;   // any non-zero value reads as scratched here
    EXPECT_EQ(StartListOddsText(*d, 6, 4).value(), "Str");
    EXPECT_EQ(StartListPercentText(*d, 6, 4), "17 %");
    d->HorsePresent[6][4] = 3;     // neither 0 nor 1: the odds cell keeps its text
    // Odds give no value for such a presence, leaving the cell for the caller to keep, while
    // percentage needs presence exactly 1.
    EXPECT_FALSE(StartListOddsText(*d, 6, 4).has_value());
    EXPECT_EQ(StartListPercentText(*d, 6, 4), "");
}

TEST(PopupRows, SlotsByPanelTopAndPoints) {
    auto d = Fresh();
    // y 29 and 464 hit slots 1 and 16, one pixel below their row tops, while 30 inside row 1 gives
    // 0.
    EXPECT_EQ(SlotAt(29), 1);
    EXPECT_EQ(SlotAt(464), 16);
    EXPECT_EQ(SlotAt(30), 0);
    EXPECT_EQ(SlotAt(0), 0);
    // Rows are 29 apart from 28, so slot 16 starts at 28 + 15 × 29 = 463.
    EXPECT_EQ(PopupRowTop(1), 28);
    EXPECT_EQ(PopupRowTop(16), 463);
    // Points of zero or below print blank.
    EXPECT_EQ(PopupPointsText(0), "");
    EXPECT_EQ(PopupPointsText(-3), "");
    EXPECT_EQ(PopupPointsText(12), "12");
}
