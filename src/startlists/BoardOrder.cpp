/*
 * Keeps each leg's row order as panel tops only. Sorts and drags build a LegOrder of start
 * numbers, and PlaceLeg writes the matching slot tops. A drag is PressHorsePanel, which calls
 * BeginHorseDrag, followed by DropHorsePanel. These share the drag fields of SystemTables, and
 * RebuildOwnOrder carries the move into OwnOrder. SnapshotBoardOrder copies the tops into
 * HorseDisplaySlot, and the own order is written and read as 112 number lines.
 */
#include "startlists/BoardOrder.h"

#include <algorithm>
#include <cstdint>

#include "conditions/ScoringFile.h"
#include "core/NumberText.h"

namespace trabol {

const std::array<int32, 17> kSlotTops = [] {
    std::array<int32, 17> t{};
    for (int s = 1; s <= kHorses; ++s) t[std::size_t(s)] = SlotTop(s);
    return t;
}();

PanelTops StartNumberTops() {
    PanelTops tops{};
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) tops[leg][h] = SlotTop(h);
    return tops;
}

// Only an exact match counts: a top between slots, such as 60, gives 0.
int SlotAt(int32 top) {
    for (int s = 1; s <= kHorses; ++s)
        if (kSlotTops[std::size_t(s)] == top) return s;
    return 0;
}

// ---- Sorts ------------------------------------------------------------------------

namespace {

bool Exchange(int32 ki, int32 kj, SortKey key) {
    // Odds sort rising with 0 sent last, because a 0 at i always trades places. Keys 0, 5, 3 end
    // as 3, 5, 0. Percentages and points sort falling.
    if (key == SortKey::Odds) return (kj > 0 && kj < ki) || ki == 0;
    return ki < kj;
}

}  // namespace

LegOrder ExchangeOrder(const std::array<int32, 17>& keys, SortKey key) {
    LegOrder order{};
    std::array<int32, 17> k = keys;
    for (int p = 1; p <= kHorses; ++p) order[std::size_t(p)] = p;
    for (int i = 1; i < kHorses; ++i) {
        for (int j = i + 1; j <= kHorses; ++j) {
            if (!Exchange(k[std::size_t(i)], k[std::size_t(j)], key)) continue;
            std::swap(k[std::size_t(i)], k[std::size_t(j)]);
            std::swap(order[std::size_t(i)], order[std::size_t(j)]);
        }
    }
    return order;
}

std::array<int32, 17> LegKeys(const SystemTables& d, int leg, SortKey key) {
    const auto& table = key == SortKey::Percent ? d.LegPercentages : key == SortKey::Points ? d.HorsePoints : d.HorseOdds;
    std::array<int32, 17> keys{};
    for (int h = 1; h <= kHorses; ++h) keys[std::size_t(h)] = table[std::size_t(leg)][std::size_t(h)];
    return keys;
}

void PlaceLeg(PanelTops& tops, int leg, const LegOrder& order) {
    for (int s = 1; s <= kHorses; ++s) tops[std::size_t(leg)][std::size_t(order[std::size_t(s)])] = SlotTop(s);
}

void SortByStreck(SystemTables& d, PanelTops& tops) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        const LegOrder order = ExchangeOrder(LegKeys(d, leg, SortKey::Percent), SortKey::Percent);
        PlaceLeg(tops, leg, order);
        // Only the first run seeds the own order. The flag is set after all seven legs, so every
        // leg is seeded in that run.
        if (d.OwnOrderSeeded == 0)
            for (int s = 1; s <= kHorses; ++s) d.OwnOrder[leg][s] = order[std::size_t(s)];
    }
    d.OwnOrderSeeded = 1;
}

bool OwnOrderAwaitsPercentages(const SystemTables& d) {
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            if (d.LegPercentages[leg][h] != 0 || d.OwnOrder[leg][h] != h) return false;
    return true;
}

void SortEveryLeg(const SystemTables& d, PanelTops& tops, SortKey key) {
    for (int leg = 1; leg <= kLegs; ++leg) PlaceLeg(tops, leg, ExchangeOrder(LegKeys(d, leg, key), key));
}

// ---- Dragging ----------------------------------------------------------------------

int32 PanelCode(int leg, int horse) { return horse < 10 ? leg * 10 + horse : leg * 100 + horse; }

// Codes up to 99 come from start numbers below 10. Leg 3 horse 7 is 37, which gives 3 back; leg 3
// horse 12 is 312, which also gives 3.
int PanelCodeLeg(int32 code) { return code <= 99 ? code / 10 : code / 100; }

void PressHorsePanel(SystemTables& d, int leg, int horse, int32 top) {
    d.DraggedPanelCode = PanelCode(leg, horse);
    d.DragStartTop = top;
    BeginHorseDrag(d);
}

void BeginHorseDrag(SystemTables& d) {
    for (int s = 1; s <= kHorses; ++s)
        if (d.DragStartTop > kSlotTops[std::size_t(s)] - 8) d.DragSlot = s;
}

DropOutcome DropHorsePanel(SystemTables& d, PanelTops& tops) {
    d.MoveDirection = 0;
    const int32 half = d.BoardPanelHeight / 2;
    // Up (1) needs more than half a panel plus the gap above the press, and down (2) needs more
    // than half a panel below it. A smaller move keeps direction 0 and target slot 1, so the
    // rebuild only puts the leg back in place.
    if (d.DropY < d.DragStartTop - d.BoardPanelGap - half) d.MoveDirection = 1;
    if (d.DropY > d.DragStartTop + half) d.MoveDirection = 2;
    d.DropTargetSlot = 1;
    for (int i = 1; i <= kHorses; ++i) {
        // The last slot whose top plus half a panel lies above the drop gives the target: that
        // slot when moving down, the one below it when moving up. With a half of 12, a drop at 70
        // passes only slot 1 (41), so an upward drag lands in slot 2.
        if (d.DropY <= kSlotTops[std::size_t(i)] + half) continue;
        if (d.MoveDirection == 1) d.DropTargetSlot = i + 1;
        else if (d.MoveDirection == 2) d.DropTargetSlot = i;
    }
    if (d.DropTargetSlot < 1 || d.DropTargetSlot > kHorses) return DropOutcome::OutOfRange;
    if (d.OwnOrderMode != 1) return DropOutcome::NotOwnOrder;
    RebuildOwnOrder(d, tops);
    return DropOutcome::Moved;
}

void RebuildOwnOrder(SystemTables& d, PanelTops& tops) {
    const int leg = PanelCodeLeg(d.DraggedPanelCode);
    const int from = d.DragSlot, to = d.DropTargetSlot;
    // A code or slot that was never set by a press leaves the order alone.
    const bool valid = leg >= 1 && leg <= kLegs && from >= 1 && from <= kHorses && to >= 1 && to <= kHorses;
    if (valid && d.MoveDirection == 1) {
        auto& o = d.OwnOrder[std::size_t(leg)];
        // OwnOrder[leg][0] holds the moved horse meanwhile. For up from 5 to 2, slots 2..4 shift
        // to 3..5 and the kept horse lands in slot 2.
        o[0] = o[std::size_t(from)];
        for (int k = from - 1; k >= to; --k) o[std::size_t(k + 1)] = o[std::size_t(k)];
        o[std::size_t(to)] = o[0];
    } else if (valid && d.MoveDirection == 2) {
        auto& o = d.OwnOrder[std::size_t(leg)];
        o[0] = o[std::size_t(from)];
        // For down from 2 to 5, slots 3..5 shift to 2..4 and the kept horse lands in slot 5.
        for (int k = from + 1; k <= to; ++k) o[std::size_t(k - 1)] = o[std::size_t(k)];
        o[std::size_t(to)] = o[0];
    }
    for (int l = 1; l <= kLegs; ++l) {
        // Without RelayoutAllLegs only the dragged leg is placed, and an invalid leg places none.
        // Entries outside 1..16 move no panel.
        if (l != leg && d.RelayoutAllLegs != 1) continue;
        for (int s = 1; s <= kHorses; ++s) {
            const int32 h = d.OwnOrder[l][s];
            if (h >= 1 && h <= kHorses) tops[l][std::size_t(h)] = SlotTop(s);
        }
    }
    // The flag lasts for one rebuild only; it is cleared whether it was set or not.
    d.RelayoutAllLegs = 0;
}

void ShowOwnOrder(SystemTables& d, PanelTops& tops) {
    d.MoveDirection = 0;
    d.RelayoutAllLegs = 1;
    RebuildOwnOrder(d, tops);
}

void CloseUpShownRows(PanelTops& tops, const std::function<bool(int, int)>& shown) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        LegOrder order{};
        for (int h = 1; h <= kHorses; ++h) order[std::size_t(h)] = h;
        const auto& top = tops[std::size_t(leg)];
        // Shown rows sort before hidden ones, each group by its current top, with equal tops kept
        // in start-number order. Shown horses at 87 and 29 and a hidden one at 58 end in slots 1
        // and 2 (the one from 29 first), with the hidden one in slot 3.
        std::stable_sort(order.begin() + 1, order.end(), [&](int a, int b) {
            const bool hiddenA = !shown(leg, a), hiddenB = !shown(leg, b);
            if (hiddenA != hiddenB) return hiddenB;
            return top[std::size_t(a)] < top[std::size_t(b)];
        });
        PlaceLeg(tops, leg, order);
    }
}

LegOrder SlotOrder(const PanelTops& tops, int leg) {
    LegOrder order{};
    for (int h = 1; h <= kHorses; ++h)
        if (const int s = SlotAt(tops[std::size_t(leg)][std::size_t(h)]); s != 0) order[std::size_t(s)] = h;
    return order;
}

void SnapshotBoardOrder(SystemTables& d, const PanelTops& tops) {
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            if (const int s = SlotAt(tops[leg][h]); s != 0) d.HorseDisplaySlot[leg][h] = s;
}

// ---- Own order file ----------------------------------------------------------------

std::vector<std::string> OwnOrderFileLines(const SystemTables& d) {
    std::vector<std::string> lines;
    lines.reserve(kOwnOrderFileLines);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int s = 1; s <= kHorses; ++s) lines.push_back(std::to_string(d.OwnOrder[leg][s]));
    return lines;
}

bool ParseOwnOrderFile(const std::vector<std::string>& lines, Table2<int32, 8, 17>& order, std::string& error) {
    error.clear();
    if (lines.size() < std::size_t(kOwnOrderFileLines)) return false;
    // Values go into a copy that replaces `order` only after all 112 lines pass, so any failure
    // leaves it untouched. Lines after the 112th are not read.
    Table2<int32, 8, 17> read = order;
    std::size_t n = 0;
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int s = 1; s <= kHorses; ++s) {
            std::int64_t v = 0;
            if (!ParseInt(lines[n++], v)) return false;
            // The system file keeps the own order and takes back only 0..16:
            // an order it would refuse is not taken in the first place.
            if (v < 0 || v > kHorses) {
                // n is already past the line just read, so it is the 1-based line number: a bad
                // fifth line reports 5.
                error = "Tiedoston rivin " + std::to_string(n) +
                        " arvo on sallittujen rajojen ulkopuolella. J\u00e4rjestyst\u00e4 ei ladattu.";
                return false;
            }
            read[leg][s] = int32(v);
        }
    }
    order = read;
    return true;
}

std::string ForceOdgExtension(const std::string& path) {
    // The same rule as for ".str": only the three letters differ.
    std::string odg = ForceStrExtension(path);
    odg.replace(odg.size() - 3, 3, "odg");
    return odg;
}

}  // namespace trabol
