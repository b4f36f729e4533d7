/*
 * Picks the two reserve horses for one leg of a coupon by the system's reserve mode, reading the
 * leg's ReserveOrder by position 1..16.
 */
#include "output/ReservePairs.h"

namespace trabol {
std::array<int, 2> ReservePair(const SystemTables& d, int leg, std::int32_t mask, ChosenOrderFallback fallback) {
    const auto& order = d.ReserveOrder[leg];
    switch (d.ReserveMode) {
    case 3:
        return {d.FixedReserves[leg][1], d.FixedReserves[leg][2]};
    case 2: {
        std::array<int, 2> pair{};
        int found = 0;
        // Scans the order from its first position and keeps the first two horses outside the mask.
        // The caller's fallback positions fill in when fewer are found.
        for (int p = 1; p <= kHorses && found < 2; ++p)
            if (!HorseInMask(mask, order[p])) pair[found++] = order[p];
        if (found == 0) return {order[fallback.noneFirst], order[fallback.noneSecond]};
        if (found == 1) pair[1] = order[fallback.oneFound];
        return pair;
    }
    case 4: {
        int last = 0;
        for (int p = 1; p <= kHorses; ++p)
            if (HorseInMask(mask, order[p])) last = p;
        // Takes the two positions after the last coupon horse in the order. For example, a last
        // horse at 9 gives positions 10 and 11, and no coupon horse at all gives 1 and 2.
        if (last == 16) return {order[15], order[16]};
        if (last == 15) return {order[16], order[15]};
        return {order[last + 1], order[last + 2]};
    }
    default:
        return {0, 0};
    }
}

}  // namespace trabol
