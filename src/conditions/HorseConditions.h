// The 100 conditions by horse number: a condition ticks start numbers in
// each leg and forbids some of the hit counts 0..7.  These routines keep the
// cells, the in-use and unreachable flags and the counts consistent; the
// window only paints what they leave behind.
#pragma once

#include <string>

#include "core/SystemData.h"

namespace trabol {

// The editor shows two conditions: side 1 (left) is the scroll position p
// (1..99), side 2 (right) is p + 1.
constexpr int kLeftSide = 1;
constexpr int kRightSide = 2;
inline int ShownCondition(int position, int side) { return position + side - 1; }

// A pressed cell is coded 1000 * side + 100 * leg + start number.
inline int HorseCellCode(int side, int leg, int horse) { return 1000 * side + 100 * leg + horse; }
struct HorseCell {
    int side = 0, leg = 0, horse = 0;
};
// False when the code names no cell (side 1..2, leg 1..7, start number 1..16).
bool DecodeHorseCellCode(int code, HorseCell& cell);

// Number of legs 1..7 in which condition c ticks at least one start number.
int ConditionLegCount(const SystemData& d, int c);

// Brings the in-use flag of c, HorseCondUsedCount and the unreachable flags
// of c in line with its cells.  True when the in-use flag changed (the
// heading then shows the new count).
bool UpdateConditionCounts(SystemData& d, int c);

// Flips the cell named by HorseCondClickedCode in the condition on show at
// `side`.  False (and nothing changed) when the code belongs to the other
// side or names no cell.  Counts, flags and headings are left to the caller.
bool ToggleHorseConditionCell(SystemData& d, int position, int side);

// Recounts the active conditions into HorseCondActiveCount and returns it.
int CountActiveConditions(SystemData& d);

// Allowed <-> forbidden for hit count k of c; returns the new flag.
flag ToggleHorseCountForbidden(SystemData& d, int c, int k);

// How a hit-count label of c is shown.
enum class HitCountState { Unreachable, Allowed, Forbidden };
HitCountState HorseHitCountState(const SystemData& d, int c, int k);

// A comment as it is stored: in the Windows character set, at most 40
// characters.
std::string StoredConditionComment(const std::string& text);

// The one-condition copy buffer.
void CopyHorseCondition(SystemData& d, int c, const std::string& commentText);
// False when no copy is held.  Leaves the active flag of c alone; the caller
// runs UpdateConditionCounts.
bool PasteHorseCondition(SystemData& d, int c);
// Empties the cells, forbidden counts and comment of c (not its active flag);
// the caller runs UpdateConditionCounts.
void ClearHorseCondition(SystemData& d, int c);

// Empties every condition: cells, forbidden counts, comments, in-use flags.
// Every hit count becomes unreachable again, as for any condition without a
// ticked cell, so that no forbidden count can be set on an empty condition.
// The active flags and the copy buffer stay.
void ResetAllHorseConditions(SystemData& d);

// Drops the cells of horses without a mark from all 100 conditions and
// brings every condition's in-use and unreachable flags up to date.
void DropUnmarkedHorseCells(SystemData& d);

// The row test.  horses[1..7] is the start number of each leg.
int HorseConditionHits(const SystemData& d, int c, const int horses[8]);
// True when c is active and in use and forbids the row's hit count.
bool HorseConditionRejects(const SystemData& d, int c, const int horses[8]);

}  // namespace trabol
