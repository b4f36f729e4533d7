/*
 * Provides the editing steps and the row test for the conditions on start numbers. The edit
 * helpers flip single flags, and SetNumberGroupFlags keeps NumberGroupUsedCount in step by calling
 * CountUsedNumberGroups after every change. OtherConditionsPass first counts how often each start
 * number stands in the row. It then tests, in turn, the per-number count table, the flagged number
 * groups, the equal-number and odd-number tables and the three repeated-number modes. It returns
 * false at the first test that fails.
 */
#include "conditions/OtherConditions.h"

namespace trabol {

void FlipForbidden(flag& entry) { entry = entry == 0 ? 1 : 0; }
void FlipForbidden(int32& entry) { entry = entry == 0 ? 1 : 0; }

void ToggleNumberGroupMember(SystemTables& d, int number, int group) {
    flag& m = d.NumberGroupMember[std::size_t(number)][std::size_t(group)];
    // Unlike FlipForbidden, this turns 1 into 0 and any other value into 1, because only the value
    // 1 is read as membership.
    m = m == 1 ? 0 : 1;
}

void SetNumberGroupFlags(SystemTables& d, int group, bool required, bool removed) {
    d.NumberGroupRequired[std::size_t(group)] = required ? 1 : 0;
    d.NumberGroupRemoved[std::size_t(group)] = removed ? 1 : 0;
    CountUsedNumberGroups(d);
}

int CountUsedNumberGroups(SystemTables& d) {
    int used = 0;
    for (int g = 1; g <= kNumberGroups; ++g)
        if (d.NumberGroupRequired[std::size_t(g)] == 1 || d.NumberGroupRemoved[std::size_t(g)] == 1) ++used;
    d.NumberGroupUsedCount = byte(used);
    return used;
}

std::string NumberGroupHeading(int usedCount) { return "Ehdot nro:lle, " + std::to_string(usedCount) + " kpl"; }

std::string SameNumberCaption(const SystemTables& d) {
    for (int k = 2; k <= 6; ++k)
        if (d.SameNumberForbidden[std::size_t(k)] == 0) return "Väh. " + std::to_string(k) + " samaa nroa";
    // Reached only when 2..6 are all forbidden, so the entry for 7 decides between all numbers
    // equal and no row at all.
    return d.SameNumberForbidden[7] == 0 ? "Kaikki nrot samoja" : "Ei rivejä ";
}

void SetPairMode(SystemTables& d, int column, bool required, bool removed) {
    int32 mode = 0;
    if (required) mode = 1;
    // Checked after `required`, so removal wins when both boxes are given.
    if (removed) mode = 2;
    d.PairModes[std::size_t(column)] = mode;
}

bool OtherConditionsPass(const SystemTables& d, const NumberRow& row, bool skipIdleGroups) {
    // Indexed by start number 1..16; a leg whose number lies outside 1..16 adds to no count.
    std::array<int, 17> occ{};
    for (int l = 1; l <= kLegs; ++l) {
        int n = row[std::size_t(l)];
        if (n >= 1 && n <= kHorses) ++occ[std::size_t(n)];
    }

    for (int n = 1; n <= kHorses; ++n)
        if (d.NumberCountForbidden[std::size_t(n)][std::size_t(occ[std::size_t(n)])] == 1) return false;

    for (int g = 1; g <= kNumberGroups; ++g) {
        const auto gi = std::size_t(g);
        bool required = d.NumberGroupRequired[gi] == 1, removed = d.NumberGroupRemoved[gi] == 1;
        if (!required && !removed) continue;
        int count = 0;
        bool hasMember = false;
        for (int n = 1; n <= kHorses; ++n) {
            if (d.NumberGroupMember[std::size_t(n)][gi] != 1) continue;
            hasMember = true;
            // `count` is the number of legs whose horse is in the group; for group {3, 5} and a
            // row starting 3, 3, 5, 1 it is at least 3.
            count += occ[std::size_t(n)];
        }
        int lo = d.NumberGroupMin[gi], hi = d.NumberGroupMax[gi];
        // Bounds 0..7 hold every possible count, and a group without members always counts 0;
        // skipping such groups keeps them from keeping or dropping every row.
        if (skipIdleGroups && (!hasMember || (lo == 0 && hi == 7))) continue;
        bool inside = lo <= count && count <= hi;
        if ((required && !inside) || (removed && inside)) return false;
    }

    bool allDifferent = true;
    int repeated = 0, odd = 0;
    for (int n = 1; n <= kHorses; ++n) {
        int k = occ[std::size_t(n)];
        if (k >= 2) {
            allDifferent = false;
            ++repeated;
            // Index k of 2 or more forbids any number standing exactly k times; index 1 is used
            // differently, for rows whose numbers are all different.
            if (d.SameNumberForbidden[std::size_t(k)] == 1) return false;
        }
        // `odd` counts legs, not distinct numbers, whose start number is odd.
        if (n % 2 == 1) odd += k;
    }
    if (d.SameNumberForbidden[1] == 1 && allDifferent) return false;
    if (d.OddCountForbidden[std::size_t(odd)] == 1) return false;

    // `repeated` is how many distinct numbers stand at least twice. A row with 4 twice and 7 three
    // times gives 2, so a required column 3 rejects it and a removed column 2 rejects it too.
    for (int j = 1; j <= 3; ++j) {
        int32 mode = d.PairModes[std::size_t(j)];
        if ((mode == 1 && repeated < j) || (mode == 2 && repeated >= j)) return false;
    }
    return true;
}

}  // namespace trabol
