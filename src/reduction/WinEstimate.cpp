#include "reduction/WinEstimate.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <memory>

#include "conditions/ScoringConditions.h"
#include "core/NumberText.h"
#include "core/RowWalk.h"

namespace trabol {
namespace {

constexpr int32 kProgressEvery = 20000;

// Adds up the weights block by block.  Legs 1..6 of a block change from the
// right like an odometer, so the products and the agreements with the
// picked row are kept per leg and recomputed only from the first leg that
// changed.  Within a block the leg-7 horses are added one by one in
// ascending order, so every sum is taken in system order.
struct WeightSink {
    double w[8][17] = {};
    int picked[8] = {};
    int last[7] = {0, -1, -1, -1, -1, -1, -1};
    double product[7] = {1.0};
    int agree[7] = {0};
    double W = 0, P7 = 0, P6 = 0, P5 = 0;
    int32 kept = 0;
    int32 nextReport = kProgressEvery;
    const std::function<void(int32)>* report = nullptr;

    bool operator()(const int* horse, std::uint16_t mask) {
        int from = 1;
        while (from <= 6 && horse[from] == last[from]) ++from;
        for (int leg = from; leg <= 6; ++leg) {
            last[leg] = horse[leg];
            product[leg] = product[leg - 1] * w[leg][horse[leg]];
            agree[leg] = agree[leg - 1] + (horse[leg] == picked[leg] ? 1 : 0);
        }
        const double p = product[6];
        const double* w7 = w[7];
        const int a = agree[6];
        const std::uint16_t pickedBit = picked[7] >= 1 ? std::uint16_t(1u << (picked[7] - 1)) : 0;
        if (a <= 3) {
            // No row of the block can have five right.
            for (std::uint16_t m = mask; m; m &= std::uint16_t(m - 1)) W += p * w7[std::countr_zero(m) + 1];
        } else {
            // Four or more legs agree: the picked leg-7 horse adds one more.
            double* withPick = a == 4 ? &P5 : a == 5 ? &P6 : &P7;
            double* withoutPick = a == 5 ? &P5 : a == 6 ? &P6 : nullptr;
            for (std::uint16_t m = mask; m; m &= std::uint16_t(m - 1)) {
                const int bit = std::countr_zero(m);
                const double v = p * w7[bit + 1];
                W += v;
                if ((1u << bit) & pickedBit) {
                    if (a == 6) *withPick = v;   // the picked row itself
                    else *withPick += v;
                } else if (withoutPick) {
                    *withoutPick += v;
                }
            }
        }
        kept += MaskSize(mask);
        if (kept >= nextReport) {
            nextReport = (kept / kProgressEvery + 1) * kProgressEvery;
            if (*report) (*report)(kept / kProgressEvery * kProgressEvery);
        }
        return true;
    }
};

// A whole number in decimal after `prefix` and before `suffix`.
std::string NumberText(const char* prefix, std::int64_t v, const char* suffix) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%lld%s", prefix, static_cast<long long>(v), suffix);
    return text;
}

// x rounded, followed by " %".
std::string PercentText(double x) {
    std::int64_t r;
    return NumberText("", RoundToInt64(x, r) ? r : 0, " %");
}

// x = N x Pk / W, the expected number of rows with k right among N.
std::string ChanceText(double x) {
    std::int64_t shown;
    if (x >= 1 || x <= 0) {
        return NumberText("", RoundToInt64(x, shown) ? shown : 0, "");
    }
    // Below one row: "1 suhde y", one such row in y systems.  A chance so
    // small that y has no whole-number form shows as 0.
    if (!RoundToInt64(1.0 / x, shown)) return "0";
    if (shown == 1) return "1";
    return NumberText("1 suhde ", shown, "");
}

}  // namespace

bool RoundToInt64(double x, std::int64_t& out) {
    if (!std::isfinite(x)) return false;
    const double r = std::nearbyint(x);
    // 2^63 is the first value outside the range.
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) return false;
    out = std::int64_t(r);
    return true;
}

ChanceCheck CheckChanceInputs(const SystemData& d) {
    for (int leg = 1; leg <= kLegs; ++leg)
        if (d.ChanceRow[std::size_t(leg)] == 0) return ChanceCheck::RowNotReady;
    for (int leg = 1; leg <= kLegs; ++leg) {
        bool any = false;
        for (int h = 1; h <= kHorses; ++h) any = any || d.WinProbability[std::size_t(leg)][std::size_t(h)] > 0;
        if (!any) return ChanceCheck::OnlyZeros;
    }
    return ChanceCheck::Ready;
}

ChanceFilter ChanceFilterFor(const SystemData& d, const ChanceSwitches& s) {
    ChanceFilter f;
    RowFilterSettings& r = f.settings;
    r.winnerCounts = s.winners;
    r.abcdConditions = s.abcdConditions;
    r.distributionList = s.abcdList;
    r.horseNumbers = s.horseNumbers;
    r.scoring = s.scoring;
    r.otherConditions = s.other;
    f.percentagesMissing = s.payout && d.AllLegsHavePercentages == 0;
    r.payoutInterval = s.payout && s.mainPayoutBox && !f.percentagesMissing;
    return f;
}

ChanceSums SumChanceWeights(SystemData& d, const RowFilterSettings& s, const ChanceProgress& progress) {
    ChanceSums result;
    for (int leg = 1; leg <= kLegs; ++leg) {
        bool marked = false;
        for (int h = 1; h <= kHorses; ++h) marked = marked || d.Marks[std::size_t(leg)][0][std::size_t(h)] != 0;
        if (!marked) {
            result.end = ChanceEnd::NoMarks;
            return result;
        }
    }
    RebuildScoringProductLimits(d);
    auto filter = std::make_unique<RowFilter>();
    filter->Compile(d, s, FilterPurpose::Restrictions);

    auto sink = std::make_unique<WeightSink>();
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) sink->w[leg][h] = d.WinProbability[std::size_t(leg)][std::size_t(h)];
        sink->picked[leg] = d.ChanceRow[std::size_t(leg)];
    }
    sink->report = &progress.keptRows;
    const WalkEnd end = filter->Walk(*sink, progress.cancel);

    result.end = end == WalkEnd::Cancelled ? ChanceEnd::Cancelled : ChanceEnd::Complete;
    result.kept = sink->kept;
    result.W = sink->W;
    result.P7 = sink->P7;
    result.P6 = sink->P6;
    result.P5 = sink->P5;
    return result;
}

ChanceTexts ChanceResultTexts(const ChanceSums& s, const std::array<double, 9>& payout, int32 n) {
    ChanceTexts t;
    if (!(s.W > 0)) {
        // No row weighs anything: there is no chance to give.
        for (int k = 5; k <= 7; ++k) {
            t.chance[std::size_t(k)].assign(1, '-');
            t.value[std::size_t(k)].assign(1, '-');
        }
        t.sum.assign(1, '-');
        return t;
    }
    const double v7 = payout[7] * s.P7 / s.W * 2000;
    const double v6 = 2000 * payout[6] * s.P6 / s.W;
    const double v5 = 2000 * payout[5] * s.P5 / s.W;
    t.value[7] = PercentText(v7);
    t.value[6] = PercentText(v6);
    t.value[5] = PercentText(v5);
    t.sum = PercentText(v7 + v6 + v5);
    const double p[8] = {0, 0, 0, 0, 0, s.P5, s.P6, s.P7};
    for (int k = 5; k <= 7; ++k) t.chance[std::size_t(k)] = ChanceText(double(n) * p[k] / s.W);
    return t;
}

bool ParseEstimateRowCount(const std::string& text, int32& n) {
    std::int64_t v;
    if (!ParseInt(text, v) || v < 1 || v > 1000000) return false;
    n = int32(v);
    return true;
}

}  // namespace trabol
