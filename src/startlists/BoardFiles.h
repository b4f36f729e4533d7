// The start-list board's small files and its clearing: the column settings
// file "visa.rnn", the points read from a scoring-condition file (*.str) and
// "Ta bort", which empties the imported start lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SystemData.h"

namespace trabol {

// ---- Column settings ("visa.rnn") ---------------------------------------------------

// What the file asks of the column boxes; a box whose line is missing is not
// mentioned (its optional is empty) and keeps its state.
struct BoardColumnSettings {
    std::optional<bool> odds;      // line 2 "Odds"
    std::optional<bool> streck;    // line 3 "Streck"
    std::optional<bool> str100;    // line 4 "Str100"
    std::optional<bool> startnr;   // line 5 "Startnr"
};
// Each line is compared whole and case-sensitive with its keyword; line 1
// ("Visaejrank") asks nothing.
BoardColumnSettings ParseBoardColumnSettings(const std::vector<std::string>& lines);

// ---- Points from a scoring-condition file ----------------------------------------

struct BoardPoints {
    Table2<int32, 8, 17> points{};   // [leg][start number]
    std::string comment;             // line 121
};
// Lines 1..112 hold the points (line 16 x (leg - 1) + start number), line
// 121 the comment; lines 113..120 are not read.  False, with a message in
// `error`, when the file has fewer than 121 lines or a point line is no
// whole number.
bool ParseBoardPoints(const std::vector<std::string>& lines, BoardPoints& out, std::string& error);

// ---- "Ta bort" -------------------------------------------------------------------------

// Empties the imported start lists of start numbers 1..15 (of number 16 only
// its presence), the leg headings, the percentage and start-list flags and
// the track name.  Marks, points, race information and the own order stay.
void ClearStartLists(SystemTables& d);

}  // namespace trabol
