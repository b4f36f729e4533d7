// A plain, row-by-row statement of the condition chain, read straight from
// the tables with no compilation, no pruning and no masks.  The engine is
// checked against it on many random systems.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/RowFilter.h"
#include "core/SystemData.h"

namespace trabol::test {

// Returns whether row h (start numbers in h[1..7]) passes each stage in turn, returning false at
// the first stage that rejects it. countingPass changes which flags switch stages 2 and 7 on and
// how stage 7 weighs the percentages.
inline bool ReferencePasses(const SystemData& d, const RowFilterSettings& s, bool countingPass, const int h[8]) {
    // g[l] is the mark group of the row's horse in leg l, and n[k] counts the legs whose horse is
    // in group k. For example, groups A,A,B,A,C,A,A give n = {_,5,1,1,0}.
    int g[8] = {};
    int n[5] = {};
    for (int l = 1; l <= 7; ++l) {
        g[l] = d.Marks[l][0][h[l]];
        ++n[g[l]];
    }
    // 1. Winner counts.
    if (!(d.WinnerCountAllowed[n[1]][1] && d.WinnerCountAllowed[n[2]][2] && d.WinnerCountAllowed[n[3]][3] &&
          d.WinnerCountAllowed[n[4]][4]))
        return false;
    // 2. Distribution list.
    bool anyNej = false;
    for (int i = 1; i <= 120; ++i) anyNej = anyNej || d.AbcdNejFlags[i] == 1;
    // In a counting pass the list applies as soon as any entry is flagged; otherwise the settings
    // decide.
    if (countingPass ? anyNej : s.distributionList) {
        char text[32];
        // Texts are compared exactly, so the spacing matters: counts 5,1,1,0 become " 5  1  1  0".
        std::snprintf(text, sizeof text, " %d  %d  %d  %d", n[1], n[2], n[3], n[4]);
        for (int i = 1; i <= 120; ++i)
            if (d.AbcdNejFlags[i] == 1 && d.AbcdDistributionTexts[i] == text) return false;
    }
    // 3. A/B/C/D conditions.
    for (int c = 1; c <= 100; ++c) {
        // Column c takes part only when its [0][0] cell is set.
        if (d.AbcdConditionCells[0][0][c] == 0) continue;
        int k = 0;
        for (int l = 1; l <= 7; ++l) k += d.AbcdConditionCells[l][g[l]][c] == 1;
        // A count k rejects the row only when it is both reachable and forbidden.
        if (d.AbcdCountUnreachable[k][c] == 0 && d.AbcdCountForbidden[k][c] == 1) return false;
    }
    // 4. Horse numbers with the group step.
    if (s.horseNumbers) {
        // Only conditions of active groups count as members, and groupGate records whether any
        // group is active at all.
        bool member[4][101] = {};
        bool groupGate = false;
        for (int gg = 1; gg <= 3; ++gg) {
            groupGate = groupGate || s.groups.active[gg];
            for (int c = 1; c <= 100; ++c) member[gg][c] = s.groups.active[gg] && s.groups.member[gg][c];
        }
        int t[4] = {};
        for (int c = 1; c <= 100; ++c) {
            // L counts the legs where some marked horse belongs to condition c. The condition is
            // skipped, and adds nothing to group totals, unless some count from 0 to L is
            // forbidden.
            if (d.HorseCondInUse[c] != 1 || d.HorseCondActive[c] != 1) continue;
            int L = 0;
            for (int l = 1; l <= 7; ++l) {
                bool held = false;
                for (int x = 1; x <= 16; ++x) held = held || (d.Marks[l][0][x] > 0 && d.HorseConditionCells[l][x][c] == 1);
                L += held;
            }
            bool relevant = false;
            for (int k = 0; k <= L; ++k) relevant = relevant || d.HorseCountForbidden[k][c] == 1;
            if (!relevant) continue;
            int k = 0;
            for (int l = 1; l <= 7; ++l) k += d.HorseConditionCells[l][h[l]][c] == 1;
            // A grouped condition never rejects by itself; when its count is allowed, it adds one
            // to each group it belongs to.
            bool inGroup = member[1][c] || member[2][c] || member[3][c];
            if (!inGroup && d.HorseCountForbidden[k][c] == 1) return false;
            if (d.HorseCountForbidden[k][c] == 0)
                for (int gg = 1; gg <= 3; ++gg) t[gg] += member[gg][c];
        }
        // Each active group needs between low and high passing members. For example, with low 2,
        // high 3 and two of its three conditions passing, t is 2 and the row stays.
        if (groupGate)
            for (int gg = 1; gg <= 3; ++gg)
                if (s.groups.active[gg] && !(s.groups.low[gg] <= t[gg] && t[gg] <= s.groups.high[gg])) return false;
    }
    // 5 and 6. Scoring sums and products.
    if (s.scoring) {
        for (int i = 1; i <= 100; ++i) {
            if (d.ScoringSumActive[i] != 1) continue;
            int sum = 0;
            for (int l = 1; l <= 7; ++l) sum += d.ScoringPoints[l][h[l]][i];
            // Mode 1 keeps only sums inside [min, max], and mode 0 removes sums inside it.
            if (d.ScoringSumMode[i] == 1 && (sum < d.ScoringSumMin[i] || sum > d.ScoringSumMax[i])) return false;
            if (d.ScoringSumMode[i] == 0 && d.ScoringSumMin[i] <= sum && sum <= d.ScoringSumMax[i]) return false;
        }
        for (int i = 1; i <= 100; ++i) {
            if (d.ScoringProductActive[i] != 1) continue;
            double p = 1.0;
            for (int l = 1; l <= 7; ++l) {
                int x = d.ScoringPoints[l][h[l]][i];
                // A leg scoring 0 counts as 1, so it does not zero the product.
                p *= x == 0 ? 1 : x;
            }
            if (d.ScoringProductMode[i] == 1 && (p < d.ScoringProductMin[i] || p > d.ScoringProductMax[i])) return false;
            if (d.ScoringProductMode[i] == 0 && d.ScoringProductMin[i] <= p && p <= d.ScoringProductMax[i]) return false;
        }
    }
    // 7. Payout.
    bool have = countingPass ? d.AllLegsHavePercentages == 1 : d.PercentagesExist == 1;
    // A limit is on only when it is positive; the lower limit may equal 100000000, but the upper
    // limit must be below it.
    bool lowerOn = 0 < d.PayoutLowerLimit && d.PayoutLowerLimit <= 100000000;
    bool upperOn = 0 < d.PayoutUpperLimit && d.PayoutUpperLimit < 100000000;
    if (s.payoutInterval && have && (lowerOn || upperOn)) {
        double K = d.GameKind == 2 ? 1300000000000.0 : 1625000000000.0;
        double Q = 1.0;
        for (int l = 1; l <= 7; ++l) {
            int p = d.LegPercentages[l][h[l]];
            double q;
            if (!countingPass) {
                // The plain pass uses the stored percentage, raised to at least 1.
                q = p < 1 ? 1 : p;
            } else {
                // The counting pass rescales the horse's percentage to its share of the leg total.
                // For example, p = 7 and S = 350 give round(700 / 350) = 2. A positive p never
                // falls below 1, while p = 0 gives q = 0 and so Q = 0.
                int S = 0;
                for (int x = 1; x <= 16; ++x) S += d.LegPercentages[l][x];
                q = 0;
                if (p > 0) {
                    q = std::nearbyint(double(p * 100) / S);
                    if (q == 0) q = 1;
                }
            }
            Q *= q;
        }
        // Since Q and the limits are positive, Q < K/U is the same as K/Q > U, so the upper limit
        // rejects a K/Q above it and the lower limit rejects one below it.
        if (upperOn && Q < K / d.PayoutUpperLimit) return false;
        if (lowerOn && Q > K / d.PayoutLowerLimit) return false;
    }
    // 8. Other conditions.
    if (s.otherConditions) {
        // occ[x] counts how many legs the row uses start number x.
        int occ[17] = {};
        for (int l = 1; l <= 7; ++l) ++occ[h[l]];
        for (int x = 1; x <= 16; ++x) {
            bool any = false;
            for (int k = 0; k <= 7; ++k) any = any || d.NumberCountForbidden[x][k] == 1;
            // A number's count rule applies only if some count for it is forbidden.
            if (any && d.NumberCountForbidden[x][occ[x]] == 1) return false;
        }
        for (int j = 1; j <= 20; ++j) {
            bool anyMember = false;
            for (int x = 1; x <= 16; ++x) anyMember = anyMember || d.NumberGroupMember[x][j] == 1;
            // Group j is skipped unless it is required or removed, has a bound that can bite (max
            // < 7 or min > 0) and has at least one member.
            if (!(d.NumberGroupRequired[j] == 1 || d.NumberGroupRemoved[j] == 1) ||
                !(d.NumberGroupMax[j] < 7 || d.NumberGroupMin[j] > 0) || !anyMember)
                continue;
            int C = 0;
            for (int l = 1; l <= 7; ++l) C += d.NumberGroupMember[h[l]][j] == 1;
            bool inside = d.NumberGroupMin[j] <= C && C <= d.NumberGroupMax[j];
            if ((inside && d.NumberGroupRemoved[j] == 1) || (!inside && d.NumberGroupRequired[j] == 1)) return false;
        }
        // SameNumberForbidden[k] for k from 2 to 7 rejects any number used exactly k times.
        for (int k = 7; k >= 2; --k)
            if (d.SameNumberForbidden[k] == 1)
                for (int x = 1; x <= 16; ++x)
                    if (occ[x] == k) return false;
        int repeated = 0;
        for (int x = 1; x <= 16; ++x) repeated += occ[x] >= 2;
        // SameNumberForbidden[1] instead rejects rows in which no number repeats.
        if (d.SameNumberForbidden[1] == 1 && repeated == 0) return false;
        int odd = 0;
        for (int l = 1; l <= 7; ++l) odd += h[l] % 2;
        // odd runs from 0 to 7 and indexes the forbidden odd counts.
        if (d.OddCountForbidden[odd] == 1) return false;
        if (d.PairModes[1] != 0 || d.PairModes[2] != 0 || d.PairModes[3] != 0)
            for (int N = 1; N <= 3; ++N) {
                // Pair mode 1 needs at least N repeated numbers, and mode 2 needs fewer than N.
                if (d.PairModes[N] == 1 && repeated < N) return false;
                if (d.PairModes[N] == 2 && repeated >= N) return false;
            }
    }
    return true;
}

// Only h[1..7] carry start numbers, and equality compares just those.
struct Row {
    int h[8] = {};
    bool operator==(const Row& o) const {
        for (int l = 1; l <= 7; ++l)
            if (h[l] != o.h[l]) return false;
        return true;
    }
};

// Every row of the marked system in system order (leg 7 fastest).
template <class Visit>
void ForEachSystemRow(const SystemData& d, Visit visit) {
    // Marked horses per leg are collected in start-number order; if any leg has none, no row is
    // visited.
    std::vector<int> horses[8];
    for (int l = 1; l <= 7; ++l)
        for (int x = 1; x <= 16; ++x)
            if (d.Marks[l][0][x] > 0) horses[l].push_back(x);
    for (int l = 1; l <= 7; ++l)
        if (horses[l].empty()) return;
    // at[] works as an odometer with leg 7 turning fastest. When leg 1 wraps, l reaches 0 and the
    // loop ends, so two horses per leg give 2^7 = 128 rows.
    std::size_t at[8] = {};
    for (;;) {
        Row r;
        for (int l = 1; l <= 7; ++l) r.h[l] = horses[l][at[l]];
        visit(r);
        int l = 7;
        while (l >= 1 && ++at[l] == horses[l].size()) at[l--] = 0;
        if (l == 0) return;
    }
}

// The kept rows stay in system order, ready to be compared with the engine's rows.
inline std::vector<Row> ReferenceRows(const SystemData& d, const RowFilterSettings& s, bool countingPass) {
    std::vector<Row> rows;
    ForEachSystemRow(d, [&](const Row& r) {
        if (ReferencePasses(d, s, countingPass, r.h)) rows.push_back(r);
    });
    return rows;
}

}  // namespace trabol::test
