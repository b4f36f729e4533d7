/*
 * Keeps the reserve window's state in the shared tables. A drag runs StartReserveDrag, then
 * DraggedLabelLeft while the pointer moves, then EndReserveDrag, which uses MoveReserveInLeg to
 * close up the other labels before the dragged one takes its slot. On close, StoreReserveSettings
 * turns label slots into ReserveOrder; after a load, SyncReserveLabelsAfterLoad works the other
 * way.
 */
#include "grading/ReserveSettings.h"

#include <algorithm>
#include <string>

#include "core/NumberText.h"
#include "platform/PrintSurface.h"

namespace trabol {

const char* ReserveLetterOnClose(int mode) {
    static const char* const kLetters[] = {"-", "V", "K", "L"};
    return mode >= 1 && mode <= 4 ? kLetters[mode - 1] : "";
}

const char* ReserveLetterAfterLoad(int mode) {
    static const char* const kLetters[] = {"-", "V", "F", "L"};
    return mode >= 1 && mode <= 4 ? kLetters[mode - 1] : "";
}

ReservePositions ComputeReservePositions(int areaLeft, int areaWidth, int labelWidth) {
    ReservePositions pos;
    // Half a label left of the area edge, so the label's centre lands on the pointer: an area at
    // 81 with labels 16 wide gives 73, and a pointer 50 into the area puts the left edge at 123.
    pos.DragLabelOffset = areaLeft - RoundHalfEven(labelWidth / 2.0);
    // With area width 362 and labels 16 wide, (362 − 22 − 324) / 2 = 8, so slot 1 is at 89, each
    // later slot is 22 further right, and slot 17 is at 441.
    pos.ReserveSlotX[1] = areaLeft + RoundHalfEven((areaWidth - 22 - 20.25 * labelWidth) / 2.0);
    for (int i = 2; i <= 17; ++i)
        pos.ReserveSlotX[i] = pos.ReserveSlotX[1] + RoundHalfEven((i - 1) * 11.0 * labelWidth / 8.0);
    return pos;
}

int32 ReserveLabelNumber(int leg, int n) { return n < 10 ? leg * 10 + n : leg * 100 + n; }

bool DecodeReserveLabelNumber(int32 number, int& leg, int& n) {
    // Two-digit numbers carry n 1..9 and three-digit ones carry n 10..16. A number ending in 0,
    // one with 17..99 in its last two digits, or one with a leg outside 1..kLegs is refused,
    // though leg and n may already have been written.
    if (number >= 11 && number <= 79 && number % 10 != 0) {
        leg = number / 10, n = number % 10;
    } else if (number >= 110 && number <= 716 && number % 100 >= 10 && number % 100 <= 16) {
        leg = number / 100, n = number % 100;
    } else {
        return false;
    }
    return leg >= 1 && leg <= kLegs;
}

std::array<byte, 17> DefaultReserveOrder(const SystemTables& d, int leg) {
    std::array<byte, 17> order{};
    int p = 1;
    // Groups A..D first, then the unmarked numbers (group 0 or anything else).
    for (int g : {1, 2, 3, 4, 0})
        for (int h = 1; h <= kHorses; ++h) {
            int group = d.Marks[leg][0][h];
            bool unmarked = group < 1 || group > kGroups;
            if (g == 0 ? unmarked : group == g) order[p++] = byte(h);
        }
    return order;
}

std::array<bool, 8> ActivateReserveLegs(SystemTables& d) {
    std::array<bool, 8> rebuilt{};
    for (int leg = 1; leg <= kLegs; ++leg) {
        // Only the flag value 1 rebuilds a leg; any other value is simply cleared below.
        if (d.LegMarksChanged[leg] == 1) {
            d.ReserveLabelHorse[leg] = DefaultReserveOrder(d, leg);
            for (int n = 1; n <= kHorses; ++n) d.ReserveLabelSlot[leg][n] = byte(n);
            rebuilt[leg] = true;
        }
        d.LegMarksChanged[leg] = 0;
    }
    d.ReserveLayoutLoaded = 0;
    return rebuilt;
}

void StartReserveDrag(const SystemTables& d, ReserveDrag& drag, int leg, int n) {
    drag.DraggedReserveLabel = ReserveLabelNumber(leg, n);
    drag.DragStartPosition = d.ReserveLabelSlot[leg][n];
}

int DraggedLabelLeft(const ReservePositions& pos, int pointerXInArea) { return pos.DragLabelOffset + pointerXInArea; }

void MoveReserveInLeg(SystemTables& d, ReserveDrag& drag, const ReservePositions& pos, int leg) {
    int p = 17;
    for (int i = 1; i <= 17; ++i)
        if (pos.ReserveSlotX[i] >= drag.DropLabelLeft) {
            p = i;
            break;
        }
    const int start = drag.DragStartPosition;
    int drop = p;
    // Leaving the start slot shifts every later slot left by one. With slots 22 apart from 89, a
    // label from slot 3 dropped with its left edge at 200 first meets slot 7 (221) and so lands in
    // slot 6.
    if (start < drop) --drop;
    drag.DropPosition = byte(drop);
    auto labelAt = [&](int slot) {
        for (int n = 1; n <= kHorses; ++n)
            if (d.ReserveLabelSlot[leg][n] == slot) return n;
        return 0;
    };
    // Each loop walks away from the start slot, so a label just moved to j ± 1 is never found
    // again at the next j. The start slot itself is never looked up, because the dragged label
    // still holds it.
    if (drop < start) {
        for (int j = start - 1; j >= drop; --j)
            if (int n = labelAt(j)) d.ReserveLabelSlot[leg][n] = byte(j + 1);
    } else if (start < drop) {
        for (int j = start + 1; j <= drop; ++j)
            if (int n = labelAt(j)) d.ReserveLabelSlot[leg][n] = byte(j - 1);
    }
}

void EndReserveDrag(SystemTables& d, ReserveDrag& drag, const ReservePositions& pos, int leg, int n,
                    int labelLeft) {
    drag.DropLabelLeft = labelLeft;
    MoveReserveInLeg(d, drag, pos, leg);
    d.ReserveLabelSlot[leg][n] = drag.DropPosition;
}

byte FixedReserveFromText(std::string_view text) {
    std::int64_t v = 0;
    if (!ParseInt(text, v)) return 0;
    // Out-of-range numbers are clamped, not refused: -3 stores 0 and 20 stores 16.
    return byte(std::clamp<std::int64_t>(v, 0, kHorses));
}

void StoreReserveSettings(SystemTables& d, int selectedMode, const std::array<std::array<byte, 3>, 8>& fixed) {
    if (selectedMode >= 1 && selectedMode <= 4) d.ReserveMode = byte(selectedMode);
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int n = 1; n <= kHorses; ++n) {
            int slot = d.ReserveLabelSlot[leg][n];
            // Each label writes the horse it shows into the order position it stands on; a label
            // whose slot is outside 1..16 writes nothing.
            if (slot >= 1 && slot <= kHorses) d.ReserveOrder[leg][slot] = d.ReserveLabelHorse[leg][n];
        }
        for (int k = 1; k <= 2; ++k) d.FixedReserves[leg][k] = std::min<byte>(fixed[leg][k], kHorses);
    }
}

bool IsPermutation16(const std::array<byte, 17>& row) {
    std::array<bool, 17> seen{};
    for (int i = 1; i <= kHorses; ++i) {
        int v = row[i];
        if (v < 1 || v > kHorses || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

void SyncReserveLabelsAfterLoad(SystemTables& d) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        if (!IsPermutation16(d.ReserveLabelSlot[leg]) || !IsPermutation16(d.ReserveOrder[leg])) {
            d.ReserveOrder[leg] = DefaultReserveOrder(d, leg);
            for (int n = 1; n <= kHorses; ++n) d.ReserveLabelSlot[leg][n] = byte(n);
        }
        // The label horses are derived from the loaded order and slots, so a valid loaded layout
        // shows the same order it was saved with.
        for (int n = 1; n <= kHorses; ++n) d.ReserveLabelHorse[leg][n] = d.ReserveOrder[leg][d.ReserveLabelSlot[leg][n]];
    }
    d.ReserveLayoutLoaded = 1;
}

}  // namespace trabol
