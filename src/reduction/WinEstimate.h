// The win-chance estimate of a reduced system: every row of the marked
// system that passes the chosen restrictions weighs the product of its
// horses' win probabilities; the weights of the rows that agree with a
// picked row in exactly 5, exactly 6 and all 7 legs, over the total weight,
// give the chance of each class among N drawn rows and its expected return.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/RowFilter.h"
#include "core/SystemData.h"

namespace trabol {

// What stops the estimate before it starts.
enum class ChanceCheck {
    Ready,
    RowNotReady,   // some leg has no picked horse: "Rivi ei ole valmis. "
    OnlyZeros,     // some leg has no win probability above 0: "Jossain lähdössä vain 0."
};
ChanceCheck CheckChanceInputs(const SystemData& d);

// The seven restriction boxes of the window, and the main window's payout box.
struct ChanceSwitches {
    bool winners = true;          // CBVinnare
    bool abcdConditions = true;   // CBVillkor
    bool abcdList = true;         // CBABCD
    bool horseNumbers = true;     // CBStartnr
    bool scoring = true;          // CBChans
    bool payout = true;           // CBUtdelning
    bool other = true;            // CBOvrigt
    bool mainPayoutBox = false;   // TV75x.CBUtdelning
};

struct ChanceFilter {
    RowFilterSettings settings;
    // The window's payout box is ticked while some leg has no percentages:
    // "Voitto-osuus ei voi laskea, koska prosentit puuttuvat."  The box is
    // to be unticked; the estimate runs without the payout test.
    bool percentagesMissing = false;
};

// The restrictions the estimate applies.  The group conditions take no
// part: their member conditions are tested on their own.
ChanceFilter ChanceFilterFor(const SystemData& d, const ChanceSwitches& s);

enum class ChanceEnd {
    Complete,
    NoMarks,     // some leg has no marked horse: "Anna koko rivi."
    Cancelled,   // "Laskenta on keskeytetty."
};

struct ChanceSums {
    ChanceEnd end = ChanceEnd::Complete;
    int32 kept = 0;    // rows that passed (so far, when cancelled)
    double W = 0;      // total weight
    double P7 = 0, P6 = 0, P5 = 0;
};

struct ChanceProgress {
    std::function<bool()> cancel;              // true stops the run
    std::function<void(int32)> keptRows;       // at every 20 000th kept row
};

// Sums the weights over the rows of the marked system that pass the
// restrictions, rows in system order (leg 7 fastest), each weight the
// product w[1] x .. x w[7] of WinProbability taken from leg 1.  Compiles
// the restrictions (rebuilding the scoring product limits first).
ChanceSums SumChanceWeights(SystemData& d, const RowFilterSettings& s, const ChanceProgress& progress = {});

// The captions of the result labels for N rows and the payouts of 5, 6
// and 7 right.  Chances go into chance[5..7] ("Lch5".."Lch7"), values into
// value[5..7] ("Lverde5".."Lverde7"), their sum into `sum` ("Lsumverde").
// With no weight at all (W = 0) every caption is "-"; a chance too small
// to show as "1 suhde y" shows "0".
struct ChanceTexts {
    std::array<std::string, 8> chance;
    std::array<std::string, 8> value;
    std::string sum;
};
ChanceTexts ChanceResultTexts(const ChanceSums& sums, const std::array<double, 9>& rowPayout, int32 n);

// N as typed: a whole number from 1 to 1 000 000, else nothing.
bool ParseEstimateRowCount(const std::string& text, int32& n);

// Rounds to the nearest whole number, an exact half to the even one; false
// when the value is not finite or lies outside the 64-bit range.
bool RoundToInt64(double x, std::int64_t& out);

}  // namespace trabol
