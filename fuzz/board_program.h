// The start-list board of the board harnesses: start lists imported, the
// board in percentage order, which also seeded the own order.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "core/SystemData.h"
#include "fuzz_check.h"
#include "platform/RecordingSurface.h"
#include "startlists/BoardOrder.h"
#include "startlists/BoardPrint.h"

namespace trabol::fuzz {

inline void ImportedBoard(SystemData& d, PanelTops& tops) {
    d.StartListEverImported = d.StartListsExist = 1;
    d.StartListTrack = "Vermo";
    for (int leg = 1; leg <= kLegs; ++leg) {
        d.RaceInfoLines[leg][1] = "L\xC3\xA4ht\xC3\xB6 " + std::to_string(leg) + " 2100 m";
        // Leg l has 9 + l horses; the last of leg 3 is scratched.
        for (int h = 1; h <= 9 + leg; ++h) {
            d.HorsePresent[leg][h] = 1;
            d.HorseLabels[leg][h] = std::to_string(h) + " Ravuri " + std::to_string(leg) + "-" + std::to_string(h);
            d.LegPercentages[leg][h] = (h * 7 + leg) % 23;
            d.HorseOdds[leg][h] = 10 * h;
            d.HorsePoints[leg][h] = h % 5;
        }
    }
    d.HorseScratched[3][12] = 1;
    d.BoardPanelHeight = 29;
    d.BoardPanelGap = 0;
    tops = StartNumberTops();
    SortByStreck(d, tops);
    d.OwnOrderMode = 0;
    SnapshotBoardOrder(d, tops);
}

struct BoardProgram {
    std::unique_ptr<SystemTables> before;  // the program as ImportedBoard left it
    PanelTops tops{};
    // Where a file is loaded; put back to `before` after every input.
    std::unique_ptr<SystemData> work;
};

inline BoardProgram& TheBoard() {
    static BoardProgram program = [] {
        BoardProgram p;
        p.work = std::make_unique<SystemData>();
        ImportedBoard(*p.work, p.tops);
        p.before = std::make_unique<SystemTables>(*p.work);
        return p;
    }();
    return program;
}

// The lists print in the order on show (HorseDisplaySlot), each present
// horse at most once; when the order on show holds every start number once
// (`everyHorse`), each present horse exactly once.
inline void CheckBoardPrint(const SystemData& d, const BoardColumns& columns, bool everyHorse) {
    RecordingSurface printer;
    const PrintFont font{"Arial", 10};
    FUZZ_CHECK(PrintBoard(printer, d, columns, font) == BoardPrintResult::Printed);
    CheckPrintout(printer);
    const auto texts = printer.Texts();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) {
            if (d.HorsePresent[leg][h] != 1) continue;
            const auto n = std::count_if(texts.begin(), texts.end(),
                                         [&](const PrintOp& op) { return op.text == d.HorseLabels[leg][h]; });
            FUZZ_CHECK(everyHorse ? n == 1 : n <= 1);
        }
}

}  // namespace trabol::fuzz
