// The 120 ways to split the seven leg winners over the groups A..D.
#pragma once

#include <array>
#include <string>

#include "core/SystemData.h"

namespace trabol {

// Distribution number 1..120 of the counts (a, b, c, d), a + b + c + d = 7,
// in descending order of (a, b, c, d): (7,0,0,0) is 1, (0,0,0,7) is 120.
int AbcdDistributionNumber(int a, int b, int c, int d);

// Fills AbcdDistributionTexts[1..120] (" 7  0  0  0" .. " 0  0  0  7") and
// clears every AbcdNejFlags entry and AbcdNejCount.
void FillAbcdDistributionTexts(SystemData& d);

// The text of a distribution: " 3  2  2  0".
std::string AbcdDistributionText(int a, int b, int c, int d);

// Excludes or allows distribution k (1..120) of the list and keeps
// AbcdNejCount in step.  Like every edit of the list it drops the row and
// coupon counts of the computed system.  Returns the new flag; a k outside
// 1..120 changes nothing and returns 0.
flag ToggleAbcdListRow(SystemData& d, int k);
// Excludes (or allows) all 120 distributions.
void SetAllAbcdListRows(SystemData& d, bool excluded);
// Number of excluded distributions, counted from the flags.
int CountExcludedDistributions(const SystemData& d);

// The row test of the list: groups[1..7] is the group (1..4) of the row's
// horse in each leg.  True when the row's distribution is excluded.
bool AbcdListRejects(const SystemData& d, const int groups[8]);

}  // namespace trabol
