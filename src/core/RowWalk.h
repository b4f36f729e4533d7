// The walk over every row of the marked system (RowFilter::Walk).
//
// Legs 1..6 move like an odometer (leg 6 fastest).  Each step pushes the
// state of the chosen prefix: group counts, hit counts, point sums and
// products, the payout product and which start numbers occur how often,
// each derived from the parent prefix by adding one leg.  Before going deeper a
// prefix is dropped when no completion can pass (exact per condition, so no
// passing row is ever lost).  After six legs every leg-7 horse is judged at
// once as a 16-bit mask, and the passing ones are handed to the sink.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/RowFilter.h"

namespace trabol {

// The number of start numbers in a mask (without relying on a popcount
// instruction being available).
inline int MaskSize(std::uint16_t mask) {
    static constexpr auto kBits = [] {
        std::array<std::uint8_t, 256> bits{};
        for (int v = 1; v < 256; ++v) bits[std::size_t(v)] = std::uint8_t((v & 1) + bits[std::size_t(v >> 1)]);
        return bits;
    }();
    return kBits[mask & 0xFF] + kBits[mask >> 8];
}

template <class Sink>
class RowWalker {
public:
    RowWalker(const RowFilter& f, Sink& sink, const std::function<bool()>& cancel)
        : f_(f), sink_(sink), cancel_(cancel) {
        counts_[0] = 0;
        std::memset(hits_[0], 0, sizeof hits_[0]);
        for (std::size_t i = 0; i < f.sums_.size(); ++i) sums_[0][i] = 0;
        for (std::size_t i = 0; i < f.products_.size(); ++i) products_[0][i] = 1.0;
        payout_[0] = 1.0;
        std::memset(occ_[0], 0, sizeof occ_[0]);
        std::memset(byOcc_[0], 0, sizeof byOcc_[0]);
        byOcc_[0][0] = 0xFFFF;
    }

    WalkEnd Run() {
        for (int leg = 1; leg <= kLegs; ++leg)
            if (f_.legCount_[std::size_t(leg)] == 0) return WalkEnd::Complete;
        if (!f_.countsReachable_[0]) return WalkEnd::Complete;
        if (f_.repeatsOn_ && !RepeatsReachable<0>()) return WalkEnd::Complete;
        Visit<1>();
        return end_;
    }

private:
    static constexpr int kStep[5] = {0, 1 << 9, 1 << 6, 1 << 3, 1};
    static constexpr int kPollEvery = 16;   // leaf blocks between two polls

    template <int D>
    void Visit() {
        const int n = f_.legCount_[D];
        for (int i = 0; i < n; ++i) {
            const int h = f_.legHorses_[D][std::size_t(i)];
            horse_[D] = h;
            Push<D>(h);
            if constexpr (D < 6) {
                if (Reachable<D>()) Visit<D + 1>();
            } else {
                Leaf();
            }
            if (end_ != WalkEnd::Complete) return;
        }
    }

    template <int D>
    void Push(int h) {
        const std::size_t cell = f_.CellAt(D, h);
        counts_[D] = counts_[D - 1] + kStep[f_.group_[D][std::size_t(h)]];
        if (const int nh = f_.hitPadded_) {
            const std::uint8_t* add = &f_.hitCells_[cell * RowFilter::kHitStride];
            for (int k = 0; k < nh; ++k) hits_[D][k] = std::uint8_t(hits_[D - 1][k] + add[k]);
        }
        if (const std::size_t ns = f_.sums_.size()) {
            const int32* add = &f_.sumPoints_[cell * ns];
            for (std::size_t i = 0; i < ns; ++i) sums_[D][i] = sums_[D - 1][i] + add[i];
        }
        if (const std::size_t np = f_.products_.size()) {
            const double* factor = &f_.productPoints_[cell * np];
            for (std::size_t i = 0; i < np; ++i) products_[D][i] = products_[D - 1][i] * factor[i];
        }
        if (f_.payoutOn_) payout_[D] = payout_[D - 1] * f_.payoutPercent_[D][std::size_t(h)];
        if (f_.repeatsOn_) {
            std::memcpy(occ_[D], occ_[D - 1], sizeof occ_[D]);
            std::memcpy(byOcc_[D], byOcc_[D - 1], sizeof byOcc_[D]);
            const int o = occ_[D][h]++;
            const auto bit = std::uint16_t(1u << (h - 1));
            byOcc_[D][o] = std::uint16_t(byOcc_[D][o] & ~bit);
            byOcc_[D][o + 1] = std::uint16_t(byOcc_[D][o + 1] | bit);
            repeated_[D] = repeated_[D - 1] + (o == 1 ? 1 : 0);
        }
    }

    // False when no choice of horses in legs D+1..7 can pass.
    template <int D>
    bool Reachable() const {
        if (!f_.countsReachable_[std::size_t(counts_[D])]) return false;
        const std::uint8_t* restMin = &f_.hitRestMin_[std::size_t(D) * RowFilter::kHitStride];
        const std::uint8_t* restMax = &f_.hitRestMax_[std::size_t(D) * RowFilter::kHitStride];
        for (int k : f_.rejectingHit_) {
            const unsigned lo = hits_[D][k] + restMin[k], hi = hits_[D][k] + restMax[k];
            if (((unsigned(f_.hit_[std::size_t(k)].okCounts) >> lo) & ((2u << (hi - lo)) - 1)) == 0) return false;
        }
        if (const std::size_t ns = f_.sums_.size()) {
            for (std::size_t i = 0; i < ns; ++i) {
                const auto& c = f_.sums_[i];
                const int32 lo = sums_[D][i] + f_.sumRestMin_[std::size_t(D) * ns + i];
                const int32 hi = sums_[D][i] + f_.sumRestMax_[std::size_t(D) * ns + i];
                if (c.keepInside ? (hi < c.min || lo > c.max) : (lo >= c.min && hi <= c.max)) return false;
            }
        }
        if (const std::size_t np = f_.products_.size()) {
            for (std::size_t i = 0; i < np; ++i) {
                double lo = products_[D][i], hi = lo;
                for (int leg = D + 1; leg <= kLegs; ++leg) {
                    lo *= f_.productLegMin_[std::size_t(leg) * np + i];
                    hi *= f_.productLegMax_[std::size_t(leg) * np + i];
                }
                const auto& c = f_.products_[i];
                if (c.keepInside ? (hi < c.min || lo > c.max) : (lo >= c.min && hi <= c.max)) return false;
            }
        }
        if (f_.payoutOn_) {
            double lo = payout_[D], hi = lo;
            for (int leg = D + 1; leg <= kLegs; ++leg) {
                lo *= f_.payoutLegMin_[std::size_t(leg)];
                hi *= f_.payoutLegMax_[std::size_t(leg)];
            }
            if (f_.payoutUpperOn_ && hi < f_.payoutUpperThreshold_) return false;
            if (f_.payoutLowerOn_ && lo > f_.payoutLowerThreshold_) return false;
        }
        if (f_.repeatsOn_ && !RepeatsReachable<D>()) return false;
        return true;
    }

    // The rules on repeated start numbers.  Every number must be able to
    // end on a count that no rule forbids, the legs left must cover what
    // the numbers still need to get there, and the numbers that must or
    // may end repeated must leave an accepted number of repeated numbers.
    template <int D>
    bool RepeatsReachable() const {
        constexpr int kLeft = kLegs - D;
        const auto& restMin = f_.numberRestMin_[D];
        const auto& restMax = f_.numberRestMax_[D];
        int need = 0, mustRepeat = 0, mayRepeat = 0;
        for (int n = 1; n <= kHorses; ++n) {
            const unsigned c = occ_[D][n], lo = c + restMin[std::size_t(n)], hi = c + restMax[std::size_t(n)];
            const unsigned ok = ((2u << hi) - (1u << lo)) & f_.finalCountOk_;   // counts lo..hi allowed
            if (!ok) return false;
            need += std::countr_zero(ok) - int(c);
            mustRepeat += (ok & 3u) == 0 ? 1 : 0;
            mayRepeat += (ok & ~3u) != 0 ? 1 : 0;
        }
        if (need > kLeft) return false;
        // A number not yet repeated takes a leg of its own to become one.
        const int most = std::min(mayRepeat, repeated_[D] + kLeft);
        return most >= mustRepeat && ((unsigned(f_.repeatedOk_) >> mustRepeat) & ((2u << (most - mustRepeat)) - 1)) != 0;
    }

    void Leaf() {
        if (cancel_ && --pollCountdown_ <= 0) {
            pollCountdown_ = kPollEvery;
            if (cancel_()) {
                end_ = WalkEnd::Cancelled;
                return;
            }
        }
        std::uint16_t m = f_.countsLeaf_[std::size_t(counts_[6])];
        if (!m) return;
        for (int k : f_.rejectingHit_) {
            const unsigned ok = f_.hit_[std::size_t(k)].okCounts, at = hits_[6][k];
            const std::uint16_t hit = f_.hitLeaf_[std::size_t(k)];
            m &= std::uint16_t(((ok >> (at + 1)) & 1 ? hit : 0) | ((ok >> at) & 1 ? ~hit : 0));
            if (!m) return;
        }
        if (f_.groupStep_ && !(m = GroupLeaf(m))) return;
        if (const std::size_t ns = f_.sums_.size()) {
            for (std::size_t i = 0; i < ns; ++i)
                m &= f_.sumLeaf_[i * (RowFilter::kMaxPointSum + 1) + std::size_t(sums_[6][i])];
            if (!m) return;
        }
        if (const std::size_t np = f_.products_.size()) {
            for (std::size_t i = 0; i < np; ++i) {
                const auto& c = f_.products_[i];
                for (std::uint16_t rest = m; rest; rest &= std::uint16_t(rest - 1)) {
                    const int h = std::countr_zero(rest) + 1;
                    if (!c.Passes(products_[6][i] * f_.productPoints_[f_.CellAt(7, h) * np + i]))
                        m &= std::uint16_t(~(1u << (h - 1)));
                }
            }
            if (!m) return;
        }
        if (f_.payoutOn_) {
            for (std::uint16_t rest = m; rest; rest &= std::uint16_t(rest - 1)) {
                const int h = std::countr_zero(rest) + 1;
                if (!f_.PayoutPasses(payout_[6] * f_.payoutPercent_[7][std::size_t(h)])) m &= std::uint16_t(~(1u << (h - 1)));
            }
            if (!m) return;
        }
        if (f_.repeatsOn_ && !(m &= RepeatsLeaf())) return;
        if (!sink_(horse_, m)) end_ = WalkEnd::Stopped;
    }

    // The group step for every leg-7 horse of `m` at once: the tallies are
    // kept as bit planes, one 16-bit lane per start number.
    std::uint16_t GroupLeaf(std::uint16_t m) const {
        std::uint16_t planes[4][8] = {};
        for (int k : f_.tallyHit_) {
            const auto& c = f_.hit_[std::size_t(k)];
            const unsigned at = hits_[6][k];
            const std::uint16_t hit = f_.hitLeaf_[std::size_t(k)];
            const auto counted = std::uint16_t(m & (((c.tallyCounts >> (at + 1)) & 1 ? hit : 0) |
                                                    ((c.tallyCounts >> at) & 1 ? ~hit : 0)));
            for (int g = 1; g <= 3; ++g) {
                if (!(c.groups >> g & 1)) continue;
                std::uint16_t carry = counted;
                for (int b = 0; carry && b < 8; ++b) {
                    const auto next = std::uint16_t(planes[g][b] & carry);
                    planes[g][b] ^= carry;
                    carry = next;
                }
            }
        }
        std::uint16_t out = m;
        for (std::uint16_t rest = m; rest; rest &= std::uint16_t(rest - 1)) {
            const int lane = std::countr_zero(rest);
            std::array<int, 4> tally{};
            for (int g = 1; g <= 3; ++g)
                for (int b = 0; b < 8; ++b) tally[std::size_t(g)] |= (planes[g][b] >> lane & 1) << b;
            if (!f_.TalliesPass(tally)) out &= std::uint16_t(~(1u << lane));
        }
        return out;
    }

    // The conditions on repeated start numbers for every leg-7 horse at
    // once.  byOcc[v] holds the start numbers that occur in exactly v of
    // legs 1..6; leg 7 moves its own number from byOcc[o] to byOcc[o + 1].
    std::uint16_t RepeatsLeaf() const {
        const std::uint16_t* by = byOcc_[6];
        std::uint16_t m = 0xFFFF;
        if (f_.sameForbidden_ || f_.allDifferentForbidden_) {
            unsigned present = 0;   // bit v: some number occurs exactly v times
            for (int v = 0; v <= 7; ++v) present |= by[v] ? 1u << v : 0;
            for (int o = 0; o <= 6; ++o) {
                if (!by[o]) continue;
                unsigned after = present;
                if ((by[o] & (by[o] - 1)) == 0) after &= ~(1u << o);   // its only number leaves
                after |= 1u << (o + 1);
                const bool pass = !(after & f_.sameForbidden_) && !(f_.allDifferentForbidden_ && !(after & 0xFCu));
                if (!pass) m &= std::uint16_t(~by[o]);
            }
        }
        if (f_.pairsOn_) {
            const unsigned repeated = repeated_[6];
            m &= std::uint16_t(((f_.pairOk_ >> (repeated + 1)) & 1 ? by[1] : 0) | ((f_.pairOk_ >> repeated) & 1 ? ~by[1] : 0));
        }
        return m;
    }

    const RowFilter& f_;
    Sink& sink_;
    const std::function<bool()>& cancel_;
    WalkEnd end_ = WalkEnd::Complete;
    int pollCountdown_ = 1;

    int horse_[8] = {};
    int counts_[7] = {};
    alignas(32) std::uint8_t hits_[7][RowFilter::kHitStride];
    int32 sums_[7][kConditions];
    double products_[7][kConditions];
    double payout_[7];
    std::uint8_t occ_[7][17];
    std::uint16_t byOcc_[7][8];
    int repeated_[7] = {};   // start numbers in two or more of the legs so far
};

template <class Sink>
WalkEnd RowFilter::Walk(Sink& sink, const std::function<bool()>& cancel) const {
    RowWalker<Sink> walker(*this, sink, cancel);
    return walker.Run();
}

}  // namespace trabol
