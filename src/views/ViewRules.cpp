/*
 * Works out display values from the SystemData tables for the graph window, the per-leg graph
 * windows, the leg start-list windows and the board pop-ups. Each function only reads its input
 * and returns values that a window then copies onto its controls. Percentages become pixels only
 * through BarWidth, so every bar width is clamped the same way.
 */
#include "views/ViewRules.h"

#include <algorithm>

#include "core/ListGame.h"

namespace trabol {

int BarWidth(std::int64_t percent, int pixelsPerPoint) {
    // Example: 30 % at 2 pixels a point gives 60, while 10^12 % is held at 100000.
    return int(std::clamp<std::int64_t>(percent * pixelsPerPoint, -kBarWidthLimit, kBarWidthLimit));
}

GraphRowLook GraphRow(const SystemData& d, int leg, int horse) {
    GraphRowLook r;
    r.present = d.HorsePresent[leg][horse] != 0;
    r.extra = d.HorseExtraTexts[leg][horse];
    r.nameWidth = r.extra.empty() ? 81 : 53;
    r.scratched = d.HorseScratched[leg][horse] == 1;
    r.name = d.HorseLabels[leg][horse];
    r.barWidth = BarWidth(d.LegPercentages[leg][horse], 1);
    r.percentOffset = r.barWidth + 3;
    // The " %" suffix is added even for an absent horse; RepaintGraph hides the label in that
    // case.
    r.percentText = d.PercentTexts[leg][horse] + " %";
    return r;
}

namespace {

// One bar section of a leg graph for a set flag: width and text position from
// the value, the text only for a value that passes `showText`, nothing at all
// for a free start number.
LegBar DrawnBar(int value, bool present, bool showText, const std::string& text) {
    LegBar b;
    b.drawn = true;
    b.width = BarWidth(value, 2);
    // Example: 30 % gives width 60 and textLeft 141 + 60 + 10 = 211; textLeft is kept even when an
    // absent horse has its width cleared below.
    b.textLeft = kLegBarLeft + b.width + 10;
    if (showText) b.text = text + " %";
    // An absent start number keeps drawn true but shows neither a bar nor text.
    if (!present) {
        b.width = 0;
        b.text.clear();
    }
    return b;
}

}  // namespace

LegGraphLook LegGraph(const SystemData& d, int leg) {
    LegGraphLook g;
    const std::string digit = std::to_string(leg);
    const std::string races = d.RaceInfoLines[leg][1] + "   " + d.RaceInfoLines[leg][2];
    // Any other game code leaves the caption unset.
    if (d.GameCode == kV75GameCode) g.caption = "V75-" + digit + "   " + races;
    else if (d.GameCode == kGs75GameCode) g.caption = "GS75-" + digit + "   " + races;
    // Counts characters rather than bytes of start number 16's label, so an empty label, or any
    // label under 4 characters, shows the button.
    g.returnButtonVisible = TextLength(d.HorseLabels[leg][16]) < 4;
    for (int h = 1; h <= kHorses; ++h) {
        LegGraphRow& row = g.rows[std::size_t(h)];
        row.name = d.HorseLabels[leg][h];
        row.scratched = d.HorseScratched[leg][h] == 1;
        const bool present = d.HorsePresent[leg][h] == 1;
        // Each of the three bars is filled only when its flag is exactly 1; otherwise it keeps
        // drawn false, width 0 and empty text.
        if (d.PercentagesExist == 1) {
            const int p = d.LegPercentages[leg][h];
            row.bars[0] = DrawnBar(p, present, p > 0, d.PercentTexts[leg][h]);
        }
        if (d.SystemPercentValid == 1) {
            const int p = d.SystemPercent[leg][h];
            row.bars[1] = DrawnBar(p, present, p > 0, std::to_string(p));
        }
        if (d.ReducedSystemExists == 1) {
            const int p = d.BuiltRowPercent[leg][h];
            // Unlike the other two bars, a negative reduced percentage still shows its text.
            row.bars[2] = DrawnBar(p, present, p != 0, std::to_string(p));
        }
    }
    return g;
}

// Example: with all three on, percent is 0, odds 33, number 59 and horse 77; with odds alone, odds
// is 0, number 26 and horse stays -1.
StartListColumns StartListLayout(bool showPercent, bool showOdds, bool showHorse) {
    StartListColumns c;
    int p = 0;
    if (showPercent) {
        c.percent = 0;
        p = 33;
    }
    if (showOdds) {
        c.odds = p;
        p += 26;
    }
    c.number = p;
    if (showHorse) c.horse = p + 18;
    if (!showPercent && !showOdds && !showHorse) {
        c.horse = 20;
        c.hintOnly = true;
    }
    return c;
}

std::string StartListPercentText(const SystemData& d, int leg, int horse) {
    // Any presence value other than exactly 1 gives an empty cell.
    if (d.HorsePresent[leg][horse] != 1) return {};
    return std::to_string(d.LegPercentages[leg][horse]) + " %";
}

std::optional<std::string> StartListOddsText(const SystemData& d, int leg, int horse) {
    switch (d.HorsePresent[leg][horse]) {
    case 0: return std::string();
    // Any non-zero scratched value shows Str here, whereas the graph rows need exactly 1.
    case 1: return d.HorseScratched[leg][horse] != 0 ? std::string("Str") : std::to_string(d.HorseOdds[leg][horse]);
    default: return std::nullopt;
    }
}

std::string PopupPointsText(int points) { return points >= 1 ? std::to_string(points) : std::string(); }

std::size_t TextLength(const std::string& text) {
    std::size_t n = 0;
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx): ä, which is two bytes,
    // counts as one.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace trabol
