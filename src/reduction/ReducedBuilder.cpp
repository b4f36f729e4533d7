#include "reduction/ReducedBuilder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <vector>

#include "core/CouponMerge.h"
#include "core/RowEngine.h"
#include "reduction/RandomDraw.h"

namespace trabol {

int LegWithoutDrawWeight(const SystemData& d) {
    int leg = 0;
    for (int l = 1; l <= kLegs; ++l) {
        bool any = false;
        for (int h = 1; h <= kHorses; ++h) any = any || d.DrawPercent[l][h] > 0;
        if (!any) leg = l;
    }
    return leg;
}

namespace {

// Remembers, for every kept row, its horses on each set of `size` legs.  A
// candidate that shares more than E legs with some kept row shares one of
// those sets with it (size = E + 1), so at most C(7, size) <= 35 look-ups
// answer the question in place of a scan over the kept rows.
//
// A horse is named by its place in its leg's list of drawable horses, so a
// set of legs has as many keys as the product of those legs' list sizes.
// While all sets together have few keys (a few MB of bits) every key has a
// bit; above that (the sets of six and seven legs of large systems) the keys
// of the kept rows go into a hash set that grows with the rows.
class LegSubsetIndex {
public:
    LegSubsetIndex(int size, const int (&listSize)[8]) {
        size_ = size;
        std::uint64_t total = 0;
        for (unsigned mask = 1; mask < 128; ++mask) {
            if (std::popcount(mask) != size) continue;
            Subset subset;
            std::uint64_t span = 1;
            int j = 0;
            for (int leg = kLegs; leg >= 1; --leg)
                if (mask & (1u << (leg - 1))) {
                    subset.leg[j] = leg;
                    subset.stride[j++] = span;
                    span *= std::uint64_t(listSize[leg]);
                }
            subset.base = total;
            subsets_.push_back(subset);
            total += span;
        }
        useBits_ = total <= kMaxBits;
        if (useBits_) bits_.assign((total + 63) / 64, 0);
        else slots_.assign(std::size_t(1) << 16, 0);
    }

    bool Shares(const int* place) const {
        for (const Subset& subset : subsets_)
            if (Holds(Key(subset, place))) return true;
        return false;
    }

    void Add(const int* place) {
        for (const Subset& subset : subsets_) Insert(Key(subset, place));
    }

private:
    static constexpr std::uint64_t kMaxBits = std::uint64_t(1) << 27;

    // One set of legs: its legs, their place values and its first key.
    struct Subset {
        std::array<int, 7> leg{};
        std::array<std::uint64_t, 7> stride{};
        std::uint64_t base = 0;
    };

    std::uint64_t Key(const Subset& subset, const int* place) const {
        std::uint64_t key = subset.base;
        for (int j = 0; j < size_; ++j)
            key += std::uint64_t(place[subset.leg[std::size_t(j)]]) * subset.stride[std::size_t(j)];
        return key;
    }

    std::size_t Slot(std::uint64_t key) const {
        const int shift = 64 - std::countr_zero(slots_.size());
        return std::size_t((key * 0x9E3779B97F4A7C15ull) >> shift);
    }

    bool Holds(std::uint64_t key) const {
        if (useBits_) return bits_[key >> 6] >> (key & 63) & 1;
        const std::size_t last = slots_.size() - 1;
        for (std::size_t s = Slot(key);; s = (s + 1) & last) {
            if (slots_[s] == 0) return false;
            if (slots_[s] == key + 1) return true;
        }
    }

    void Insert(std::uint64_t key) {
        if (useBits_) {
            bits_[key >> 6] |= std::uint64_t(1) << (key & 63);
            return;
        }
        if (2 * (used_ + 1) > slots_.size()) Grow();
        const std::size_t last = slots_.size() - 1;
        for (std::size_t s = Slot(key);; s = (s + 1) & last) {
            if (slots_[s] == key + 1) return;
            if (slots_[s] == 0) {
                slots_[s] = key + 1;
                ++used_;
                return;
            }
        }
    }

    void Grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        used_ = 0;
        for (std::uint64_t stored : old)
            if (stored != 0) Insert(stored - 1);
    }

    int size_ = 0;
    std::vector<Subset> subsets_;
    bool useBits_ = true;
    std::vector<std::uint64_t> bits_;
    std::vector<std::uint64_t> slots_;                     // key + 1, 0 = empty
    std::size_t used_ = 0;
};

}  // namespace

BuildOutcome BuildReducedRows(SystemData& d, int target, int rowDifference, const CandidateTest& passes,
                              const BuildProgress& progress) {
    BuildOutcome out;
    target = std::clamp(target, 0, kMaxRowTarget);
    rowDifference = std::clamp(rowDifference, 1, 5);
    const int equalAllowed = 7 - rowDifference;

    // Per leg: the drawable horses in start-number order with running sums;
    // a draw r picks the first horse whose running sum exceeds r.  The pick
    // of every r = 0..99 is tabled once.
    int listHorse[8][17] = {};
    int listSize[8] = {};
    std::uint8_t pick[8][100] = {};
    for (int leg = 1; leg <= kLegs; ++leg) {
        int running = 0;
        for (int h = 1; h <= kHorses; ++h) {
            if (d.DrawPercent[leg][h] == 0) continue;
            const int from = running;
            running += d.DrawPercent[leg][h];
            for (int r = from; r < running && r < 100; ++r) pick[leg][r] = std::uint8_t(listSize[leg]);
            listHorse[leg][listSize[leg]++] = h;
        }
        if (listSize[leg] == 0) return out;
        // Weights sum to 100; should they fall short, the last horse takes the rest.
        for (int r = running; r < 100; ++r) pick[leg][r] = std::uint8_t(listSize[leg] - 1);
    }
    if (target == 0) return out;

    if (progress.rowsKept) progress.rowsKept(0);
    LegSubsetIndex kept(equalAllowed + 1, listSize);
    RandomDraw draw(d.RandomState);
    int horse[8] = {};
    int place[8] = {};
    int n = 0;
    bool stop = false;
    while (!stop) {
        for (int leg = 1; leg <= kLegs; ++leg) {
            const int k = pick[leg][draw.Below(100)];
            place[leg] = k;
            horse[leg] = listHorse[leg][k];
        }
        if ((!passes || passes(horse)) && !kept.Shares(place)) {
            ++n;
            for (int leg = 1; leg <= kLegs; ++leg) d.RowTable[leg][n] = horse[leg];
            kept.Add(place);
            if (n % 100 == 0 && progress.rowsKept) progress.rowsKept(n);
            if (n == target) stop = true;
        }
        if (progress.cancel && progress.cancel()) {
            stop = true;
            out.stopped = true;
        }
    }
    out.rows = n;
    return out;
}

bool ComputeBuiltRowFrequencies(SystemData& d) {
    d.BuiltRowCount = d.RowCount;
    if (d.BuiltRowCount <= 0) return false;
    for (int leg = 1; leg <= kLegs; ++leg) {
        int count[17] = {};
        for (int i = 1; i <= d.BuiltRowCount; ++i) {
            int h = d.RowTable[leg][i];
            if (h >= 1 && h <= kHorses) ++count[h];
        }
        for (int h = 1; h <= kHorses; ++h) d.BuiltRowPercent[leg][h] = byte(RoundedPercent(count[h], d.BuiltRowCount));
    }
    return true;
}

ReducedBuildResult BuildReducedSystem(SystemData& d, const ReducedBuildRequest& request,
                                      const BuildProgress& progress) {
    ReducedBuildResult result;
    d.SystemExists = 0;
    if (request.fixedSeed) RandomDraw(d.RandomState).Seed(d.RandomSeed);
    NormaliseWinProbabilities(d);
    if (int leg = LegWithoutDrawWeight(d); leg != 0) {
        result.end = ReducedBuildEnd::NoDrawWeight;
        result.leg = leg;
        return result;
    }
    if (d.RowTarget <= 0) {
        result.end = ReducedBuildEnd::NoRowTarget;
        return result;
    }
    if (!request.restrictionsReadable) {
        result.end = ReducedBuildEnd::BadGroupBound;
        return result;
    }

    auto filter = std::make_unique<RowFilter>();
    filter->Compile(d, request.restrictions, FilterPurpose::Restrictions);
    const RowFilter& chain = *filter;
    const BuildOutcome built = BuildReducedRows(
        d, d.RowTarget, request.rowDifference, [&chain](const int* horse) { return chain.Passes(horse); }, progress);

    result.rows = built.rows;
    result.stopped = built.stopped;
    d.RowCount = built.rows;
    result.frequenciesShown = ComputeBuiltRowFrequencies(d);
    d.CouponCount = 0;
    if (d.RowCount > 0) {
        CouponMergeResult merge = CompressRowsToCoupons(d);
        result.couponCount = merge.couponCount;
        result.legOrderText = std::move(merge.legOrderText);
    }
    d.ReducedSystemExists = d.RowCount > 0 ? 1 : 0;
    return result;
}

}  // namespace trabol
