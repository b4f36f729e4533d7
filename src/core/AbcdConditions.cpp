/*
 * Keeps the A/B/C/D conditions and the distribution list in SystemData as plain functions; the
 * main window calls them and then repaints. Cell and count toggles take the clicked cell from
 * ClickedAbcdCode and the condition from the scroll position and slot. A cell toggle also
 * recomputes the condition's legs in use and which hit counts are reachable, which the count
 * toggle and the count looks rely on. Grid rows map to distributions through AbcdListRowMap, which
 * BuildAbcdListRows fills and the list toggles read.
 */
#include "core/AbcdConditions.h"

#include <cstdio>

namespace trabol {

int AbcdSlotCondition(int position, int slot) {
    // For example, position 5 and slot 3 give condition 7; a slot outside 1..4 or a result outside
    // 1..kConditions gives 0.
    int c = position + slot - 1;
    return slot >= 1 && slot <= 4 && c >= 1 && c <= kConditions ? c : 0;
}

AbcdCellToggle ToggleAbcdConditionCell(SystemData& d, int position, int slot) {
    AbcdCellToggle t;
    const int c = AbcdSlotCondition(position, slot);
    // The tens digit is the group and the units digit the leg: 34 means group 3, leg 4.
    const int g = d.ClickedAbcdCode / 10;
    const int l = d.ClickedAbcdCode % 10;
    // An empty result (condition 0) tells the caller that nothing changed.
    if (c == 0 || g < 1 || g > kGroups || l < 1 || l > kLegs) return t;

    flag& cell = d.AbcdConditionCells[l][g][c];
    cell = cell == 1 ? 0 : 1;

    int legsInUse = 0;
    for (int leg = 1; leg <= kLegs; ++leg) {
        bool used = false;
        for (int group = 1; group <= kGroups; ++group) used = used || d.AbcdConditionCells[leg][group][c] == 1;
        if (used) ++legsInUse;
    }
    // Entry [0][0] of each condition holds its count of legs in use, which
    // RecountActiveAbcdConditions reads.
    d.AbcdConditionCells[0][0][c] = flag(legsInUse);

    for (int k = 0; k <= 7; ++k) {
        // With 3 legs in use, counts 0..3 stay reachable and 4..7 become unreachable; with none in
        // use, every count including 0 is unreachable. Only counts whose flag changed are
        // reported, so the caller repaints just those.
        flag unreachable = legsInUse == 0 || k > legsInUse ? 1 : 0;
        if (d.AbcdCountUnreachable[k][c] != unreachable) {
            d.AbcdCountUnreachable[k][c] = unreachable;
            t.changedCounts.push_back(k);
        }
    }
    t.condition = c;
    t.leg = l;
    t.group = g;
    return t;
}

bool ToggleAbcdConditionCount(SystemData& d, int position, int slot) {
    const int c = AbcdSlotCondition(position, slot);
    const int k = d.ClickedAbcdCode;
    // Here the code is the hit count itself, 0..7; an unreachable count keeps its forbidden flag.
    if (c == 0 || k < 0 || k > 7 || d.AbcdCountUnreachable[k][c] != 0) return false;
    flag& forbidden = d.AbcdCountForbidden[k][c];
    forbidden = forbidden == 1 ? 0 : 1;
    return true;
}

bool RecountActiveAbcdConditions(SystemData& d) {
    int n = 0;
    for (int c = 1; c <= kConditions; ++c)
        if (d.AbcdConditionCells[0][0][c] > 0) ++n;
    // Returns false without writing when the count is unchanged.
    if (n == d.ActiveAbcdConditionCount) return false;
    d.ActiveAbcdConditionCount = byte(n);
    return true;
}

std::string AbcdHeading(int conditionsInUse) { return "Ehdot, " + std::to_string(conditionsInUse) + " kpl"; }

void ClearAbcdConditionTables(SystemData& d) {
    for (auto& leg : d.AbcdConditionCells)
        for (auto& group : leg) group.fill(0);
    for (auto& hits : d.AbcdCountForbidden) hits.fill(0);
    // Conditions 1..kConditions are marked unreachable, the same state a cell toggle gives a
    // condition with no legs in use.
    for (auto& hits : d.AbcdCountUnreachable)
        for (int c = 1; c <= kConditions; ++c) hits[c] = 1;
    d.ActiveAbcdConditionCount = 0;
}

CellLook AbcdGroupCellLook(const SystemData& d, int leg, int group, int condition) {
    if (d.AbcdConditionCells[leg][group][condition] == 1) return {GroupColour(group), clBlack};
    return kEmptyLook;
}

CellLook AbcdCountCellLook(const SystemData& d, int count, int condition) {
    return CountLook(d.AbcdCountUnreachable[count][condition] == 1, d.AbcdCountForbidden[count][condition] != 0);
}

// ---- Distribution list ---------------------------------------------------------------------

std::string AbcdKeptText(const SystemData& d, int distribution) {
    // No row of a listed distribution is taken away by anything else, so the
    // kept share of an allowed one is always the whole.
    return d.AbcdNejFlags[distribution] == 1 ? "  Nej " : " 100 %";
}

std::vector<AbcdListRow> BuildAbcdListRows(SystemData& d) {
    std::vector<AbcdListRow> rows;
    // Cleared first so that grid rows past the last listed distribution map to 0 and read as
    // blank.
    d.AbcdListRowMap.fill(0);
    for (int i = 1; i <= kDistributions; ++i) {
        if (d.AbcdDistributionRows[i] <= 0) continue;
        char count[24];
        // %9d right-aligns the row count in nine characters; the 24-byte buffer holds any int.
        std::snprintf(count, sizeof count, "%9d", int(d.AbcdDistributionRows[i]));
        rows.push_back({d.AbcdDistributionTexts[i], count, AbcdKeptText(d, i)});
        // Grid row k shows the k-th listed distribution, so row 1 maps to the first one pushed and
        // row 0 stays unused.
        d.AbcdListRowMap[rows.size()] = byte(i);
    }
    return rows;
}

namespace {

// The four counts of " a  b  c  d" add up to 7.
bool DistributionTextSound(const std::string& text) {
    int sum = 0;
    for (std::size_t pos : {1u, 4u, 7u, 10u}) {
        // Reads single digits at 1, 4, 7 and 10: " 4  2  1  0" sums to 7 and passes, while a short
        // text or a non-digit fails.
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return false;
        sum += text[pos] - '0';
    }
    return sum == 7;
}

int ListedDistribution(const SystemData& d, int row) {
    if (row < 1 || row > kDistributions) return 0;
    int i = d.AbcdListRowMap[row];
    return i >= 1 && i <= kDistributions ? i : 0;
}

}  // namespace

AbcdRowToggle ToggleListedDistribution(SystemData& d, int row) {
    AbcdRowToggle t;
    const int i = ListedDistribution(d, row);
    if (i == 0) return t;
    t.toggled = true;
    // Reported to the caller only; the flip happens whatever it says.
    t.textBroken = !DistributionTextSound(d.AbcdDistributionTexts[i]);
    flag& excluded = d.AbcdNejFlags[i];
    if (excluded == 1) {
        excluded = 0;
        // Kept from going below 0.
        if (d.AbcdNejCount > 0) --d.AbcdNejCount;
    } else {
        excluded = 1;
        ++d.AbcdNejCount;
    }
    t.kept = AbcdKeptText(d, i);
    return t;
}

std::vector<int> ExcludeListedDistributionRows(SystemData& d) {
    std::vector<int> rows;
    for (int r = 1; r <= kDistributions; ++r) {
        const int i = ListedDistribution(d, r);
        // Blank rows and already excluded ones are skipped, so each returned row had its flag
        // changed and raised the count exactly once.
        if (i == 0 || d.AbcdNejFlags[i] == 1) continue;
        d.AbcdNejFlags[i] = 1;
        ++d.AbcdNejCount;
        rows.push_back(r);
    }
    return rows;
}

void ClearNejFlags(SystemData& d) {
    d.AbcdNejFlags.fill(0);
    d.AbcdNejCount = 0;
}

}  // namespace trabol
