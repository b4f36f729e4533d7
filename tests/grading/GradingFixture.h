// Small coupon systems for the grading tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/SystemData.h"

namespace trabol::test {

// The horse mask of a list of start numbers.
inline int32 Mask(std::initializer_list<int> horses) {
    int32 m = 0;
    for (int h : horses) m |= int32(1) << (h - 1);
    return m;
}

// Appends a coupon given as one list of start numbers per leg 1..7 and keeps
// CouponCount, RowCount and the system flag in step.
inline int AddCoupon(SystemData& d, const std::vector<std::vector<int>>& legs) {
    const int c = ++d.CouponCount;
    int32 rows = 1;
    for (int leg = 1; leg <= kLegs; ++leg) {
        int32 m = 0;
        for (int h : legs[std::size_t(leg - 1)]) m |= int32(1) << (h - 1);
        d.RowTable[leg][c] = m;
        rows *= int32(legs[std::size_t(leg - 1)].size());
    }
    d.RowTable[0][c] = 1;
    d.RowCount += rows;
    d.SystemExists = 1;
    return c;
}

inline void SetWinners(SystemData& d, std::initializer_list<int> winners) {
    int leg = 1;
    for (int w : winners) d.CorrectRow[std::size_t(leg++)] = byte(w);
}

}  // namespace trabol::test
