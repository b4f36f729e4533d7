/*
 * Merges the single rows of the row engine into fewer coupons inside CouponTable. Each row becomes
 * seven one-horse masks plus an alive flag in slice 0. MergeTable then runs seven passes, each
 * freeing one leg (7, then 6, then 5 down to 1): rows equal in the six other legs fold into one
 * row, whose free-leg mask takes in the others. Compact after each pass closes the gaps, so the
 * next pass sees only alive rows in their original order. CouponLegList and PageMergedCoupon serve
 * the display of the result.
 */
#include "output/CouponRowMerge.h"

#include <algorithm>
#include <vector>

namespace trabol {

namespace {

class MergeTable {
public:
    // The table holds pointers into d.CouponTable, so every merge writes straight into the system
    // data.
    MergeTable(SystemData& d, int32 n) : n(n), alive(d.CouponTable[0]) {
        for (int leg = 1; leg <= kLegs; ++leg) legs[leg] = d.CouponTable[leg];
    }

    // True when rows a and b agree in every leg from..to but `free`.
    bool Same(int32 a, int32 b, int from, int to, int free = 0) const {
        for (int leg = from; leg <= to; ++leg)
            if (leg != free && legs[leg][a] != legs[leg][b]) return false;
        return true;
    }
    void Absorb(int32 into, int32 row, int free) {
        // The free leg's masks are added together; for masks of different horses, the sum is their
        // union. The absorbed row is only flagged dead until Compact removes it.
        legs[free][into] += legs[free][row];
        alive[row] = 0;
        ++dead;
    }

    // Pass 1: leg 7 free; only neighbouring rows meet.
    void MergeNeighbours() {
        // This pass needs n >= 2, which the caller checks. Rows 1..3 that are equal in legs 1..6
        // with leg 7 horses 1, 2 and 3 leave row 1 with leg 7 mask 0b111. The first differing row
        // becomes the next absorbing row.
        int32 c = 1, d = 1;
        do {
            d = c;
            bool same = true;
            do {
                ++d;
                same = Same(c, d, 1, 6);
                if (same) Absorb(c, d, 7);
            } while (same && d != n);
            if (d < n) c = d;
        } while (d != n);
    }

    // Pass 2: leg 6 free, within runs of rows equal in legs 1..5.
    void MergeWithinRuns() {
        for (int32 c = 1; c < n; ++c) {
            if (alive[c] != 1) continue;
            for (int32 d = c + 1; d <= n; ++d) {
                if (alive[d] != 1) continue;
                // The break relies on rows that share legs 1..5 lying next to each other, which
                // the engine's order and order-keeping Compact provide.
                if (!Same(c, d, 1, 5)) break;
                if (legs[7][c] == legs[7][d]) Absorb(c, d, 6);
            }
        }
    }

    // Passes 3 to 7: every alive row meets every later one; the earliest
    // row of each group equal in the six other legs absorbs the rest.
    // Sorting the rows by those legs finds the same groups without
    // comparing every pair.
    void MergeAll(int free) {
        std::vector<int32> rows;
        rows.reserve(std::size_t(n));
        for (int32 r = 1; r <= n; ++r)
            if (alive[r] == 1) rows.push_back(r);
        auto less = [&](int32 a, int32 b) {
            for (int leg = 1; leg <= kLegs; ++leg)
                if (leg != free && legs[leg][a] != legs[leg][b]) return legs[leg][a] < legs[leg][b];
            return false;
        };
        // The stable sort keeps equal rows in table order, so rows[i] is each group's earliest
        // row, the one that absorbs the rest.
        std::stable_sort(rows.begin(), rows.end(), less);
        for (std::size_t i = 0; i < rows.size();) {
            std::size_t j = i + 1;
            while (j < rows.size() && Same(rows[i], rows[j], 1, kLegs, free)) Absorb(rows[i], rows[j++], free);
            i = j;
        }
    }

    // Moves the alive rows down, keeping their order.
    void Compact() {
        if (dead == 0) return;
        int32 k = 0;
        for (int32 r = 1; r <= n; ++r) {
            if (alive[r] != 1) continue;
            ++k;
            // Rows past the new n keep their old data, and only n marks where the table ends.
            alive[k] = alive[r];
            for (int leg = 1; leg <= kLegs; ++leg) legs[leg][k] = legs[leg][r];
        }
        n = k;
        dead = 0;
    }

    int32 n;
    int32 dead = 0;
    int32* alive;
    int32* legs[8] = {};
};

int32 HorseMask(int start) { return start >= 1 && start <= kHorses ? int32(1) << (start - 1) : 0; }

}  // namespace

CouponRowMergeResult MergeSingleRows(SystemData& d, const RowSlices<byte>& rows, int32 n) {
    CouponRowMergeResult result;
    n = std::clamp(n, int32(0), int32(kRowCapacity));
    for (int slice = 0; slice <= kLegs; ++slice) d.CouponTable[slice][0] = 0;
    for (int32 r = 1; r <= n; ++r) {
        d.CouponTable[0][r] = 1;
        for (int leg = 1; leg <= kLegs; ++leg) d.CouponTable[leg][r] = HorseMask(rows[leg][r]);
    }
    if (n >= 1) {
        // These are taken before merging because the passes rewrite row 1.
        result.firstLeg1Mask = d.CouponTable[1][1];
        result.firstLeg2Mask = d.CouponTable[2][1];
    }

    MergeTable table(d, n);
    // Each pass runs only with at least two rows, since a single row has nothing to meet.
    if (table.n >= 2) {
        table.MergeNeighbours();
        table.Compact();
    }
    if (table.n >= 2) {
        table.MergeWithinRuns();
        table.Compact();
    }
    for (int free = 5; free >= 1; --free) {
        if (table.n < 2) break;
        table.MergeAll(free);
        table.Compact();
    }

    result.coupons = table.n;
    d.MergedCouponCount = table.n;
    d.MergedCouponsShown = table.n > 0 ? 1 : 0;
    return result;
}

std::string CouponLegList(int32 mask) {
    std::string text;
    for (int h = 1; h <= kHorses; ++h)
        if (mask & (int32(1) << (h - 1))) text += std::to_string(h) + " ";
    return text;
}

bool PageMergedCoupon(int32& shown, int32 count, int step) {
    if (count < 1) return false;
    // A step of +1 stops at the last coupon and reports no move. Other steps are clamped and
    // report a move even when shown stays put: shown 3, count 5, step -10 gives 1.
    if (step == 1) {
        if (shown >= count) return false;
        ++shown;
        return true;
    }
    shown = std::clamp(shown + step, int32(1), count);
    return true;
}

}  // namespace trabol
