// Coupons for the bet-file and coupon-viewer tests, put into the row table as
// the coupon merge leaves them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/SystemData.h"

namespace trabol::test {

// The mask of a leg holding the given start numbers.
inline int32 LegMask(std::initializer_list<int> horses) {
    int32 mask = 0;
    for (int h : horses) mask |= int32(1) << (h - 1);
    return mask;
}

// Appends a coupon with the seven leg masks given, leg 1 first.
inline void AddCoupon(SystemData& d, const std::vector<int32>& legs) {
    const int32 c = ++d.CouponCount;
    d.RowTable[0][c] = 1;
    for (int leg = 1; leg <= kLegs; ++leg) d.RowTable[leg][c] = legs[std::size_t(leg - 1)];
    d.SystemExists = 1;
}

// The coupon of the worked example: 3 x 1 x 2 x 1 x 2 x 1 x 3 = 36 rows.
inline std::vector<int32> ExampleCoupon() {
    return {LegMask({1, 4, 7}), LegMask({2}), LegMask({3, 5}), LegMask({1}),
            LegMask({6, 8}),    LegMask({2}), LegMask({1, 2, 3})};
}

// Every leg a single horse: one row.
inline std::vector<int32> SingleRowCoupon(int horse) {
    return std::vector<int32>(7, LegMask({horse}));
}

// The bet-file window's refusal of a field, by the name the window gives it:
// what is wrong with it ("on tyhjä", "on \"x9\", joka ei ole lähdön
// numero", ...), then what the field takes.
inline std::string FieldRefusal(const std::string& field, const std::string& what) {
    const std::string takes = field == "Ravipäivä" ? "päivä ja kuukausi muodossa pv.kk, esimerkiksi 14.12"
                              : field == "Lähtö"   ? "lähdön numero 1–99, esimerkiksi 5"
                                                   : "radan tunnus isoin kirjaimin A–Z, esimerkiksi H tai SV";
    return (what == "on tyhjä" ? "Kenttä \"" : "Kentässä \"") + field + "\" " + what + ". Kenttään käy " + takes +
           ". Korjaa kenttä ennen tallennusta.";
}

}  // namespace trabol::test
