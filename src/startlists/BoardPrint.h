// The start lists of the board on paper, in the order the board shows, and
// as a comma-separated file for spreadsheet programs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SystemData.h"
#include "platform/PrintSurface.h"

namespace trabol {

// The value columns of the printout.
struct BoardColumns {
    bool points = false;   // "Poäng"
    bool percent = false;  // "Streck"
    bool scaled = false;   // "Str100": percentages scaled to a leg sum of 100
    bool odds = false;     // "Odds"
};

enum class BoardPrintResult { Printed, NothingImported, NoRoom, NotStarted };

// Prints every leg in `font`, the horses of each leg in the order of
// HorseDisplaySlot, a leg never split over two pages.  NothingImported: no
// start list was ever imported; NoRoom: fewer than 25 lines fit on a page.
// In both cases no job is started (the caller shows the message).
BoardPrintResult PrintBoard(PrintSurface& printer, const SystemData& d, const BoardColumns& columns,
                            const PrintFont& font);

// A horse's percentage scaled to the leg's sum of percentages (a sum of 0
// counts as 100), rounded, and at least 1.
int ScaledPercent(std::int64_t percent, std::int64_t legSum);

// The lines of the csv export, in start-number order.
std::vector<std::string> BoardCsvLines(const SystemData& d);

// `path` with its extension replaced by ".csv" (added when it has none).
std::string ForceCsvExtension(const std::string& path);

}  // namespace trabol
