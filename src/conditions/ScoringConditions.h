// The 100 scoring conditions: points per leg and horse, a sum test and a
// product test each, keep-or-remove modes, active flags, comment and the
// one-condition copy buffer.  What a condition means for a row, and the
// editing rules of the scoring window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Colours.h"
#include "core/SystemData.h"

namespace trabol {

constexpr int kMaxPoints = 100;
constexpr int kMaxPointSum = 700;

// A row: the start number of each leg in horses[1..7] (index 0 unused).
using HorseRow = std::array<int, 8>;

// Sum test of one condition for a row's point sum.  Mode 1 keeps only the
// sums inside [min, max], mode 0 removes them, any other mode removes none.
bool ScoringSumPasses(int sum, int min, int max, int mode);
// Product test likewise (mode 1 keep, 0 remove, else nothing).
bool ScoringProductPasses(double product, double min, double max, int mode);
// The row's point product in condition c; a point of 0 counts as 1.
double ScoringPointProduct(const SystemTables& d, int c, const HorseRow& horses);
int ScoringPointSum(const SystemTables& d, int c, const HorseRow& horses);
// Both tests of condition c, each only when active; uses the product limits
// as last rebuilt (ScoringProductMax / ScoringProductMin).
bool ScoringConditionPasses(const SystemTables& d, int c, const HorseRow& horses);

// mantissa x 10^zeros for zeros 0, 3, 6, 9 or 12; `previous` for any other
// zero count.
double ScoringProductLimit(int32 mantissa, int32 zeros, double previous);
// Rebuilds ScoringProductMax / ScoringProductMin of all 100 conditions from
// their mantissas and zero counts, as every computation does first.
void RebuildScoringProductLimits(SystemTables& d);

// ScoringCondActive of every condition from its two test flags, and
// ScoringActiveCount.
void RecountScoringActive(SystemTables& d);

// A sum limit brought into 0..700.
int32 ClampSumLimit(std::int64_t value);
// A point brought into 0..100.
int ClampPoint(std::int64_t value);

// "Poista": condition c back to its defaults (mantissas and zero counts
// stay), active flags recounted.
void ClearScoringCondition(SystemTables& d, int c);
// "0": all 100 conditions back to their defaults; ScoringCurrent, the
// mantissas, zero counts and the copy buffer stay.
void ClearAllScoringConditions(SystemTables& d);
// "Kopioi" and "Liitä".  Paste does nothing without a copy and returns false.
void CopyScoringCondition(SystemTables& d, int c);
bool PasteScoringCondition(SystemTables& d, int c);

// The sum of the 16 points of a leg in condition c.
int LegPointSum(const SystemTables& d, int c, int leg);

// The lowest and highest point sum a row of marked horses can have, and the
// legs (in order) whose marked horses have points.
struct ScoringPointRange {
    int lowest = 0;
    int highest = 0;
    std::vector<int> legsWithPoints;
};
ScoringPointRange ComputeScoringPointRange(const SystemTables& d, int c);

// The estimated 7-right payout range of condition c when its points are the
// public percentages: "low  -  high kr".  An end whose product limit is not
// above 0 is shown as "∞" (no division by zero).
std::string ScoringPayoutRangeText(const SystemTables& d, int c);

// Background of a point edit: light yellow for a horse without a mark,
// white for a marked horse with 0 points, else its group colour.
Colour ScoringPointColour(int group, int points);

// "Ehto n:o 5", "aktiiv. 3 kpl".
std::string ScoringConditionNumberText(int c);
std::string ScoringActiveText(int count);

}  // namespace trabol
