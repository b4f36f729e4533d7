// Conditions on the start numbers of a row, whatever groups the horses are
// in: how often each number stands, 20 number groups, equal numbers, odd
// numbers and repeated numbers.  Editing rules and the meaning for a row.
#pragma once

#include <array>
#include <string>

#include "core/SystemData.h"

namespace trabol {

// A row: the start number of each leg in row[1..7] (row[0] unused).
using NumberRow = std::array<int, 8>;

// 0 becomes 1, anything else 0.  Used by every forbidden/allowed cell.
void FlipForbidden(flag& entry);
void FlipForbidden(int32& entry);

// Number groups.  Membership: 1 becomes 0, anything else 1.
void ToggleNumberGroupMember(SystemTables& d, int number, int group);
// Stores the two flags of a group (the window never leaves both set) and
// recounts NumberGroupUsedCount.
void SetNumberGroupFlags(SystemTables& d, int group, bool required, bool removed);
int CountUsedNumberGroups(SystemTables& d);
// "Ehdot nro:lle, 3 kpl"
std::string NumberGroupHeading(int usedCount);

// Caption of the equal-numbers hint: the least count of equal numbers that
// SameNumberForbidden leaves allowed.
std::string SameNumberCaption(const SystemTables& d);

// The repeated-numbers mode of column j (1..3) from its two boxes:
// 0 off, 1 "Vaad.", 2 "Poist." ("Poist." wins when both are given).
void SetPairMode(SystemTables& d, int column, bool required, bool removed);

// True when the row passes every other condition.  With `skipIdleGroups`
// a flagged number group without members or with bounds 0..7 is left out,
// as the row computation and the system percentages do.
bool OtherConditionsPass(const SystemTables& d, const NumberRow& row, bool skipIdleGroups);

}  // namespace trabol
