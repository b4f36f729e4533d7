// The payout of one winning row (7, 6 or 5 right) as the user types it and
// as the payout entries show it.  The result window and the win-chance
// window share these entries, so both read and write them by this one rule.
#pragma once

#include <optional>
#include <string>

namespace trabol {

// Highest payout an entry accepts, in euro.
constexpr double kMaxRowPayout = 100000000.0;

// The value of a typed payout: whole euros, then optionally "," or "." and
// up to two decimals (more are ignored; a "." decides when both occur).
// Nothing when the text is not such a number (no sign anywhere, no inner
// blanks, no thousands separator) or lies above kMaxRowPayout.
std::optional<double> ParsePayoutText(const std::string& text);

// The entry's text for a payout: the value with the user's decimal
// separator and two decimals, right-aligned to seven whole-number digits
// with leading blanks ("12.5" -> "     12,50").
std::string FormatPayoutText(double payout);

// The entries' text before any payout is given: "0,00" with the user's
// decimal separator, so that it matches the payouts shown beside it.
std::string DesignedPayoutText();

// Leaving an entry: the payout the text gives, or `old` when it gives none.
inline double AcceptPayoutText(const std::string& text, double old) {
    return ParsePayoutText(text).value_or(old);
}

}  // namespace trabol
