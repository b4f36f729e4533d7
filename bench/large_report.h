// A system of many coupons for the text report benchmarks, and its report as
// a file in /tmp (made once).  One horse a leg gives some 242 bytes a coupon,
// so 124 000 coupons give a report of 30 MB and 1 000 000 one of 242 MB;
// every horse in every leg gives 510 MB.
#pragma once

#include <unistd.h>

#include <string>

#include "core/LineStore.h"
#include "core/SystemData.h"
#include "output/SystemTextReport.h"

namespace trabol::bench {

inline void LargeSystem(SystemData& d, int coupons, int horses) {
    d.SystemExists = 1;
    d.CouponCount = coupons;
    d.RowCount = coupons;
    d.ReserveMode = 3;
    for (int leg = 1; leg <= kLegs; ++leg) {
        d.FixedReserves[leg][1] = 15;
        d.FixedReserves[leg][2] = 16;
    }
    for (int c = 1; c <= coupons; ++c)
        for (int leg = 1; leg <= kLegs; ++leg)
            d.RowTable[leg][c] = horses >= 16 ? 0xFFFF : ((int32(1) << horses) - 1) << ((c + leg) % (17 - horses));
}

inline TextReportOptions AllCoupons(int coupons) {
    TextReportOptions o;
    o.first = 1;
    o.last = coupons;
    o.priceCaption = "1 000 000 €";
    o.fullSizeCaption = "1000000";
    return o;
}

// The report of `coupons` coupons of `horses` horses a leg, saved as the
// window saves it; made with `d`, which it overwrites.
inline std::string ReportFile(SystemData& d, int coupons, int horses = 1) {
    const std::string path =
        "/tmp/trabol_bench_report_" + std::to_string(coupons) + (horses > 1 ? "x" + std::to_string(horses) : "") + ".txt";
    if (::access(path.c_str(), R_OK) == 0) return path;
    LargeSystem(d, coupons, horses);
    LineStore store;
    BuildTextReport(d, AllCoupons(coupons), store);
    if (!WriteLineStore(path, store)) return {};
    return path;
}

}  // namespace trabol::bench
