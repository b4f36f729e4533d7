// How the rows spread over 15 classes of the estimated 7-right payout:
// the public's rows, estimated from the betting percentages, and the single
// rows of the system.  The more the public has played a row, the larger the
// product of its seven percentages and the lower its payout.
#pragma once

#include <array>
#include <string>

#include "core/SystemData.h"

namespace trabol {

constexpr int kPayoutClasses = 15;

// The class 1..15 of a row whose seven whole percentages multiply to
// `product` (a whole number), from u = product x 10^-5 rounded (halves to even): class 1 for
// u above 130 000 down to class 14 for u from 73 to 130, and class 15 for
// every smaller product above 0.  0 (no class) for 0, a negative product or
// NaN; +infinity lies above every bound: class 1.
int PayoutClass(double product);

struct PublicPayoutDistribution {
    std::array<double, kPayoutClasses + 1> share{};   // [1..15], probabilities
    int legsWithoutEntries = 0;   // legs with no percentage above 1: "Fel. Avbryt!" each
};

// Goes through every combination of one entry per leg, an entry being a
// horse 1..15 with more than 1 % or all the 1 % horses of the leg together,
// and adds the combination's probability to its class.  A leg without a
// horse above 1 % leaves every class at 0.
PublicPayoutDistribution PublicPayoutShares(const SystemData& d);

// The single rows 1..RowCount of SingleRowCopy counted per class
// ([1..15]).  A row with a 0 % horse, or without a start number in some
// leg, counts in no class.
std::array<int32, kPayoutClasses + 1> SystemPayoutCounts(const SystemData& d);

// Whole percent of a probability, halves to even; 0 for anything out of
// range.
int32 SharePercent(double share);

// The game whose stake and class bounds the window shows: the game of the
// last list by GameCode, V75 and GS75 by theirs and the Finnish game by any
// other ("t75"); with no list, the game of GameKind (V75, GS75, else the
// Finnish game).
enum class PayoutGame { Finnish, V75, GS75 };
PayoutGame PayoutGameOf(const SystemData& d);

// What the window shows of a game: the heading of the bound column, the
// stake the bounds refer to (with a comma on every desktop), and the
// class bounds in euro: bounds[k] is the upper bound of class k and the
// lower bound of class k + 1 (k = 1..14), "100" .. "180 000" for V75, twice
// that for GS75, "125" .. "225 000" for the Finnish game.
struct PayoutGameCaptions {
    std::string heading;
    std::string stake;
    std::array<std::string, kPayoutClasses> bounds;
};
PayoutGameCaptions PayoutCaptions(PayoutGame game);

}  // namespace trabol
