#include "core/CouponMerge.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace trabol {

std::array<int, 8> CouponLegOrder(const SystemData& d) {
    std::array<int, 8> marked{};
    for (std::size_t leg = 1; leg <= kLegs; ++leg)
        for (std::size_t g = 1; g <= kGroups; ++g) marked[leg] += d.Marks[leg][g][0];
    std::array<int, 8> order{};
    for (std::size_t v = 1; v <= kLegs; ++v) {
        std::size_t best = 0;
        for (std::size_t leg = 1; leg <= kLegs; ++leg)
            if (best == 0 || marked[leg] < marked[best]) best = leg;
        order[v] = int(best);
        marked[best] = 20;   // taken: larger than any count
    }
    return order;
}

CouponMergeResult CompressRowsToCoupons(SystemData& d) {
    const int32 rows = d.RowCount;
    for (std::size_t leg = 1; leg <= kLegs; ++leg)
        for (int32 r = 1; r <= rows; ++r) d.SingleRowCopy[int(leg)][r] = byte(d.RowTable[int(leg)][r]);
    d.CouponCount = rows;
    for (int32 r = 1; r <= rows; ++r) d.RowTable[0][r] = d.CouponTable[0][r] = 1;
    for (int leg = 1; leg <= kLegs; ++leg) {
        int32* cells = d.RowTable[leg];
        for (int32 r = 1; r <= rows; ++r)
            if (cells[r] >= 1 && cells[r] <= kHorses) cells[r] = int32(1) << (cells[r] - 1);
        cells[0] = leg;
    }

    const std::array<int, 8> order = CouponLegOrder(d);
    CouponMergeResult result;
    result.legOrderText = "Avdf\xC3\xB6ljd: ";
    for (int v = 1; v <= kLegs; ++v) result.legOrderText += std::to_string(order[std::size_t(v)]) + "  ";
    for (int v = 1; v <= kLegs; ++v) {
        const int32* from = d.RowTable[order[std::size_t(v)]];
        std::copy(from, from + rows + 1, d.CouponTable[v]);
    }

    // Each pass merges slice s: the live entries that agree in the six other
    // slices form one group, and the earliest entry of the group absorbs the
    // others.  That is what comparing every pair in entry order gives, since
    // the six compared slices do not change during the pass; grouping
    // through a hash table makes a pass linear instead of quadratic.
    std::size_t capacity = 1024;
    while (capacity < 2 * std::size_t(rows)) capacity *= 2;
    std::vector<int32> table(capacity);
    int32* alive = d.CouponTable[0];
    for (int pass = 1; pass <= kLegs; ++pass) {
        const int s = 8 - pass;
        const int32* key[6];
        for (int t = 1, n = 0; t <= kLegs; ++t)
            if (t != s) key[n++] = d.CouponTable[t];
        int32* merged = d.CouponTable[s];
        std::fill(table.begin(), table.end(), 0);
        for (int32 i = 1; i <= rows; ++i) {
            if (alive[i] != 1) continue;
            std::uint64_t hash = 0;
            for (const int32* k : key) hash = (hash ^ std::uint32_t(k[i])) * 0x9E3779B97F4A7C15ull;
            std::size_t slot = std::size_t(hash >> 40) & (capacity - 1);
            for (;; slot = (slot + 1) & (capacity - 1)) {
                const int32 first = table[slot];
                if (first == 0) {
                    table[slot] = i;
                    break;
                }
                bool same = true;
                for (const int32* k : key) same = same && k[first] == k[i];
                if (same) {
                    merged[first] += merged[i];
                    alive[i] = 0;
                    --d.CouponCount;
                    break;
                }
            }
        }
    }

    for (int v = 1; v <= kLegs; ++v) {
        const int32* from = d.CouponTable[v];
        int32* to = d.RowTable[from[0]];
        int32 k = 0;
        for (int32 r = 1; r <= rows; ++r)
            if (alive[r] == 1) to[++k] = from[r];
    }
    result.couponCount = d.CouponCount;
    return result;
}

}  // namespace trabol
