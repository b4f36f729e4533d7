// The 100 A/B/C/D conditions edited on the main window, and the main
// window's block of the A/B/C/D distribution list.
#pragma once

#include <string>
#include <vector>

#include "core/CellLook.h"
#include "core/SystemData.h"

namespace trabol {

// The condition shown in visible slot 1..4 at scroll position `position`;
// 0 when that is not a condition 1..100.
int AbcdSlotCondition(int position, int slot);

struct AbcdCellToggle {
    int condition = 0;  // 0 when nothing was toggled
    int leg = 0;
    int group = 0;
    std::vector<int> changedCounts;  // hit counts whose unreachable flag changed
};

// Flips the group cell named by ClickedAbcdCode (10 x group + leg) of the
// condition in `slot`, recounts the condition's legs in use into
// AbcdConditionCells[0][0][c] and brings its unreachable hit counts in line:
// none reachable without a leg in use, else 0..legs in use.
AbcdCellToggle ToggleAbcdConditionCell(SystemData& d, int position, int slot);

// Flips the forbidden flag of hit count ClickedAbcdCode of the condition in
// `slot`.  An unreachable count is left alone: false, nothing changed.
bool ToggleAbcdConditionCount(SystemData& d, int position, int slot);

// Counts the conditions in use; true when ActiveAbcdConditionCount changed.
bool RecountActiveAbcdConditions(SystemData& d);

// "Ehdot, n kpl".
std::string AbcdHeading(int conditionsInUse);

// Every condition emptied: no cell ticked, no count forbidden, every count
// unreachable, none in use.
void ClearAbcdConditionTables(SystemData& d);

CellLook AbcdGroupCellLook(const SystemData& d, int leg, int group, int condition);
CellLook AbcdCountCellLook(const SystemData& d, int count, int condition);

// ---- Distribution list on the main window ------------------------------------------

struct AbcdListRow {
    std::string distribution;  // " 4  2  1  0"
    std::string rows;          // the row count right-aligned in nine characters
    std::string kept;          // "  Nej " or the kept share " 100 %"
};

// The listed rows: one per distribution whose AbcdDistributionRows is above
// 0, in distribution order.  Records which distribution each grid row shows
// in AbcdListRowMap (0 = blank row).
std::vector<AbcdListRow> BuildAbcdListRows(SystemData& d);

// Column 2 of a listed distribution.
std::string AbcdKeptText(const SystemData& d, int distribution);

struct AbcdRowToggle {
    bool toggled = false;
    bool textBroken = false;  // the distribution's four counts do not add up to 7
    std::string kept;
};

// Flips the exclusion of the distribution listed in grid row `row`; a blank
// row (or the header) changes nothing.
AbcdRowToggle ToggleListedDistribution(SystemData& d, int row);

// Excludes every listed distribution not yet excluded; returns their rows.
std::vector<int> ExcludeListedDistributionRows(SystemData& d);

// Every distribution allowed again.
void ClearNejFlags(SystemData& d);

}  // namespace trabol
