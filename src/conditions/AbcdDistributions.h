// The 120 ways to split the seven leg winners over the groups A..D.
#pragma once

#include <array>

#include "core/SystemData.h"

namespace trabol {

// Distribution number 1..120 of the counts (a, b, c, d), a + b + c + d = 7,
// in descending order of (a, b, c, d): (7,0,0,0) is 1, (0,0,0,7) is 120.
int AbcdDistributionNumber(int a, int b, int c, int d);

// Fills AbcdDistributionTexts[1..120] (" 7  0  0  0" .. " 0  0  0  7") and
// clears every AbcdNejFlags entry and AbcdNejCount.
void FillAbcdDistributionTexts(SystemData& d);

}  // namespace trabol
