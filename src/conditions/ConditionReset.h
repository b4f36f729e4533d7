// What a condition change clears of the computed result.  The rows stay in
// memory; only the flags that vouch for the shown result are dropped here,
// and the window layer clears the labels.
#pragma once

#include "core/SystemData.h"

namespace trabol {

// Drops SystemPercentValid and SystemSaved, and KeepSystemOnce when
// `clearKeepOnce` is set.
void ClearConditionResultFlags(SystemData& d, bool clearKeepOnce);

// The latch of the other-conditions and scoring windows: true for the first
// change since the latch was re-armed (the caller then clears the result);
// the latch is set either way.
bool TakeConditionChangeLatch(SystemData& d);
// Re-armed at the end of those windows' activation.
inline void RearmConditionChangeLatch(SystemData& d) { d.ComputedResultCleared = 0; }

}  // namespace trabol
