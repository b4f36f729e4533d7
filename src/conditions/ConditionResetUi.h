// The main window's result after a condition change in the other-conditions
// and scoring windows: cleared at the first change after such a window was
// activated, then left alone until one of them is activated again.
#pragma once

namespace trabol {

// Clears the shown result while ComputedResultCleared is 0, then sets it.
// The computed rows themselves stay.
void ClearResultOnConditionChange();

}  // namespace trabol
