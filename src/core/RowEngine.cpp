/*
 * Runs a compiled RowFilter over the marked system with one of two visitors. RowKeeper stores
 * every passing row in RowTable and counts its horses in SystemPercent. RowCounter only counts the
 * passing rows per horse. Both paths clear SystemPercent first, then call
 * RebuildScoringProductLimits before Compile, and both turn the counts into whole percentages of
 * the row total at the end.
 */
#include "core/RowEngine.h"
#include "conditions/ScoringConditions.h"

#include <bit>
#include <cmath>
#include <memory>

#include "core/CouponMerge.h"
#include "core/RowWalk.h"

namespace trabol {
namespace {

void ClearPercentages(SystemData& d) {
    for (auto& leg : d.SystemPercent) leg.fill(0);
}

// Overwrites each count in place with its rounded share of total, leaving leg and horse index 0
// untouched.
void CountsToPercentages(SystemData& d, int32 total) {
    for (std::size_t leg = 1; leg <= kLegs; ++leg)
        for (std::size_t h = 1; h <= kHorses; ++h) d.SystemPercent[leg][h] = RoundedPercent(d.SystemPercent[leg][h], total);
}

// Keeps each passing row in RowTable and counts its horses, up to the limit.
struct RowKeeper {
    SystemData& d;
    // Points into RowTable for legs 1..7; index 0 is unused.
    int32* legs[8];
    explicit RowKeeper(SystemData& data) : d(data) {
        for (int leg = 1; leg <= kLegs; ++leg) legs[leg] = d.RowTable[leg];
    }
    // Legs 1..6 come from horse, and each set bit b of mask is one row whose leg-7 horse is b+1.
    // For example, mask 0b101 stores two rows, ending in horses 1 and 3.
    bool operator()(const int* horse, std::uint16_t mask) {
        for (; mask; mask &= std::uint16_t(mask - 1)) {
            const int last = std::countr_zero(mask) + 1;
            const int32 r = ++d.RowCount;
            // RowCount is raised before the check, so rows are numbered from 1. Returning false at
            // row 100001 ends the walk; ComputeSystemRows then sets RowCount back to 0.
            if (r > kMaxSystemRows) return false;
            for (int leg = 1; leg <= 6; ++leg) {
                legs[leg][r] = horse[leg];
                ++d.SystemPercent[std::size_t(leg)][std::size_t(horse[leg])];
            }
            legs[7][r] = last;
            ++d.SystemPercent[7][std::size_t(last)];
        }
        return true;
    }
};

// Counts the passing rows per horse.  Leg 7 is counted through two
// histograms of the block masks, so that a block costs a few additions.
struct RowCounter {
    std::int64_t total = 0;
    std::int64_t perHorse[8][17] = {};
    // Blocks are counted by the low and high byte of their leg-7 mask. The histograms turn into
    // per-horse counts only in Finish.
    std::int64_t lowMasks[256] = {}, highMasks[256] = {};
    bool operator()(const int* horse, std::uint16_t mask) {
        const int n = MaskSize(mask);
        total += n;
        for (int leg = 1; leg <= 6; ++leg) perHorse[leg][horse[leg]] += n;
        ++lowMasks[mask & 0xFF];
        ++highMasks[mask >> 8];
        return true;
    }
    // Finish must run after the walk and before perHorse[7] is read. If two blocks had low byte
    // 0b11, horses 1 and 2 each gain 2.
    void Finish() {
        for (int v = 0; v < 256; ++v)
            for (int b = 0; b < 8; ++b) {
                if (v >> b & 1) perHorse[7][b + 1] += lowMasks[v];
                if (v >> b & 1) perHorse[7][b + 9] += highMasks[v];
            }
    }
};

}  // namespace

// Rounds half to even. Count 1 of total 8 gives 100/8 = 12 with remainder 4, an exact half, and 12
// is even, so the result is 12. Count 3 of total 8 gives 37 with remainder 4, and 37 is odd, so it
// rounds to 38. A total of 0 or below gives 0.
int32 RoundedPercent(std::int64_t count, std::int64_t total) {
    if (total <= 0) return 0;
    const std::int64_t scaled = count * 100;
    std::int64_t q = scaled / total;
    const std::int64_t r = scaled - q * total;
    if (2 * r > total || (2 * r == total && (q & 1))) ++q;
    return int32(q);
}

RowRunResult ComputeSystemRows(SystemData& d, const RowFilterSettings& s, const std::function<bool()>& cancel) {
    ClearPercentages(d);
    d.RowCount = 0;
    d.CouponCount = 0;
    d.SystemExists = 0;
    // Compile reads the scoring product limits for this purpose, so they are rebuilt first.
    RebuildScoringProductLimits(d);
    auto filter = std::make_unique<RowFilter>();
    filter->Compile(d, s, FilterPurpose::RowEngine);

    RowKeeper keeper(d);
    const WalkEnd end = filter->Walk(keeper, cancel);

    RowRunResult result;
    if (end != WalkEnd::Complete) {
        // Neither the rows kept so far nor their counts are a system.
        result.end = end == WalkEnd::Stopped ? RowRunEnd::RowLimit : RowRunEnd::Cancelled;
        d.RowCount = 0;
        d.CouponCount = 0;
        ClearPercentages(d);
        d.SystemPercentValid = 0;
        return result;
    }
    result.rowCount = d.RowCount;
    // With no passing row, SystemPercent stays all 0 and SystemPercentValid is left as it was.
    if (d.RowCount > 0) {
        CountsToPercentages(d, d.RowCount);
        d.SystemPercentValid = 1;
        // CompressRowsToCoupons reads the rows RowKeeper stored in RowTable, so it must run after
        // the walk.
        CouponMergeResult merge = CompressRowsToCoupons(d);
        result.couponCount = merge.couponCount;
        result.legOrderText = std::move(merge.legOrderText);
    }
    return result;
}

// Leaves RowCount, CouponCount, SystemExists and RowTable alone.
PercentPassResult ComputeSystemPercentages(SystemData& d, const RowFilterSettings& s,
                                           const std::function<bool()>& cancel) {
    ClearPercentages(d);
    RebuildScoringProductLimits(d);
    auto filter = std::make_unique<RowFilter>();
    filter->Compile(d, s, FilterPurpose::CountingPass);

    auto counter = std::make_unique<RowCounter>();
    PercentPassResult result;
    // RowCounter never stops the walk, so only a cancel is checked here.
    if (filter->Walk(*counter, cancel) == WalkEnd::Cancelled) {
        result.cancelled = true;
        d.SystemPercentValid = 0;
        return result;
    }
    counter->Finish();
    result.passingRows = int32(counter->total);
    for (std::size_t leg = 1; leg <= kLegs; ++leg)
        for (std::size_t h = 1; h <= kHorses; ++h) d.SystemPercent[leg][h] = int32(counter->perHorse[leg][h]);
    // Zero passing rows leaves every share 0, yet the shares still count as valid.
    if (result.passingRows > 0) CountsToPercentages(d, result.passingRows);
    d.SystemPercentValid = 1;
    return result;
}

}  // namespace trabol
