// Horse marks: setting, moving and clearing a horse's group in a leg, the
// unreduced system size, and the per-group winner counts.
#pragma once

#include <vector>

#include "core/CellLook.h"
#include "core/SystemData.h"

namespace trabol {

// What one press on a mark cell did to its horse.
enum class MarkChange { None, Set, Move, Clear };

struct MarkToggle {
    MarkChange change = MarkChange::None;
    int leg = 0;
    int horse = 0;
    int group = 0;     // the pressed group 1..4
    int oldGroup = 0;  // the horse's group before the press, 0 = none
};

// The group of a horse as stored in Marks; a stored value outside 1..4
// (only a damaged file brings one) reads as no group.
int HorseGroup(const SystemData& d, int leg, int horse);

// The mark toggle of `leg`: reads ClickedMarkCode (group x 100 + start
// number), flags the leg in LegMarksChanged and sets, moves or clears the
// horse's group, keeping the group row, the member flags and the group counts
// in step.  A code outside 101..416 (or a leg outside 1..7) changes nothing
// and gives MarkChange::None.
MarkToggle ToggleMark(SystemData& d, int leg);

// Marked horses of one leg: the sum of its four group counts.
int MarkedInLeg(const SystemData& d, int leg);

// Marked horses of all seven legs.
int MarkedHorseCount(const SystemData& d);

// Stores and returns FullSystemSize, the product of the legs' marked-horse
// numbers (0 when a leg has none).  Saturates at the int32 maximum instead of
// overflowing when damaged counts would take it there.
int32 ComputeFullSystemSize(SystemData& d);

// True when the group holds no horse in any leg.
bool GroupIsEmpty(const SystemData& d, int group);

struct WinnerCountCell {
    int group = 0;
    int count = 0;
    bool operator==(const WinnerCountCell&) const = default;
};

// Brings WinnerCountImpossible in line with the marks: count c >= 1 of a
// group is impossible when fewer than c legs hold a horse of it, count 0 when
// no leg does.  Returns the cells whose flag changed, group A..D, count 0..7.
std::vector<WinnerCountCell> UpdateImpossibleWinnerCounts(SystemData& d);

// The look of winner-count cell (group, count) from the two tables.
CellLook WinnerCountLook(const SystemData& d, int group, int count);

// The winner-count toggle of `group`: flips WinnerCountAllowed for
// ClickedWinnerCount unless that count is impossible (or outside 0..7).
// True when the flag was flipped.
bool ToggleWinnerCount(SystemData& d, int group);

// Every mark of every leg gone; every winner count allowed and impossible.
void ClearMarkTables(SystemData& d);

// Every condition by horse number emptied (cells, forbidden counts, in-use
// flags); every hit count unreachable.  Switches and comments stay.
void ClearHorseNumberConditions(SystemData& d);

}  // namespace trabol
