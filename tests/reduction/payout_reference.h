// The public's payout distribution computed the plain way: an odometer over
// one entry per leg, the class found by rounding u and comparing it with
// every bound, each probability added to its class in memory.  The engine
// must give the same shares to the last bit.
#pragma once

#include <cmath>
#include <vector>

#include "reduction/PayoutDistribution.h"

namespace trabol::test {

// The class table read literally, with class 15 reaching up to class 14.
inline int PlainPayoutClass(double product) {
    if (product <= 0) return 0;
    const double u = std::nearbyint(product / 100000.0);
    const double least[15] = {0, 130001, 72001, 40626, 22808, 13001, 7201, 4063, 2282, 1301, 721, 407, 229, 131, 73};
    for (int k = 1; k <= 14; ++k)
        if (u >= least[k]) return k;
    return 15;
}

inline PublicPayoutDistribution PlainPublicPayoutShares(const SystemData& d) {
    PublicPayoutDistribution out;
    std::vector<int> list[8];
    int ones[8] = {};
    for (int leg = 1; leg <= 7; ++leg) {
        for (int h = 1; h <= 15; ++h) {
            if (d.LegPercentages[leg][h] > 1) list[leg].push_back(d.LegPercentages[leg][h]);
            if (d.LegPercentages[leg][h] == 1) ++ones[leg];
        }
        if (list[leg].empty()) ++out.legsWithoutEntries;
    }
    if (out.legsWithoutEntries > 0) return out;
    // Index i of a leg: its list entries 0..size-1, then the 1 % entry.
    std::size_t at[8] = {};
    for (;;) {
        double product = 1.0, multiple = 1.0;
        for (int leg = 1; leg <= 7; ++leg) {
            const bool onePercent = at[leg] == list[leg].size();
            product *= onePercent ? 1.0 : double(list[leg][at[leg]]);
            if (onePercent) multiple *= ones[leg];
        }
        if (int k = PlainPayoutClass(product)) out.share[std::size_t(k)] += multiple * product * 1e-14;
        int leg = 7;
        while (leg >= 1 && ++at[leg] == list[leg].size() + (ones[leg] > 0 ? 1 : 0)) at[leg--] = 0;
        if (leg == 0) return out;
    }
}

}  // namespace trabol::test
