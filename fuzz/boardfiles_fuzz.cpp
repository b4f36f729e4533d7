// The start-list board's small files: the column settings "visa.rnn" and
// the points read from a scoring-condition file (*.str).  The first byte
// chooses the file, the rest are its bytes.
//
// "visa.rnn": every line the file holds sets its box, the others keep their
// design state, and the lists print with the columns the boxes ask for.
// Points: any bytes either read as the points of every horse or are refused
// with a short message, and the program stays as it was; read points sort
// every leg largest first, and the lists, the pop-ups and the csv export
// show them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board_program.h"
#include "core/NumberText.h"
#include "core/SystemData.h"
#include "fuzz_check.h"
#include "startlists/BoardFiles.h"
#include "startlists/BoardOrder.h"
#include "startlists/BoardPrint.h"
#include "views/ViewRules.h"

using namespace trabol;

namespace {

void ColumnSettings(const std::vector<std::string>& lines) {
    const BoardColumnSettings s = ParseBoardColumnSettings(lines);
    FUZZ_CHECK(s.odds.has_value() == (lines.size() >= 2));
    FUZZ_CHECK(s.streck.has_value() == (lines.size() >= 3));
    FUZZ_CHECK(s.str100.has_value() == (lines.size() >= 4));
    FUZZ_CHECK(s.startnr.has_value() == (lines.size() >= 5));
    // The boxes as designed: "Pros." ticked, the others not; no points loaded.
    const BoardColumns columns{false, s.streck.value_or(true), s.str100.value_or(false), s.odds.value_or(false)};
    fuzz::CheckBoardPrint(*fuzz::TheBoard().work, columns, true);
}

// Every leg's order on show holds each start number once, by points from
// the largest down.
void CheckPointsOrder(const SystemTables& d) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        std::array<int, 17> bySlot{};
        for (int h = 1; h <= kHorses; ++h) {
            const int s = d.HorseDisplaySlot[leg][h];
            FUZZ_CHECK(s >= 1 && s <= kHorses && bySlot[std::size_t(s)] == 0);
            bySlot[std::size_t(s)] = h;
        }
        for (int s = 2; s <= kHorses; ++s)
            FUZZ_CHECK(d.HorsePoints[leg][bySlot[std::size_t(s - 1)]] >= d.HorsePoints[leg][bySlot[std::size_t(s)]]);
    }
}

void Points(const std::vector<std::string>& lines) {
    fuzz::BoardProgram& p = fuzz::TheBoard();
    SystemData& d = *p.work;
    BoardPoints read;
    read.points[3][3] = 77;
    read.comment = "ennen";
    const BoardPoints untouched = read;
    std::string error;
    if (!ParseBoardPoints(lines, read, error)) {
        // A message that quotes at most the beginning of the bad line.
        FUZZ_CHECK(!error.empty() && TextLength(error) <= kQuotedFieldChars + 40);
        FUZZ_CHECK(read.points == untouched.points && read.comment == untouched.comment);
        return;
    }
    FUZZ_CHECK(read.comment.find_first_of("\r\n") == std::string::npos);
    d.HorsePoints = read.points;
    d.PointsFileLoaded = 1;

    PanelTops tops = p.tops;
    SortEveryLeg(d, tops, SortKey::Points);
    SnapshotBoardOrder(d, tops);
    CheckPointsOrder(d);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            FUZZ_CHECK(PopupPointsText(d.HorsePoints[leg][h]).empty() == (d.HorsePoints[leg][h] < 1));
    fuzz::CheckBoardPrint(d, BoardColumns{true, true, true, true}, true);
    // The export: two heading lines, and per leg its heading, a line per
    // present horse 1..15 and an empty line.
    std::size_t expected = 2;
    for (int leg = 1; leg <= kLegs; ++leg) {
        expected += 2;
        for (int h = 1; h <= 15; ++h) expected += d.HorsePresent[leg][h] == 1;
    }
    FUZZ_CHECK(BoardCsvLines(d).size() == expected);
    static_cast<SystemTables&>(d) = *p.before;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::string> lines = fuzz::Lines(data + 1, size - 1);
    if (data[0] % 2 == 0) ColumnSettings(lines);
    else Points(lines);
    FUZZ_CHECK(static_cast<const SystemTables&>(*fuzz::TheBoard().work) == *fuzz::TheBoard().before);
    return 0;
}
