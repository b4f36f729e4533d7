// A scoring condition shared by the scoring-file tests and the fuzz seeds.
#pragma once

#include "core/SystemData.h"

namespace trabol::test {

// Condition c with points in three legs, both sum limits, product limits,
// the sum test on in remove mode, and a comment outside ASCII.
inline void BuildScoringExample(SystemTables& d, int c) {
    d.ScoringPoints[1][16][c] = 16;
    d.ScoringPoints[2][1][c] = 21;
    d.ScoringPoints[7][16][c] = 100;
    d.ScoringSumMax[c] = 350;
    d.ScoringSumMin[c] = 12;
    d.ScoringProductMax[c] = 2.5e9;
    d.ScoringProductMin[c] = 0.5;
    d.ScoringSumActive[c] = 1;
    d.ScoringSumMode[c] = 0;
    d.ScoringComment[c] = "Järjestys €";
}

}  // namespace trabol::test
