// Systems shared by the system-file tests of the engine and of the windows.
#pragma once

#include <memory>

#include "conditions/AbcdDistributions.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"

namespace trabol::test {

// A program's data as at its start: the defaults and the distribution texts.
inline std::unique_ptr<SystemData> FreshSystemData() {
    auto d = std::make_unique<SystemData>();
    FillAbcdDistributionTexts(*d);
    return d;
}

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

// A system that touches every kind of block: conditions of every kind in
// use, start lists, reserves, result and window states.
inline void BuildRichSystem(SystemData& d, SystemFileWindowState& w) {
    BuildComputedExample(d);
    w = ExampleWindowState();
    d.GameKind = 2;
    d.PayoutLowerLimit = 50000;
    d.PayoutUpperLimit = 100000000;  // the start-up value: no upper bound
    d.SystemName = "Lauantai ä €";
    d.SystemDate = "6.1.2024";
    d.AbcdNejFlags[5] = d.AbcdNejFlags[120] = 1;
    d.AbcdConditionCells[0][0][1] = 2;
    d.AbcdConditionCells[1][1][1] = d.AbcdConditionCells[2][2][1] = 1;
    d.AbcdCountForbidden[2][1] = 1;
    for (int k = 0; k <= 2; ++k) d.AbcdCountUnreachable[k][1] = 0;
    d.ReserveMode = 3;
    for (int n = 1; n <= kHorses; ++n) {
        d.ReserveOrder[2][n] = byte(17 - n);
        d.ReserveLabelSlot[2][n] = byte(n % 16 + 1);
    }
    d.FixedReserves[3][1] = 4;
    d.FixedReserves[3][2] = 0;
    d.LegMarksChanged[4] = 0;

    d.HorseCondUsedCount = 2;
    for (int c : {3, 99}) {
        d.HorseCondInUse[c] = 1;
        d.HorseConditionCells[1][1][c] = d.HorseConditionCells[7][16][c] = 1;
        d.HorseCountForbidden[0][c] = 1;
        d.HorseCountUnreachable[0][c] = d.HorseCountUnreachable[1][c] = 0;
    }
    d.HorseCondActive[3] = 1;
    d.HorseCondComment[3] = "Suosikit";

    d.ScoringActiveCount = 1;
    d.ScoringCondActive[2] = 1;
    d.ScoringSumActive[2] = 1;
    d.ScoringSumMax[2] = 300;
    d.ScoringSumMin[2] = 10;
    d.ScoringPoints[1][1][2] = 50;
    d.ScoringPoints[7][16][7] = 3;  // in use without being active
    d.ScoringSumMax[7] = 20;
    d.ScoringProductMaxZeros[2] = 9;
    d.ScoringComment[2] = "pisteet";

    d.NumberCountForbidden[3][2] = 1;
    d.NumberGroupMember[5][1] = 1;
    d.NumberGroupMax[1] = 3;
    d.NumberGroupMin[1] = 1;
    d.NumberGroupRequired[1] = 1;
    d.NumberGroupUsedCount = 1;
    d.SameNumberForbidden[3] = 1;
    d.OddCountForbidden[7] = 1;
    d.PairModes = {0, 1, 2, 0};

    d.StartListsExist = d.PercentagesExist = 1;
    d.TrackName = "Vermo";
    d.BetFileDate = "6.1";
    d.SystemFileSpareText = "vapaa; teksti";
    w.betFields = {"6", "LP"};
    d.RaceInfoLines[1][1] = "Lähtö 1  2100 m";
    d.RaceInfoLines[7][2] = "ryhmäajo";
    d.HorseLabels[1][1] = " 1 Pikku-Jussi";
    d.HorseSpareTexts[3][4] = "x";
    d.HorseExtraTexts[5][6] = "y";
    d.PercentTexts[1][1] = " 45";
    d.HorsePresent[1][1] = 1;
    d.LegPercentages[1][1] = 45;
    d.HorseScratched[2][5] = 1;
    d.BuiltRowPercent[4][4] = 12;
    d.WinProbability[6][3] = 250;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int s = 1; s <= kHorses; ++s) d.OwnOrder[leg][s] = 17 - s;
    d.CorrectRow = {0, 1, 2, 1, 1, 1, 1, 16};
    // Graded with horse 3 of leg 2 absent and the operator's reserve order
    // of leg 4 begun with 2, 1; the spare text of the cell that carries them
    // passes through as ever.
    d.Scratched[2][3] = 1;
    d.ResultReserveOrder[4][1] = 2;
    d.ResultReserveOrder[4][2] = 1;
    d.HorseSpareTexts[1][1] = "vara; teksti";
    d.RowPayout[7] = 1234.5;
    d.RowPayout[6] = 12.25;

    w.boardCaption = "V75 Vermo";
    w.graphCaption = "Grafiikka";
    w.reduceBoxes = {true, false, true, false, false, true};
    w.rowDifference = 3;
    w.gates = {true, true, false, true, false};
    w.stakes = {true, false, false, false, false, false, false, false, false, false, false, true};
    w.payoutTexts = {"1234,5", "12,25", ""};
}

}  // namespace trabol::test
