// Clearing the main window's shown result after a condition change.  The
// computed rows, counts and system flags stay; only the labels and the flags
// that vouch for them are cleared.
#pragma once

namespace trabol {

// Clears every time: row and coupon counts "0", price " 0 €", the reduction
// labels, the hidden price breakdown, SystemPercentValid, KeepSystemOnce and
// SystemSaved.
void ClearComputedResult();

// The same, but KeepSystemOnce stays as it is.
void ResetComputedSystem();

// ClearComputedResult at the first change after the other-conditions or the
// scoring window was last activated; quiet after that until the latch is
// re-armed (RearmConditionChangeLatch).
void MarkConditionsChanged();

}  // namespace trabol
