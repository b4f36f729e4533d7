// Systems shared by the system-file tests of the engine and of the windows.
#pragma once

#include "core/SystemData.h"
#include "core/SystemFile.h"

namespace trabol::test {

// Puts `horse` of `leg` into `group` (1..4), keeping the three parts of
// Marks consistent as the mark toggle does.
inline void Mark(SystemTables& t, int leg, int horse, int group) {
    t.Marks[leg][0][horse] = byte(group);
    t.Marks[leg][group][horse] = 1;
    ++t.Marks[leg][group][0];
}

// The computed system of legs 1-2 with horse 1 in A and horse 2 in B, legs
// 3-7 with horse 1 in A, and two B winners forbidden: rows (1,1), (1,2),
// (2,1) in two coupons, priced at 0,05 per row.
inline void BuildComputedExample(SystemData& d) {
    for (int leg = 1; leg <= kLegs; ++leg) Mark(d, leg, 1, 1);
    Mark(d, 1, 2, 2);
    Mark(d, 2, 2, 2);
    d.WinnerCountAllowed[2][2] = 0;
    // Group A holds all seven legs, B two, C and D none.
    for (int c = 0; c <= 7; ++c) {
        d.WinnerCountImpossible[c][1] = 0;
        d.WinnerCountImpossible[c][2] = c > 2 ? 1 : 0;
    }
    d.FullSystemSize = 4;
    d.RowCount = 3;
    d.CouponCount = 2;
    const int masks[3][8] = {{}, {0, 1, 3, 1, 1, 1, 1, 1}, {0, 2, 1, 1, 1, 1, 1, 1}};
    for (int k = 1; k <= 2; ++k) {
        d.RowTable[0][k] = 1;
        for (int leg = 1; leg <= kLegs; ++leg) d.RowTable[leg][k] = masks[k][leg];
    }
    const int rows[4][3] = {{}, {1, 1}, {1, 2}, {2, 1}};
    for (int r = 1; r <= 3; ++r)
        for (int leg = 1; leg <= kLegs; ++leg) d.SingleRowCopy[leg][r] = byte(leg <= 2 ? rows[r][leg - 1] : 1);
    d.SystemPercent[1][1] = d.SystemPercent[2][1] = 67;
    d.SystemPercent[1][2] = d.SystemPercent[2][2] = 33;
    for (int leg = 3; leg <= kLegs; ++leg) d.SystemPercent[leg][1] = 100;
    d.SystemPercentValid = 1;
    d.SystemExists = 1;
}

// The main window as it shows the computed example.
inline SystemFileWindowState ExampleWindowState() {
    SystemFileWindowState w;
    w.mainCaption = "Trabol T7  v. 10.14";
    w.stakes[0] = true;
    w.labels = {"0", "0", "0,15 \xE2\x82\xAC", "9", "4"};
    return w;
}

}  // namespace trabol::test
