// What the per-leg views and the graph windows show, worked out from the
// start-list tables: the windows only copy these values onto their controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/SystemData.h"

namespace trabol {

// ---- Bars ----------------------------------------------------------------------------

// A bar's width in pixels for a percentage, `pixelsPerPoint` pixels a point,
// worked out in 64 bits and held within +-kBarWidthLimit: far wider than any
// window, yet a huge percentage from an export or a paste cannot overflow the
// bar's or its label's coordinates.
inline constexpr int kBarWidthLimit = 100000;
int BarWidth(std::int64_t percent, int pixelsPerPoint);

// ---- Graph window: one horse row of one leg block ------------------------------------

struct GraphRowLook {
    bool present = false;       // the four squares and the percent label shown
    int nameWidth = 81;         // 53 beside an extra text
    std::string extra;
    bool scratched = false;     // exactly 1: struck out and red
    std::string name;
    int barWidth = 0;           // pixels, one per percentage point (BarWidth)
    int percentOffset = 3;      // percent label's left edge from the bar's left edge
    std::string percentText;
};

GraphRowLook GraphRow(const SystemData& d, int leg, int horse);

// ---- Per-leg graph window ------------------------------------------------------------

// One of the three bar rows of a horse: public, system or reduced system.
struct LegBar {
    bool drawn = false;         // the section's flag is set; otherwise width 0, text empty
    int width = 0;              // 2 pixels per percent (BarWidth)
    int textLeft = 0;           // bar left + width + 10
    std::string text;
};

struct LegGraphRow {
    std::string name;
    bool scratched = false;
    LegBar bars[3];             // public, system, reduced
};

struct LegGraphLook {
    std::optional<std::string> caption;   // unset: the caption stays as it is
    bool returnButtonVisible = true;      // "Paluu" of legs 2..7
    std::array<LegGraphRow, 17> rows;     // start numbers 1..16
};

constexpr int kLegBarLeft = 141;

LegGraphLook LegGraph(const SystemData& d, int leg);

// ---- Leg start-list windows ----------------------------------------------------------

// Left edges of the four columns; -1 for a hidden column.  With all three
// switches off the horse column holds only a hint in row 1, at Left 20.
struct StartListColumns {
    int percent = -1;
    int odds = -1;
    int number = 0;
    int horse = -1;
    bool hintOnly = false;
};

StartListColumns StartListLayout(bool showPercent, bool showOdds, bool showHorse);
// The percentage cell: the percentage and " %" for a present horse, else empty.
std::string StartListPercentText(const SystemData& d, int leg, int horse);
// The odds cell: empty for a free start number, "Str" for a scratched horse,
// the odds otherwise; unset when the presence value is neither 0 nor 1 (the
// cell keeps its text).
std::optional<std::string> StartListOddsText(const SystemData& d, int leg, int horse);

inline constexpr const char* kNotImportedLines[3] = {"För att se startlistan måste", "du för först hämta in den",
                                                     "till programmet."};
inline constexpr const char* kNoColumnHint = "Klicka på streck, odds eller häst.";

// ---- Board pop-ups -------------------------------------------------------------------

// The top of a pop-up row shown beside board slot s.
constexpr int PopupRowTop(int slot) { return 29 * slot - 1; }
// The points cell of a pop-up row: the points when 1 or more, else empty.
std::string PopupPointsText(int points);

// Characters (not bytes) of a UTF-8 text.
std::size_t TextLength(const std::string& text);

}  // namespace trabol
