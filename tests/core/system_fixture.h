// Marks for engine and window tests, kept as the mark toggles keep them.
#pragma once

#include "core/SystemData.h"

namespace trabol::test {

// Puts start number `horse` of `leg` into `group` (0 = unmarked) and
// recomputes FullSystemSize.
inline void SetMark(SystemData& d, int leg, int horse, int group) {
    auto l = std::size_t(leg), h = std::size_t(horse);
    int old = d.Marks[l][0][h];
    if (old != 0) {
        d.Marks[l][std::size_t(old)][h] = 0;
        --d.Marks[l][std::size_t(old)][0];
    }
    d.Marks[l][0][h] = byte(group);
    if (group != 0) {
        d.Marks[l][std::size_t(group)][h] = 1;
        ++d.Marks[l][std::size_t(group)][0];
    }
    int32 size = 1;
    for (std::size_t leg2 = 1; leg2 <= kLegs; ++leg2) {
        int n = 0;
        for (std::size_t g = 1; g <= kGroups; ++g) n += d.Marks[leg2][g][0];
        size *= n;
    }
    d.FullSystemSize = size;
}

// Marks horses first..last of `leg` into `group`.
inline void MarkRange(SystemData& d, int leg, int first, int last, int group) {
    for (int h = first; h <= last; ++h) SetMark(d, leg, h, group);
}

}  // namespace trabol::test
