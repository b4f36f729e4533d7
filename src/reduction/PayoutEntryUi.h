// The payout entries for 7, 6 and 5 right that the win-chance window and
// the result window share: leaving either one stores the payout and shows
// its text in both.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace trabol {

// Stores the payout of k right (7, 6 or 5) that `text` gives into
// RowPayout[k] (the old payout stays when it gives none) and writes the
// payout's text into the entry of that name on both windows.
void LeavePayoutEntry(int k, const QString& text);

// Runs `exit` whenever the focus leaves `edit` for another control of its
// window (not when the user only switches to another window).
void OnEntryExit(QLineEdit* edit, std::function<void()> exit);

}  // namespace trabol
