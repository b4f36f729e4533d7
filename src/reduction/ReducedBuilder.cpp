#include "reduction/ReducedBuilder.h"

#include <algorithm>
#include <vector>

#include "reduction/RandomDraw.h"

namespace trabol {

int RoundPercent(long long count, long long total) {
    if (total <= 0) return 0;
    long long scaled = count * 100;
    long long q = scaled / total;
    long long r = scaled - q * total;
    if (2 * r > total || (2 * r == total && (q & 1))) ++q;
    return static_cast<int>(q);
}

void NormaliseWinProbabilities(SystemData& d) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        auto marked = [&](int h) { return d.Marks[leg][0][h] != 0; };
        long sum = 0;
        for (int h = 1; h <= kHorses; ++h)
            if (marked(h)) sum += d.WinProbability[leg][h];
        int total = 0;
        for (int h = 1; h <= kHorses; ++h) {
            int v = (marked(h) && d.WinProbability[leg][h] > 0) ? RoundPercent(d.WinProbability[leg][h], sum) : 0;
            d.DrawPercent[leg][h] = byte(v);
            total += v;
        }
        if (total == 0 || total == 100) continue;
        while (total > 100) {
            int best = 0;
            for (int h = 1; h <= kHorses; ++h)
                if (marked(h) && (best == 0 || d.DrawPercent[leg][h] > d.DrawPercent[leg][best])) best = h;
            --d.DrawPercent[leg][best];
            --total;
        }
        while (total < 100) {
            int least = 0;
            for (int h = 1; h <= kHorses; ++h)
                if (marked(h) && (least == 0 || d.DrawPercent[leg][h] < d.DrawPercent[leg][least])) least = h;
            ++d.DrawPercent[leg][least];
            ++total;
        }
    }
}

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
// those sets with it (size = E + 1), so at most C(7, size) <= 35 bit tests
// answer the question in place of a scan over the kept rows.  Each set of
// legs has a bit for every combination of its horses (16^size), at most
// 32 MB for all seven legs.
class LegSubsetIndex {
public:
    explicit LegSubsetIndex(int size) : size_(size) {
        for (unsigned mask = 1; mask < 128; ++mask)
            if (__builtin_popcount(mask) == size) masks_.push_back(mask);
        span_ = std::uint64_t(1) << (4 * size);
        bits_.assign((masks_.size() * span_ + 63) / 64, 0);
    }

    bool Shares(const int* horse) const {
        for (std::size_t i = 0; i < masks_.size(); ++i) {
            std::uint64_t bit = Bit(i, horse);
            if (bits_[bit >> 6] & (std::uint64_t(1) << (bit & 63))) return true;
        }
        return false;
    }

    void Add(const int* horse) {
        for (std::size_t i = 0; i < masks_.size(); ++i) {
            std::uint64_t bit = Bit(i, horse);
            bits_[bit >> 6] |= std::uint64_t(1) << (bit & 63);
        }
    }

private:
    std::uint64_t Bit(std::size_t i, const int* horse) const {
        std::uint64_t key = 0;
        unsigned mask = masks_[i];
        for (int leg = 1; leg <= kLegs; ++leg)
            if (mask & (1u << (leg - 1))) key = (key << 4) | std::uint64_t(horse[leg] - 1);
        return i * span_ + key;
    }

    int size_;
    std::uint64_t span_ = 0;
    std::vector<unsigned> masks_;
    std::vector<std::uint64_t> bits_;
};

}  // namespace

BuildOutcome BuildReducedRows(SystemData& d, int target, int rowDifference, const CandidateTest& passes,
                              const BuildProgress& progress) {
    BuildOutcome out;
    target = std::clamp(target, 0, kRowCapacity);
    rowDifference = std::clamp(rowDifference, 1, 5);
    int equalAllowed = 7 - rowDifference;

    // Per leg: the drawable horses in start-number order with running sums.
    int listHorse[8][17] = {};
    int listSum[8][17] = {};
    int listSize[8] = {};
    for (int leg = 1; leg <= kLegs; ++leg) {
        int running = 0;
        for (int h = 1; h <= kHorses; ++h) {
            if (d.DrawPercent[leg][h] == 0) continue;
            running += d.DrawPercent[leg][h];
            listHorse[leg][listSize[leg]] = h;
            listSum[leg][listSize[leg]] = running;
            ++listSize[leg];
        }
        if (listSize[leg] == 0) return out;
    }
    if (target == 0) return out;

    LegSubsetIndex kept(equalAllowed + 1);
    RandomDraw draw(d.RandomState);
    int horse[8] = {};
    int n = 0;
    bool stop = false;
    while (!stop) {
        for (int leg = 1; leg <= kLegs; ++leg) {
            int r = draw.Below(100);
            int k = 0;
            while (k + 1 < listSize[leg] && listSum[leg][k] <= r) ++k;
            horse[leg] = listHorse[leg][k];
        }
        if ((!passes || passes(horse)) && !kept.Shares(horse)) {
            ++n;
            for (int leg = 1; leg <= kLegs; ++leg) d.RowTable[leg][n] = horse[leg];
            kept.Add(horse);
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
        for (int h = 1; h <= kHorses; ++h) d.BuiltRowPercent[leg][h] = byte(RoundPercent(count[h], d.BuiltRowCount));
    }
    return true;
}

}  // namespace trabol
