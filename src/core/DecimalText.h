// Real numbers as the user reads them.  Windows and printouts show payouts,
// winnings and their other reals with the user's decimal separator; a price,
// a stake and a coupon position keep the comma on every desktop.  One window
// never mixes "12,50" and "12.50"; the files keep their own forms.
#pragma once

#include <string>

namespace trabol {

// `text` with every "," or "." that stands between two digits turned into
// `separator`: "0,05" -> "0.05", "  12.50" -> "  12,50".  Meant for a text
// that holds one number (a caption, a price, a payout), not for lists such
// as "1,4,7".
std::string WithDecimalSeparator(std::string text, char separator);

// The same with the user's separator (DecimalSeparator()).
std::string ShownDecimals(std::string text);

}  // namespace trabol
