#include "reduction/PayoutDistribution.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/ListGame.h"
#include "reduction/WinEstimate.h"

namespace trabol {
namespace {

// The least u of classes 1..14.
constexpr std::array<std::int64_t, 15> kLeastU = {0, 130001, 72001, 40626, 22808, 13001, 7201, 4063,
                                                  2282, 1301, 721, 407, 229, 131, 73};

// The least product whose u reaches each bound.  A product of whole
// percentages is a whole number, so u >= b exactly when the product
// passes b x 10^5 - 50 000, where an exact half goes to the even one.
//
// A binary power range [2^e, 2^(e+1)) spans a factor 2 and every bound is
// about 3.1 times the next-but-one (never less than 3.1), so a range holds
// at most two bounds: the exponent of a product picks the classes below its
// range and the two bounds to compare with, instead of comparing with all
// fourteen.  The table is built while compiling, and a range with a third
// bound stops the build.
struct ClassThresholds {
    std::array<double, 15> least{};
    struct Range {
        // Bounds within the range, ascending; a slot without one is NaN,
        // which no comparison passes, so +infinity (in the top range, above
        // all fourteen bounds) comes out as class 1.
        std::array<double, 2> inside{};
        int below = 0;                    // bounds at or below its start
    };
    std::array<Range, 2048> range{};      // by the biased exponent of a product
    constexpr ClassThresholds() {
        for (int k = 1; k <= 14; ++k) {
            const std::int64_t b = kLeastU[std::size_t(k)];
            least[std::size_t(k)] = double(b * 100000 - 50000 + (b % 2 == 0 ? 0 : 1));
        }
        constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
        constexpr double kInf = std::numeric_limits<double>::infinity();
        for (int e = 0; e < 2048; ++e) {
            Range& r = range[std::size_t(e)];
            // Exponent 0 holds the denormals from 0 up; 2047 holds +infinity.
            const double start = std::bit_cast<double>(std::uint64_t(e) << 52);
            const double end = e < 2047 ? std::bit_cast<double>(std::uint64_t(e + 1) << 52) : kInf;
            r.inside = {kNone, kNone};
            std::size_t n = 0;
            for (int k = 14; k >= 1; --k) {
                const double t = least[std::size_t(k)];
                if (t <= start) {
                    ++r.below;
                } else if (t < end) {
                    if (n == r.inside.size()) throw std::logic_error("three payout class bounds in one binary range");
                    r.inside[n++] = t;
                }
            }
        }
    }
    // Classes 1..14 above their thresholds, from the top; every smaller
    // positive product is class 15, so no product above 0 falls between
    // two classes.  0, negatives and NaN have no class.
    int Of(double product) const {
        if (!(product > 0)) return 0;
        const Range& r = range[std::bit_cast<std::uint64_t>(product) >> 52];
        return kPayoutClasses - r.below - (product >= r.inside[0] ? 1 : 0) - (product >= r.inside[1] ? 1 : 0);
    }
};

constexpr ClassThresholds kThresholds;

// One leg's entries: the horses above 1 % in start-number order, then the
// 1 % horses together (value 1, counted as many times as there are).
struct LegEntries {
    std::vector<double> value, count;
};

}  // namespace

int PayoutClass(double product) { return kThresholds.Of(product); }

PublicPayoutDistribution PublicPayoutShares(const SystemData& d) {
    PublicPayoutDistribution out;
    LegEntries legs[8];
    for (int leg = 1; leg <= kLegs; ++leg) {
        int ones = 0;
        for (int h = 1; h <= 15; ++h) {
            const int32 p = d.LegPercentages[std::size_t(leg)][std::size_t(h)];
            if (p > 1) {
                legs[leg].value.push_back(double(p));
                legs[leg].count.push_back(1.0);
            } else if (p == 1) {
                ++ones;
            }
        }
        if (legs[leg].value.empty()) ++out.legsWithoutEntries;
        if (ones > 0) {
            legs[leg].value.push_back(1.0);
            legs[leg].count.push_back(double(ones));
        }
    }
    // Such a leg counts 0 in every combination: no combination has a class.
    if (out.legsWithoutEntries > 0) return out;

    const ClassThresholds& classes = kThresholds;
    double sum[kPayoutClasses + 1] = {};
    // Consecutive combinations mostly fall in one class: its running total
    // stays in a register until the class changes, and every class still
    // adds its probabilities one by one in combination order.
    int current = 0;
    double total = 0.0;
    auto enter = [&](int k) {
        if (k == current) return;
        sum[current] = total;
        current = k;
        total = sum[k];
    };
    // Products and multiplicities of legs 1..6 from the left, leg 7 inside.
    double product[7] = {1.0}, multiple[7] = {1.0};
    std::size_t at[7] = {};
    const LegEntries& last = legs[7];
    const std::size_t lastSize = last.value.size();
    double lastMultiple[kHorses] = {};
    const double lastLeast = *std::min_element(last.value.begin(), last.value.end());
    const double lastMost = *std::max_element(last.value.begin(), last.value.end());
    int leg = 1;
    at[1] = 0;
    while (leg >= 1) {
        if (at[leg] == legs[leg].value.size()) {
            --leg;
            if (leg >= 1) ++at[leg];
            continue;
        }
        product[leg] = product[leg - 1] * legs[leg].value[at[leg]];
        multiple[leg] = multiple[leg - 1] * legs[leg].count[at[leg]];
        if (leg < 6) {
            ++leg;
            at[leg] = 0;
            continue;
        }
        const double p6 = product[6], m6 = multiple[6];
        for (std::size_t i = 0; i < lastSize; ++i) lastMultiple[i] = m6 * last.count[i];
        // The class grows with the product: when the smallest and the
        // largest leg-7 entry give the same class, every entry does.
        if (const int k = classes.Of(p6 * lastLeast); k == classes.Of(p6 * lastMost)) {
            enter(k);
            for (std::size_t i = 0; i < lastSize; ++i) total += lastMultiple[i] * (p6 * last.value[i]) * 1e-14;
            ++at[6];
            continue;
        }
        for (std::size_t i = 0; i < lastSize; ++i) {
            const double pi = p6 * last.value[i];
            const int k = classes.Of(pi);
            enter(k);
            total += lastMultiple[i] * pi * 1e-14;
        }
        ++at[6];
    }
    sum[current] = total;
    for (int k = 1; k <= kPayoutClasses; ++k) out.share[std::size_t(k)] = sum[k];
    return out;
}

std::array<int32, kPayoutClasses + 1> SystemPayoutCounts(const SystemData& d) {
    std::array<int32, kPayoutClasses + 1> n{};
    const int32 rows = std::min(d.RowCount, int32(kRowCapacity));
    const byte* horse[8] = {};
    for (int leg = 1; leg <= kLegs; ++leg) horse[leg] = d.SingleRowCopy[leg];
    for (int32 r = 1; r <= rows; ++r) {
        double product = 1.0;
        for (int leg = 1; leg <= kLegs; ++leg) {
            const int h = horse[leg][r];
            product *= h >= 1 && h <= kHorses ? double(d.LegPercentages[std::size_t(leg)][std::size_t(h)]) : 0.0;
        }
        if (const int k = PayoutClass(product)) ++n[std::size_t(k)];
    }
    return n;
}

int32 SharePercent(double share) {
    std::int64_t p;
    if (!RoundToInt64(share * 100, p) || p < 0 || p > 1000000) return 0;
    return int32(p);
}

PayoutGame PayoutGameOf(const SystemData& d) {
    if (d.GameCode == kV75GameCode) return PayoutGame::V75;
    if (d.GameCode == kGs75GameCode) return PayoutGame::GS75;
    if (!d.GameCode.empty()) return PayoutGame::Finnish;
    // No list this run (a loaded system, say): the game the program plays.
    if (d.GameKind == kV75GameKind) return PayoutGame::V75;
    if (d.GameKind == kGs75GameKind) return PayoutGame::GS75;
    return PayoutGame::Finnish;
}

PayoutGameCaptions PayoutCaptions(PayoutGame game) {
    // Upper bounds of classes 1..14 in euro.  V75: the estimate K / product
    // with the V75 constant, at a stake of 0,05; GS75 twice that, at 0,1.
    // The Finnish game: the same estimate with the Finnish constant (1.625
    // against 1.3 x 10^12: the V75 bounds times 5/4, in whole euros), at 0,05.
    static constexpr int kV75[15] = {0, 100, 180, 320, 570, 1000, 1800, 3200, 5700, 10000, 18000, 32000, 57000, 100000, 180000};
    PayoutGameCaptions c;
    const char* stake = "0,05";
    switch (game) {
        case PayoutGame::V75: c.heading = "V75, 7 oikein [€]"; break;
        case PayoutGame::GS75: c.heading = "GS75, 7 oikein [€]"; stake = "0,1"; break;
        case PayoutGame::Finnish: c.heading = "Jakauma 7 oikein [€]"; break;
    }
    // A stake, like the stake boxes, keeps its comma on every desktop.
    c.stake = "Panos " + std::string(stake) + " €";
    for (int k = 1; k <= 14; ++k) {
        const int v = game == PayoutGame::Finnish ? kV75[k] * 5 / 4 : kV75[k] * (game == PayoutGame::GS75 ? 2 : 1);
        // Thousands set apart by a blank: "1 000", "360 000".
        char text[16];
        if (v >= 1000) std::snprintf(text, sizeof text, "%d %03d", v / 1000, v % 1000);
        else std::snprintf(text, sizeof text, "%d", v);
        c.bounds[std::size_t(k)] = text;
    }
    return c;
}

}  // namespace trabol
