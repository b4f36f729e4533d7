// The two reserve horses that an output gives for one leg of a coupon,
// chosen from the coupon's own horses of that leg and the reserve settings.
// The outputs share the rules and differ only in which positions of the
// leg's reserve order stand in when the chosen-order scan finds fewer than
// two horses outside the coupon.
#pragma once

#include <array>

#include "core/SystemData.h"

namespace trabol {

// Horse h (1..16) is on a coupon's leg when bit h-1 of the leg's mask is set.
inline bool HorseInMask(std::int32_t mask, int horse) {
    return horse >= 1 && horse <= kHorses && (mask >> (horse - 1) & 1) != 0;
}

// Reserve modes 2 (chosen order), 3 (fixed) and 4 (nearest) give reserves;
// mode 1 does not.
inline bool ModeGivesReserves(int mode) { return mode >= 2 && mode <= 4; }

// Positions (1..16) of the leg's ReserveOrder used by the chosen-order mode
// when only one horse is outside the coupon (that horse, then `oneFound`) or
// none is (`noneFirst`, `noneSecond`).
struct ChosenOrderFallback {
    int oneFound;
    int noneFirst, noneSecond;
};

// Mode 2 (chosen order): the first two horses of the leg's order that are not
// in the coupon.  Mode 3 (fixed): the leg's two fixed reserves as stored.
// Mode 4 (nearest): the horses after the coupon's horse standing last in the
// order (positions 15 and 16 when that horse is at 16, 16 and 15 when at 15).
// Any other mode: {0, 0}.  `mask` is the coupon's horse mask of the leg.
std::array<int, 2> ReservePair(const SystemTables& d, int leg, std::int32_t mask, ChosenOrderFallback fallback);

}  // namespace trabol
