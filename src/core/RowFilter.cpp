#include "core/RowFilter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <string>

#include "conditions/ScoringConditions.h"
#include "core/ListGame.h"

namespace trabol {
namespace {

constexpr std::array<int, 5> kCountStep = {0, 1 << 9, 1 << 6, 1 << 3, 1};

constexpr int CountsSum(int packed) {
    return ((packed >> 9) & 7) + ((packed >> 6) & 7) + ((packed >> 3) & 7) + (packed & 7);
}

// Bits of the counts 0..7 for which `ok(k)` holds.
template <class Ok>
std::uint8_t CountBits(Ok ok) {
    std::uint8_t bits = 0;
    for (int k = 0; k <= 7; ++k)
        if (ok(k)) bits = std::uint8_t(bits | (1u << k));
    return bits;
}

// Rounds to the nearest whole number, an exact half to the even neighbour.
int32 RoundHalfEven(double x) { return int32(std::nearbyint(x)); }

}  // namespace

void RowFilter::Compile(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose) {
    CompileMarks(d);
    CompileCounts(d, s, purpose);
    CompileHitConditions(d, s, purpose);
    CompileOther(d, s, purpose);
    FinishHitConditions();
    CompileScoring(d, s, purpose);
    CompilePayout(d, s, purpose);
    CompileWalkTables();
}

void RowFilter::CompileMarks(const SystemData& d) {
    for (int leg = 0; leg <= kLegs; ++leg) {
        auto l = std::size_t(leg);
        group_[l].fill(0);
        legCount_[l] = 0;
        if (leg == 0) continue;
        for (int h = 1; h <= kHorses; ++h) {
            int g = d.Marks[l][0][std::size_t(h)];
            if (g < 1 || g > kGroups) continue;
            group_[l][std::size_t(h)] = std::uint8_t(g);
            legHorses_[l][std::size_t(legCount_[l]++)] = h;
        }
    }
}

void RowFilter::CompileCounts(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose) {
    bool listOn = false;
    if (purpose != FilterPurpose::CountingPass) {
        listOn = s.distributionList;
    } else {
        for (int i = 1; i <= kDistributions; ++i) listOn = listOn || d.AbcdNejFlags[std::size_t(i)] == 1;
    }
    std::vector<const std::string*> excluded;
    if (listOn)
        for (int i = 1; i <= kDistributions; ++i)
            if (d.AbcdNejFlags[std::size_t(i)] == 1) excluded.push_back(&d.AbcdDistributionTexts[std::size_t(i)]);

    countsPass_.fill(0);
    for (int a = 0; a <= 7; ++a)
        for (int b = 0; a + b <= 7; ++b)
            for (int c = 0; a + b + c <= 7; ++c)
                for (int e = 0; a + b + c + e <= 7; ++e) {
                    const auto& allowed = d.WinnerCountAllowed;
                    bool pass = !s.winnerCounts || (allowed[std::size_t(a)][1] != 0 && allowed[std::size_t(b)][2] != 0 &&
                                                    allowed[std::size_t(c)][3] != 0 && allowed[std::size_t(e)][4] != 0);
                    if (pass && !excluded.empty()) {
                        // The list holds texts; comparing them here, once per
                        // split, lets every row be judged by its split alone.
                        char text[48];
                        std::snprintf(text, sizeof text, " %d  %d  %d  %d", a, b, c, e);
                        for (const std::string* t : excluded) pass = pass && *t != text;
                    }
                    countsPass_[std::size_t(PackCounts(a, b, c, e))] = pass ? 1 : 0;
                }
}

template <class Hits>
void RowFilter::AddHitCondition(const HitCondition& c, Hits hits) {
    const std::size_t k = hit_.size();
    hit_.push_back(c);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) hitCells_[CellAt(leg, h) * kHitStride + k] = hits(leg, h) ? 1 : 0;
}

void RowFilter::CompileHitConditions(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose) {
    hit_.clear();
    hitCells_.assign(std::size_t(8 * 17 * kHitStride), 0);

    if (s.abcdConditions) {
        for (int c = 1; c <= kConditions; ++c) {
            auto cc = std::size_t(c);
            if (d.AbcdConditionCells[0][0][cc] == 0) continue;
            HitCondition hc;
            hc.okCounts = CountBits([&](int k) {
                return !(d.AbcdCountUnreachable[std::size_t(k)][cc] == 0 && d.AbcdCountForbidden[std::size_t(k)][cc] == 1);
            });
            if (hc.okCounts == 0xFF) continue;   // no hit count rejects a row
            hc.rejects = true;
            AddHitCondition(hc, [&](int leg, int h) {
                int g = group_[std::size_t(leg)][std::size_t(h)];
                return g != 0 && d.AbcdConditionCells[std::size_t(leg)][std::size_t(g)][cc] == 1;
            });
        }
    }

    const bool restrictions = purpose == FilterPurpose::Restrictions;
    groupOn_.fill(false);
    groupStep_ = false;
    for (int g = 1; g <= 3; ++g) {
        auto gg = std::size_t(g);
        groupOn_[gg] = s.horseNumbers && s.groups.active[gg];
        groupStep_ = groupStep_ || groupOn_[gg];
        // The restrictions keep the bounds in bytes; a text outside 0..255
        // (the window holds 0..100) is brought into that range rather than
        // wrapped, so that "-1" cannot become 255 and reject every row.
        groupLow_[gg] = restrictions ? std::clamp<int32>(s.groups.low[gg], 0, 255) : s.groups.low[gg];
        groupHigh_[gg] = restrictions ? std::clamp<int32>(s.groups.high[gg], 0, 255) : s.groups.high[gg];
    }

    if (!s.horseNumbers) return;
    if (restrictions)
        CompileRestrictionHorseNumbers(d, s);
    else
        CompileHorseNumbers(d, s);
}

void RowFilter::CompileHorseNumbers(const SystemData& d, const RowFilterSettings& s) {
    for (int c = 1; c <= kConditions; ++c) {
        auto cc = std::size_t(c);
        if (d.HorseCondInUse[cc] != 1 || d.HorseCondActive[cc] != 1) continue;
        // Legs in which the condition holds a marked horse: the highest
        // reachable hit count.  A condition none of whose forbidden
        // counts can occur takes no part at all, not even in a tally.
        int legsHeld = 0;
        for (int leg = 1; leg <= kLegs; ++leg) {
            bool held = false;
            for (int h = 1; h <= kHorses; ++h)
                held = held || (group_[std::size_t(leg)][std::size_t(h)] != 0 &&
                                d.HorseConditionCells[std::size_t(leg)][std::size_t(h)][cc] == 1);
            legsHeld += held ? 1 : 0;
        }
        bool relevant = false;
        for (int k = 0; k <= legsHeld; ++k) relevant = relevant || d.HorseCountForbidden[std::size_t(k)][cc] == 1;
        if (!relevant) continue;

        HitCondition hc;
        for (int g = 1; g <= 3; ++g)
            if (groupOn_[std::size_t(g)] && s.groups.member[std::size_t(g)][cc]) hc.groups = std::uint8_t(hc.groups | (1u << g));
        if (hc.groups == 0) {
            hc.okCounts = CountBits([&](int k) { return d.HorseCountForbidden[std::size_t(k)][cc] != 1; });
            hc.rejects = true;
        } else {
            // In a ticked group the condition is never tested on its own;
            // a row that keeps it counts in each of its groups.
            hc.tallyCounts = CountBits([&](int k) { return d.HorseCountForbidden[std::size_t(k)][cc] == 0; });
        }
        AddHitCondition(hc, [&](int leg, int h) {
            return d.HorseConditionCells[std::size_t(leg)][std::size_t(h)][cc] == 1;
        });
    }
}

void RowFilter::CompileRestrictionHorseNumbers(const SystemData& d, const RowFilterSettings& s) {
    // Every active condition takes part; the unreachable flags stand in for
    // the in-use test (a condition without cells has every count unreachable).
    for (int c = 1; c <= kConditions; ++c) {
        auto cc = std::size_t(c);
        if (d.HorseCondActive[cc] != 1) continue;
        auto reachable = [&](int k) { return d.HorseCountUnreachable[std::size_t(k)][cc] == 0; };
        auto forbidden = [&](int k) { return d.HorseCountForbidden[std::size_t(k)][cc] == 1; };
        HitCondition hc;
        for (int g = 1; g <= 3; ++g)
            if (groupOn_[std::size_t(g)] && s.groups.member[std::size_t(g)][cc]) hc.groups = std::uint8_t(hc.groups | (1u << g));
        if (hc.groups == 0) {
            hc.okCounts = CountBits([&](int k) { return !(reachable(k) && forbidden(k)); });
            if (hc.okCounts == 0xFF) continue;
            hc.rejects = true;
        } else {
            hc.tallyCounts = CountBits([&](int k) { return reachable(k) && d.HorseCountForbidden[std::size_t(k)][cc] == 0; });
            if (hc.tallyCounts == 0) continue;   // never counts in a tally
        }
        AddHitCondition(hc, [&](int leg, int h) {
            return d.HorseConditionCells[std::size_t(leg)][std::size_t(h)][cc] == 1;
        });
    }
}

void RowFilter::FinishHitConditions() {
    hitPadded_ = (int(hit_.size()) + 15) / 16 * 16;
    rejectingHit_.clear();
    tallyHit_.clear();
    for (std::size_t k = 0; k < hit_.size(); ++k) {
        if (hit_[k].rejects) rejectingHit_.push_back(int(k));
        if (hit_[k].groups != 0) tallyHit_.push_back(int(k));
    }
}

void RowFilter::CompileScoring(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose) {
    sums_.clear();
    products_.clear();
    std::vector<std::size_t> sumIndex, productIndex;
    const bool restrictions = purpose == FilterPurpose::Restrictions;
    if (s.scoring) {
        for (std::size_t i = 1; i <= kConditions; ++i) {
            if (restrictions && d.ScoringCondActive[i] != 1) continue;
            int mode = d.ScoringSumMode[i];
            if (d.ScoringSumActive[i] == 1 && (mode == 0 || mode == 1)) {
                sums_.push_back({d.ScoringSumMin[i], d.ScoringSumMax[i], mode == 1});
                sumIndex.push_back(i);
            }
            mode = d.ScoringProductMode[i];
            if (d.ScoringProductActive[i] == 1 && (mode == 0 || mode == 1)) {
                if (restrictions)
                    // A zero count the window does not offer gives no limit.
                    products_.push_back(
                        {ScoringProductLimit(d.ScoringProductMinMantissa[i], d.ScoringProductMinZeros[i], 0.0),
                         ScoringProductLimit(d.ScoringProductMaxMantissa[i], d.ScoringProductMaxZeros[i], 0.0),
                         mode == 1});
                else
                    products_.push_back({d.ScoringProductMin[i], d.ScoringProductMax[i], mode == 1});
                productIndex.push_back(i);
            }
        }
    }
    const std::size_t ns = sums_.size(), np = products_.size();
    sumPoints_.assign(8 * 17 * ns, 0);
    productPoints_.assign(8 * 17 * np, 1.0);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) {
            const auto& points = d.ScoringPoints[std::size_t(leg)][std::size_t(h)];
            for (std::size_t i = 0; i < ns; ++i) sumPoints_[CellAt(leg, h) * ns + i] = points[sumIndex[i]];
            for (std::size_t i = 0; i < np; ++i) {
                int p = points[productIndex[i]];
                productPoints_[CellAt(leg, h) * np + i] = p == 0 ? 1.0 : double(p);
            }
        }
}

void RowFilter::CompilePayout(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose) {
    const bool engine = purpose != FilterPurpose::CountingPass;
    const bool havePercentages = engine ? d.PercentagesExist == 1 : d.AllLegsHavePercentages == 1;
    payoutLowerOn_ = d.PayoutLowerLimit > 0 && d.PayoutLowerLimit <= 100000000;
    payoutUpperOn_ = d.PayoutUpperLimit > 0 && d.PayoutUpperLimit < 100000000;
    payoutOn_ = s.payoutInterval && havePercentages && (payoutLowerOn_ || payoutUpperOn_);
    // The estimated payout of seven right is K / (product of the row's
    // percentages); the bounds become bounds on that product.
    const double K = PayoutConstant(d.GameKind);
    payoutLowerThreshold_ = payoutLowerOn_ ? K / double(d.PayoutLowerLimit) : 0;
    payoutUpperThreshold_ = payoutUpperOn_ ? K / double(d.PayoutUpperLimit) : 0;

    for (auto& leg : payoutPercent_) leg.fill(0);
    if (!payoutOn_) return;
    for (std::size_t leg = 1; leg <= kLegs; ++leg) {
        const auto& p = d.LegPercentages[leg];
        if (engine) {
            for (std::size_t h = 1; h <= kHorses; ++h) payoutPercent_[leg][h] = p[h] < 1 ? 1.0 : double(p[h]);
            continue;
        }
        // Rescaled to a leg sum of 100; a horse with no percentage stays 0.
        std::int64_t sum = 0;
        for (std::size_t h = 1; h <= kHorses; ++h) sum += p[h];
        for (std::size_t h = 1; h <= kHorses; ++h) {
            if (p[h] <= 0) continue;
            int32 q = sum > 0 ? RoundHalfEven(double(int32(std::int64_t(p[h]) * 100)) / double(sum)) : 1;
            payoutPercent_[leg][h] = q < 1 ? 1.0 : double(q);
        }
    }
}

void RowFilter::CompileOther(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose) {
    sameForbidden_ = 0;
    allDifferentForbidden_ = false;
    pairsOn_ = false;
    pairOk_ = 0xFF;
    repeatsOn_ = false;
    if (!s.otherConditions) return;

    // The count of each start number, the number groups and the odd start
    // numbers are counts of legs, like the conditions above.
    for (int n = 1; n <= kHorses; ++n) {
        HitCondition hc;
        hc.okCounts = CountBits([&](int k) { return d.NumberCountForbidden[std::size_t(n)][std::size_t(k)] != 1; });
        hc.rejects = true;
        if (hc.okCounts != 0xFF) AddHitCondition(hc, [n](int, int h) { return h == n; });
    }
    for (std::size_t j = 1; j <= kNumberGroups; ++j) {
        const bool required = d.NumberGroupRequired[j] == 1, removed = d.NumberGroupRemoved[j] == 1;
        const int lo = d.NumberGroupMin[j], hi = d.NumberGroupMax[j];
        bool anyMember = false;
        for (std::size_t n = 1; n <= kHorses; ++n) anyMember = anyMember || d.NumberGroupMember[n][j] == 1;
        // A group over the whole range 0..7, or without a member, takes no
        // part, whatever its flags.  The restrictions follow the same rule:
        // such a group marked "removed" (or "required" with no member and a
        // lower bound above 0) would reject every row.
        if (!(required || removed) || !(hi < 7 || lo > 0) || !anyMember) continue;
        HitCondition hc;
        hc.okCounts = CountBits([&](int count) {
            bool inside = lo <= count && count <= hi;
            return !((inside && removed) || (!inside && required));
        });
        hc.rejects = true;
        if (hc.okCounts != 0xFF)
            AddHitCondition(hc, [&](int, int h) { return d.NumberGroupMember[std::size_t(h)][j] == 1; });
    }
    HitCondition odd;
    odd.okCounts = CountBits([&](int j) { return d.OddCountForbidden[std::size_t(j)] != 1; });
    odd.rejects = true;
    if (odd.okCounts != 0xFF) AddHitCondition(odd, [](int, int h) { return h % 2 == 1; });

    for (int k = 2; k <= 7; ++k)
        if (d.SameNumberForbidden[std::size_t(k)] == 1) sameForbidden_ = std::uint8_t(sameForbidden_ | (1u << k));
    allDifferentForbidden_ = d.SameNumberForbidden[1] == 1;
    std::array<int32, 4> pairModes = d.PairModes;
    if (purpose == FilterPurpose::Restrictions)
        for (int32& mode : pairModes) mode &= 0xFF;
    pairsOn_ = pairModes[1] != 0 || pairModes[2] != 0 || pairModes[3] != 0;
    if (pairsOn_)
        pairOk_ = CountBits([&](int p) {
            for (int n = 1; n <= 3; ++n) {
                int mode = pairModes[std::size_t(n)];
                if ((mode == 1 && p < n) || (mode == 2 && p >= n)) return false;
            }
            return true;
        });
    repeatsOn_ = sameForbidden_ != 0 || allDifferentForbidden_ || pairOk_ != 0xFF;
}

void RowFilter::CompileWalkTables() {
    // Winner counts and distribution list.  Counts packed with sum d belong
    // to a row whose first d legs are chosen; the next leg adds one group.
    countsReachable_.fill(0);
    countsLeaf_.fill(0);
    std::array<std::uint8_t, 8> legGroups{};   // bit g: the leg has a horse of group g
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int i = 0; i < legCount_[std::size_t(leg)]; ++i) {
            int h = legHorses_[std::size_t(leg)][std::size_t(i)];
            legGroups[std::size_t(leg)] = std::uint8_t(legGroups[std::size_t(leg)] | (1u << group_[std::size_t(leg)][std::size_t(h)]));
        }
    for (int depth = 7; depth >= 0; --depth)
        for (int p = 0; p < 4096; ++p) {
            if (CountsSum(p) != depth) continue;
            if (depth == 7) {
                countsReachable_[std::size_t(p)] = countsPass_[std::size_t(p)];
                continue;
            }
            bool any = false;
            for (int g = 1; g <= kGroups; ++g)
                if (legGroups[std::size_t(depth + 1)] >> g & 1) {
                    any = any || countsReachable_[std::size_t(p + kCountStep[std::size_t(g)])] != 0;
                }
            countsReachable_[std::size_t(p)] = any ? 1 : 0;
            if (depth == 6)
                for (int i = 0; i < legCount_[7]; ++i) {
                    int h = legHorses_[7][std::size_t(i)];
                    if (countsPass_[std::size_t(p + kCountStep[group_[7][std::size_t(h)]])])
                        countsLeaf_[std::size_t(p)] = std::uint16_t(countsLeaf_[std::size_t(p)] | (1u << (h - 1)));
                }
        }

    // Hit conditions: the fewest and most hits the legs after d can add.
    const std::size_t nh = hit_.size();
    hitRestMin_.assign(8 * kHitStride, 0);
    hitRestMax_.assign(8 * kHitStride, 0);
    hitLeaf_.assign(nh, 0);
    for (std::size_t k = 0; k < nh; ++k) {
        for (int depth = 6; depth >= 0; --depth) {
            int leg = depth + 1, lo = 1, hi = 0;
            for (int i = 0; i < legCount_[std::size_t(leg)]; ++i) {
                int c = hitCells_[CellAt(leg, legHorses_[std::size_t(leg)][std::size_t(i)]) * kHitStride + k];
                lo = std::min(lo, c);
                hi = std::max(hi, c);
            }
            if (legCount_[std::size_t(leg)] == 0) lo = 0;
            hitRestMin_[std::size_t(depth) * kHitStride + k] = std::uint8_t(hitRestMin_[std::size_t(depth + 1) * kHitStride + k] + lo);
            hitRestMax_[std::size_t(depth) * kHitStride + k] = std::uint8_t(hitRestMax_[std::size_t(depth + 1) * kHitStride + k] + hi);
        }
        for (int i = 0; i < legCount_[7]; ++i) {
            int h = legHorses_[7][std::size_t(i)];
            if (hitCells_[CellAt(7, h) * kHitStride + k]) hitLeaf_[k] = std::uint16_t(hitLeaf_[k] | (1u << (h - 1)));
        }
    }

    // Scoring sums: the range the legs after d can add, and per sum of legs
    // 1..6 the leg-7 horses that complete a passing row.
    const std::size_t ns = sums_.size();
    sumRestMin_.assign(8 * ns, 0);
    sumRestMax_.assign(8 * ns, 0);
    for (std::size_t i = 0; i < ns; ++i)
        for (int depth = 6; depth >= 0; --depth) {
            int leg = depth + 1, lo = 0, hi = 0;
            for (int j = 0; j < legCount_[std::size_t(leg)]; ++j) {
                int p = sumPoints_[CellAt(leg, legHorses_[std::size_t(leg)][std::size_t(j)]) * ns + i];
                lo = j == 0 ? p : std::min(lo, p);
                hi = j == 0 ? p : std::max(hi, p);
            }
            sumRestMin_[std::size_t(depth) * ns + i] = sumRestMin_[std::size_t(depth + 1) * ns + i] + lo;
            sumRestMax_[std::size_t(depth) * ns + i] = sumRestMax_[std::size_t(depth + 1) * ns + i] + hi;
        }
    sumLeaf_.assign(ns * (kMaxPointSum + 1), 0);
    for (std::size_t i = 0; i < ns; ++i)
        for (int j = 0; j < legCount_[7]; ++j) {
            int h = legHorses_[7][std::size_t(j)];
            int p = sumPoints_[CellAt(7, h) * ns + i];
            for (int sum = 0; sum <= kMaxPointSum; ++sum)
                if (sums_[i].Passes(sum + p))
                    sumLeaf_[i * (kMaxPointSum + 1) + std::size_t(sum)] |= std::uint16_t(1u << (h - 1));
        }

    // Products: each leg's smallest and largest factor.  Rounded products
    // of positive factors grow with every factor, so multiplying the
    // smallest (largest) factors in leg order gives the smallest (largest)
    // product any completion can reach, exactly as the row computes it.
    const std::size_t np = products_.size();
    productLegMin_.assign(8 * np, 1.0);
    productLegMax_.assign(8 * np, 1.0);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (std::size_t i = 0; i < np; ++i)
            for (int j = 0; j < legCount_[std::size_t(leg)]; ++j) {
                double p = productPoints_[CellAt(leg, legHorses_[std::size_t(leg)][std::size_t(j)]) * np + i];
                double& lo = productLegMin_[std::size_t(leg) * np + i];
                double& hi = productLegMax_[std::size_t(leg) * np + i];
                lo = j == 0 ? p : std::min(lo, p);
                hi = j == 0 ? p : std::max(hi, p);
            }
    for (int leg = 1; leg <= kLegs; ++leg) {
        payoutLegMin_[std::size_t(leg)] = payoutLegMax_[std::size_t(leg)] = 0;
        for (int j = 0; j < legCount_[std::size_t(leg)]; ++j) {
            double q = payoutPercent_[std::size_t(leg)][std::size_t(legHorses_[std::size_t(leg)][std::size_t(j)])];
            payoutLegMin_[std::size_t(leg)] = j == 0 ? q : std::min(payoutLegMin_[std::size_t(leg)], q);
            payoutLegMax_[std::size_t(leg)] = j == 0 ? q : std::max(payoutLegMax_[std::size_t(leg)], q);
        }
    }

    // Repeated start numbers.  A number's final count lies between its
    // count so far plus the legs where it is the only choice and plus the
    // legs where it is marked at all; "all different" forbidden is the
    // same as no repeated number forbidden.
    finalCountOk_ = std::uint8_t(~sameForbidden_);
    repeatedOk_ = std::uint8_t(pairOk_ & (allDifferentForbidden_ ? 0xFEu : 0xFFu));
    for (auto& rest : numberRestMax_) rest.fill(0);
    for (auto& rest : numberRestMin_) rest.fill(0);
    for (int depth = 6; depth >= 0; --depth) {
        const auto leg = std::size_t(depth + 1);
        numberRestMax_[std::size_t(depth)] = numberRestMax_[leg];
        numberRestMin_[std::size_t(depth)] = numberRestMin_[leg];
        for (int i = 0; i < legCount_[leg]; ++i) {
            const auto h = std::size_t(legHorses_[leg][std::size_t(i)]);
            ++numberRestMax_[std::size_t(depth)][h];
            if (legCount_[leg] == 1) ++numberRestMin_[std::size_t(depth)][h];
        }
    }
}

bool RowFilter::RepeatsPass(const std::array<int, 17>& occ) const {
    int repeated = 0;
    unsigned seen = 0;   // bit k: some start number occurs in exactly k legs
    for (int n = 1; n <= kHorses; ++n) {
        seen |= 1u << occ[std::size_t(n)];
        repeated += occ[std::size_t(n)] >= 2 ? 1 : 0;
    }
    if (seen & sameForbidden_) return false;
    if (allDifferentForbidden_ && repeated == 0) return false;
    if (pairsOn_ && !(pairOk_ >> repeated & 1)) return false;
    return true;
}

bool RowFilter::Passes(const int horse[8]) const {
    int counts = 0;
    for (int leg = 1; leg <= kLegs; ++leg) counts += kCountStep[group_[std::size_t(leg)][std::size_t(horse[leg])]];
    if (!countsPass_[std::size_t(counts)]) return false;

    std::array<int, 4> tally{};
    for (std::size_t k = 0; k < hit_.size(); ++k) {
        int hits = 0;
        for (int leg = 1; leg <= kLegs; ++leg) hits += hitCells_[CellAt(leg, horse[leg]) * kHitStride + k];
        if (!(hit_[k].okCounts >> hits & 1)) return false;
        if (hit_[k].tallyCounts >> hits & 1)
            for (int g = 1; g <= 3; ++g) tally[std::size_t(g)] += hit_[k].groups >> g & 1;
    }
    if (groupStep_ && !TalliesPass(tally)) return false;

    const std::size_t ns = sums_.size(), np = products_.size();
    for (std::size_t i = 0; i < ns; ++i) {
        int32 sum = 0;
        for (int leg = 1; leg <= kLegs; ++leg) sum += sumPoints_[CellAt(leg, horse[leg]) * ns + i];
        if (!sums_[i].Passes(sum)) return false;
    }
    for (std::size_t i = 0; i < np; ++i) {
        double product = 1.0;
        for (int leg = 1; leg <= kLegs; ++leg) product *= productPoints_[CellAt(leg, horse[leg]) * np + i];
        if (!products_[i].Passes(product)) return false;
    }
    if (payoutOn_) {
        double q = 1.0;
        for (int leg = 1; leg <= kLegs; ++leg) q *= payoutPercent_[std::size_t(leg)][std::size_t(horse[leg])];
        if (!PayoutPasses(q)) return false;
    }
    if (repeatsOn_) {
        std::array<int, 17> occ{};
        for (int leg = 1; leg <= kLegs; ++leg) ++occ[std::size_t(horse[leg])];
        if (!RepeatsPass(occ)) return false;
    }
    return true;
}

}  // namespace trabol
