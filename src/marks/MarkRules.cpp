/*
 * Keeps the per-leg mark table consistent. Marks[leg][0][h] is horse h's group, Marks[leg][g][h]
 * flags its membership of group g, and Marks[leg][g][0] counts group g's members. ToggleMark
 * changes all three together. The horse counts, the system size, the empty-group test and the
 * impossible-count flags read only the counts, so their results depend on that consistency.
 */
#include "marks/MarkRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace trabol {

int HorseGroup(const SystemData& d, int leg, int horse) {
    int g = d.Marks[leg][0][horse];
    return g >= 1 && g <= kGroups ? g : 0;
}

MarkToggle ToggleMark(SystemData& d, int leg) {
    MarkToggle t;
    const int code = d.ClickedMarkCode;
    // For example, code 305 gives group 3 and horse 5, while code 417 gives horse 17 and is
    // rejected.
    const int g = code / 100;
    const int h = code - 100 * g;
    if (leg < 1 || leg > kLegs || g < 1 || g > kGroups || h < 1 || h > kHorses) return t;

    d.LegMarksChanged[leg] = 1;
    auto& m = d.Marks[leg];
    // The old group is read through HorseGroup, so a damaged group byte counts as none and the
    // press becomes a Set rather than a Move.
    const int a = HorseGroup(d, leg, h);
    // Counts stay within 0..16 even when a damaged file left them out of step.
    auto join = [&](int group) {
        m[group][h] = 1;
        if (m[group][0] < kHorses) ++m[group][0];
    };
    auto leave = [&](int group) {
        m[group][h] = 0;
        if (m[group][0] > 0) --m[group][0];
    };

    t.leg = leg;
    t.horse = h;
    t.group = g;
    t.oldGroup = a;
    if (a == g) {
        m[0][h] = 0;
        leave(a);
        t.change = MarkChange::Clear;
    } else if (a == 0) {
        m[0][h] = byte(g);
        join(g);
        t.change = MarkChange::Set;
    } else {
        m[0][h] = byte(g);
        join(g);
        leave(a);
        t.change = MarkChange::Move;
    }
    return t;
}

int MarkedInLeg(const SystemData& d, int leg) {
    int n = 0;
    for (int g = 1; g <= kGroups; ++g) n += d.Marks[leg][g][0];
    return n;
}

int MarkedHorseCount(const SystemData& d) {
    int n = 0;
    for (int leg = 1; leg <= kLegs; ++leg) n += MarkedInLeg(d, leg);
    return n;
}

int32 ComputeFullSystemSize(SystemData& d) {
    constexpr std::int64_t kMax = std::numeric_limits<int32>::max();
    std::int64_t size = 1;
    // The product is clamped after every multiply, so the 64-bit value never exceeds the int32
    // maximum times one leg's count and cannot overflow. A leg with no marks makes the result 0.
    for (int leg = 1; leg <= kLegs; ++leg) size = std::min(size * MarkedInLeg(d, leg), kMax);
    d.FullSystemSize = int32(size);
    return d.FullSystemSize;
}

bool GroupIsEmpty(const SystemData& d, int group) {
    for (int leg = 1; leg <= kLegs; ++leg)
        if (d.Marks[leg][group][0] != 0) return false;
    return true;
}

std::vector<WinnerCountCell> UpdateImpossibleWinnerCounts(SystemData& d) {
    std::vector<WinnerCountCell> changed;
    for (int g = 1; g <= kGroups; ++g) {
        int legsHeld = 0;
        for (int leg = 1; leg <= kLegs; ++leg)
            if (d.Marks[leg][g][0] > 0) ++legsHeld;
        for (int c = 0; c <= 7; ++c) {
            // For example, a group holding horses in three legs gets counts 0..3 possible and 4..7
            // impossible; a group with no horses gets all counts 0..7 impossible.
            flag impossible = c == 0 ? flag(legsHeld == 0) : flag(c > legsHeld);
            if (d.WinnerCountImpossible[c][g] != impossible) {
                d.WinnerCountImpossible[c][g] = impossible;
                changed.push_back({g, c});
            }
        }
    }
    return changed;
}

CellLook WinnerCountLook(const SystemData& d, int group, int count) {
    return CountLook(d.WinnerCountImpossible[count][group] != 0, d.WinnerCountAllowed[count][group] != 1);
}

bool ToggleWinnerCount(SystemData& d, int group) {
    const int c = d.ClickedWinnerCount;
    if (group < 1 || group > kGroups || c < 0 || c > 7) return false;
    // An impossible count cannot be toggled, so its allowed flag stays as it was.
    if (d.WinnerCountImpossible[c][group] != 0) return false;
    flag& allowed = d.WinnerCountAllowed[c][group];
    allowed = allowed == 0 ? 1 : 0;
    return true;
}

void ClearMarkTables(SystemData& d) {
    for (auto& leg : d.Marks)
        for (auto& slot : leg) slot.fill(0);
    // Both tables are set to 1; the impossible flags stay so until UpdateImpossibleWinnerCounts
    // recomputes them from the marks.
    for (auto& count : d.WinnerCountAllowed) count.fill(1);
    for (auto& count : d.WinnerCountImpossible) count.fill(1);
}

void ClearHorseNumberConditions(SystemData& d) {
    for (auto& leg : d.HorseConditionCells)
        for (auto& horse : leg) horse.fill(0);
    for (auto& hits : d.HorseCountForbidden) hits.fill(0);
    for (auto& hits : d.HorseCountUnreachable)
        for (int c = 1; c <= kConditions; ++c) hits[c] = 1;
    d.HorseCondUsedCount = 0;
    d.HorseCondInUse.fill(0);
}

}  // namespace trabol
