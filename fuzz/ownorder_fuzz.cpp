// The board's own-order reader (*.odg).  Any bytes either read as the own
// order of every leg, start numbers 0..16, or are refused, and the program
// stays as it was.  A read order saved and read again is the same order.
// Then the board shows it, as "Hämta" does: every panel stands in a slot, a
// horse is dragged to another slot of its leg, horses are marked by a
// rectangle over the whole board, and the lists print in the order on show.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conditions/ScoringConditions.h"
#include "conditions/ScoringFills.h"
#include "board_program.h"
#include "core/SystemData.h"
#include "fuzz_check.h"
#include "startlists/BoardMarking.h"
#include "startlists/BoardOrder.h"

using namespace trabol;

namespace {

// Every panel stands in a slot, and a start number of the own order stands
// in the last slot that names it.
void CheckBoard(const SystemTables& d, const PanelTops& tops) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) FUZZ_CHECK(SlotAt(tops[leg][h]) != 0);
        for (int s = 1; s <= kHorses; ++s) {
            const int32 h = d.OwnOrder[leg][s];
            if (h < 1 || h > kHorses) continue;
            bool later = false;
            for (int t = s + 1; t <= kHorses; ++t) later = later || d.OwnOrder[leg][t] == h;
            if (!later) FUZZ_CHECK(tops[leg][std::size_t(h)] == SlotTop(s));
        }
    }
}

// Whether every leg's own order names each start number once.
bool EveryLegIsAnOrder(const SystemTables& d) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        std::vector<int32> order(d.OwnOrder[leg].begin() + 1, d.OwnOrder[leg].end());
        std::sort(order.begin(), order.end());
        for (int s = 1; s <= kHorses; ++s)
            if (order[std::size_t(s - 1)] != s) return false;
    }
    return true;
}

// A drag of horse `h` of `leg` to slot `to` moves only that leg's cells.
void Drag(SystemData& d, PanelTops& tops, int leg, int h, int to) {
    const auto cells = [&d, leg] {
        std::vector<int32> c(d.OwnOrder[leg].begin() + 1, d.OwnOrder[leg].end());
        std::sort(c.begin(), c.end());
        return c;
    };
    const std::vector<int32> held = cells();
    PressHorsePanel(d, leg, h, tops[leg][h]);
    d.DropY = SlotTop(to) + d.BoardPanelHeight / 2 + 1;
    const DropOutcome outcome = DropHorsePanel(d, tops);
    FUZZ_CHECK(outcome == DropOutcome::Moved);
    FUZZ_CHECK(cells() == held);
}

// A rectangle from the first slot of leg 1 to the last of leg 7 toggles
// only start numbers.
void MarkEverything(SystemData& d) {
    d.ClickedMarkCode = 101;
    d.MarkPressLeg = 1;
    d.MarkPressGroup = 1;
    d.MarkReleaseX = 2000;
    d.MarkReleaseY = 2000;
    MarkRectangleInput in;
    in.pressedPanelLeft = 8;
    in.pressedPanelTop = SlotTop(1);
    for (int l = 1; l <= kLegs; ++l) in.columnLeft[std::size_t(l)] = 8 + 127 * (l - 1);
    const RectangleOutcome outcome = MarkRectangle(
        d, in, [](int, int) { return true; },
        [&d](int leg) {
            FUZZ_CHECK(leg >= 1 && leg <= kLegs);
            const int h = d.ClickedMarkCode % 100;
            FUZZ_CHECK(h >= 1 && h <= kHorses);
        });
    FUZZ_CHECK(outcome == RectangleOutcome::Done);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BoardProgram& p = fuzz::TheBoard();
    SystemData& d = *p.work;
    const std::vector<std::string> lines = fuzz::Lines(data, size);
    std::string error;
    if (!ParseOwnOrderFile(lines, d.OwnOrder, error)) {
        FUZZ_CHECK(static_cast<const SystemTables&>(d) == *p.before);
        return 0;
    }
    FUZZ_CHECK(error.empty());
    for (int leg = 1; leg <= kLegs; ++leg) {
        FUZZ_CHECK(d.OwnOrder[leg][0] == p.before->OwnOrder[leg][0]);
        for (int s = 1; s <= kHorses; ++s) FUZZ_CHECK(d.OwnOrder[leg][s] >= 0 && d.OwnOrder[leg][s] <= kHorses);
    }
    // Nothing but the own order changed.
    {
        auto expected = std::make_unique<SystemTables>(*p.before);
        expected->OwnOrder = d.OwnOrder;
        FUZZ_CHECK(*expected == d);
    }
    // Saved through the bytes of a file and read again: the same order.
    Table2<int32, 8, 17> again = p.before->OwnOrder;
    FUZZ_CHECK(ParseOwnOrderFile(fuzz::ThroughFile(OwnOrderFileLines(d)), again, error));
    FUZZ_CHECK(again == d.OwnOrder);

    // "Hämta": every leg placed by the loaded order.
    PanelTops tops = p.tops;
    d.OwnOrderMode = 1;
    ShowOwnOrder(d, tops);
    CheckBoard(d, tops);
    const bool everyHorse = EveryLegIsAnOrder(d);

    // A drag chosen by the input's length.
    const int leg = 1 + int(size % kLegs), h = 1 + int(size / kLegs % kHorses);
    Drag(d, tops, leg, h, 1 + int(size / (kLegs * kHorses) % kHorses));
    for (int s = 1; s <= kHorses; ++s) FUZZ_CHECK(SlotAt(tops[leg][s]) != 0);
    MarkEverything(d);

    SnapshotBoardOrder(d, tops);
    for (int l = 1; l <= kLegs; ++l)
        for (int s = 1; s <= kHorses; ++s) FUZZ_CHECK(d.HorseDisplaySlot[l][s] >= 1 && d.HorseDisplaySlot[l][s] <= kHorses);
    FillPointsFromBoardOrder(d, 1);
    for (int l = 1; l <= kLegs; ++l)
        for (int s = 1; s <= kHorses; ++s) FUZZ_CHECK(d.ScoringPoints[l][s][1] <= kMaxPoints);
    fuzz::CheckBoardPrint(d, BoardColumns{true, true, true, true}, everyHorse);

    static_cast<SystemTables&>(d) = *p.before;
    return 0;
}
