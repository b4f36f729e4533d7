/*
 * Evaluates and edits the 100 scoring conditions held in SystemTables. A row's points are looked
 * up per leg and start number in ScoringPoints, summed or multiplied, and compared with each
 * condition's limits under its mode; ScoringConditionPasses combines the two tests. The product
 * limits come from mantissa and zero-count pairs through RebuildScoringProductLimits, which has to
 * run before rows are tested. ScoringCondActive and ScoringActiveCount are derived from the two
 * test flags by RecountScoringActive after clear and paste. The remaining functions build captions
 * and colours for the scoring window.
 */
#include "conditions/ScoringConditions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace trabol {
namespace {

// The dividend K of the payout estimate K / P that ScoringPayoutRangeText shows.
constexpr double kPayoutConstant = 1.3e13;

// v rounded, in digits; at most 47 of them, as the label has always been
// cut.
std::string WholeNumber(double v) {
    char text[400];
    // Fixed format with precision 0 writes the rounded value without a decimal point; 400
    // characters hold any finite double written this way.
    const auto end = std::to_chars(text, text + sizeof text, std::nearbyint(v), std::chars_format::fixed, 0).ptr;
    return std::string(text, std::min<std::ptrdiff_t>(end - text, 47));
}

// The mantissa and zero-count arrays are left alone, so a later RebuildScoringProductLimits may
// replace the product limits set here.
void DefaultCondition(SystemTables& d, int c) {
    const auto ci = std::size_t(c);
    for (int l = 1; l <= kLegs; ++l)
        for (int h = 1; h <= kHorses; ++h) d.ScoringPoints[std::size_t(l)][std::size_t(h)][ci] = 0;
    d.ScoringSumMax[ci] = kMaxPointSum;
    d.ScoringSumMin[ci] = 0;
    d.ScoringProductMax[ci] = 1e14;
    d.ScoringProductMin[ci] = 0;
    d.ScoringSumActive[ci] = 0;
    d.ScoringProductActive[ci] = 0;
    d.ScoringCondActive[ci] = 0;
    // Mode 1 keeps sums or products inside the limits, the same as the defaults of a file-read
    // condition.
    d.ScoringSumMode[ci] = 1;
    d.ScoringProductMode[ci] = 1;
    d.ScoringComment[ci].clear();
}

}  // namespace

// With min 100 and max 300, a sum of 250 passes in mode 1, fails in mode 0, and passes in any
// other mode.
bool ScoringSumPasses(int sum, int min, int max, int mode) {
    bool inside = min <= sum && sum <= max;
    if (mode == 1) return inside;
    if (mode == 0) return !inside;
    return true;
}

bool ScoringProductPasses(double product, double min, double max, int mode) {
    bool inside = min <= product && product <= max;
    if (mode == 1) return inside;
    if (mode == 0) return !inside;
    return true;
}

int ScoringPointSum(const SystemTables& d, int c, const HorseRow& horses) {
    int sum = 0;
    for (int l = 1; l <= kLegs; ++l)
        sum += d.ScoringPoints[std::size_t(l)][std::size_t(horses[std::size_t(l)])][std::size_t(c)];
    return sum;
}

double ScoringPointProduct(const SystemTables& d, int c, const HorseRow& horses) {
    double product = 1;
    for (int l = 1; l <= kLegs; ++l) {
        int p = d.ScoringPoints[std::size_t(l)][std::size_t(horses[std::size_t(l)])][std::size_t(c)];
        // A 0 point leaves the product unchanged instead of zeroing it; a double holds the
        // product, since seven points of 100 give 1e14, far beyond int32.
        product *= p == 0 ? 1 : p;
    }
    return product;
}

bool ScoringConditionPasses(const SystemTables& d, int c, const HorseRow& horses) {
    const auto ci = std::size_t(c);
    // A test counts only when its active flag is exactly 1; a condition with both flags off passes
    // every row.
    if (d.ScoringSumActive[ci] == 1 &&
        !ScoringSumPasses(ScoringPointSum(d, c, horses), d.ScoringSumMin[ci], d.ScoringSumMax[ci], d.ScoringSumMode[ci]))
        return false;
    if (d.ScoringProductActive[ci] == 1 &&
        !ScoringProductPasses(ScoringPointProduct(d, c, horses), d.ScoringProductMin[ci], d.ScoringProductMax[ci],
                              d.ScoringProductMode[ci]))
        return false;
    return true;
}

double ScoringProductLimit(int32 mantissa, int32 zeros, double previous) {
    // Mantissa 25 with zero count 6 gives 2.5e7. A zero count of 4 returns `previous`, so the
    // caller's stored limit survives an unusable pair.
    switch (zeros) {
    case 0: return double(mantissa);
    case 3: return double(mantissa) * 1e3;
    case 6: return double(mantissa) * 1e6;
    case 9: return double(mantissa) * 1e9;
    case 12: return double(mantissa) * 1e12;
    default: return previous;
    }
}

void RebuildScoringProductLimits(SystemTables& d) {
    for (std::size_t c = 1; c <= kConditions; ++c) {
        d.ScoringProductMax[c] =
            ScoringProductLimit(d.ScoringProductMaxMantissa[c], d.ScoringProductMaxZeros[c], d.ScoringProductMax[c]);
        d.ScoringProductMin[c] =
            ScoringProductLimit(d.ScoringProductMinMantissa[c], d.ScoringProductMinZeros[c], d.ScoringProductMin[c]);
    }
}

void RecountScoringActive(SystemTables& d) {
    int count = 0;
    for (std::size_t c = 1; c <= kConditions; ++c) {
        bool active = d.ScoringSumActive[c] == 1 || d.ScoringProductActive[c] == 1;
        d.ScoringCondActive[c] = active ? 1 : 0;
        if (active) ++count;
    }
    d.ScoringActiveCount = byte(count);
}

// Takes a 64-bit value so oversized parsed numbers clamp instead of wrapping: -5 becomes 0 and 900
// becomes 700.
int32 ClampSumLimit(std::int64_t value) { return int32(value < 0 ? 0 : value > kMaxPointSum ? kMaxPointSum : value); }

int ClampPoint(std::int64_t value) { return int(value < 0 ? 0 : value > kMaxPoints ? kMaxPoints : value); }

void ClearScoringCondition(SystemTables& d, int c) {
    DefaultCondition(d, c);
    RecountScoringActive(d);
}

void ClearAllScoringConditions(SystemTables& d) {
    for (int c = 1; c <= kConditions; ++c) DefaultCondition(d, c);
    // Set directly to 0 because DefaultCondition has cleared every active flag, which is what
    // RecountScoringActive would also find.
    d.ScoringActiveCount = 0;
}

void CopyScoringCondition(SystemTables& d, int c) {
    const auto ci = std::size_t(c);
    for (std::size_t l = 1; l <= kLegs; ++l)
        for (std::size_t h = 1; h <= kHorses; ++h) d.ScoringClipboardPoints[l][h] = d.ScoringPoints[l][h][ci];
    d.ScoringClipboardSumMax = d.ScoringSumMax[ci];
    d.ScoringClipboardSumMin = d.ScoringSumMin[ci];
    d.ScoringClipboardProductMax = d.ScoringProductMax[ci];
    d.ScoringClipboardProductMin = d.ScoringProductMin[ci];
    d.ScoringClipboardSumActive = byte(d.ScoringSumActive[ci]);
    d.ScoringClipboardProductActive = byte(d.ScoringProductActive[ci]);
    d.ScoringClipboardSumMode = byte(d.ScoringSumMode[ci]);
    d.ScoringClipboardProductMode = byte(d.ScoringProductMode[ci]);
    d.ScoringClipboardComment = d.ScoringComment[ci];
    // Set last; PasteScoringCondition refuses while it is not 1. ScoringCondActive is not copied,
    // because paste recomputes it.
    d.ScoringClipboardValid = 1;
}

bool PasteScoringCondition(SystemTables& d, int c) {
    if (d.ScoringClipboardValid != 1) return false;
    const auto ci = std::size_t(c);
    for (std::size_t l = 1; l <= kLegs; ++l)
        for (std::size_t h = 1; h <= kHorses; ++h) d.ScoringPoints[l][h][ci] = d.ScoringClipboardPoints[l][h];
    d.ScoringSumMax[ci] = d.ScoringClipboardSumMax;
    d.ScoringSumMin[ci] = d.ScoringClipboardSumMin;
    d.ScoringProductMax[ci] = d.ScoringClipboardProductMax;
    d.ScoringProductMin[ci] = d.ScoringClipboardProductMin;
    d.ScoringSumActive[ci] = d.ScoringClipboardSumActive;
    d.ScoringProductActive[ci] = d.ScoringClipboardProductActive;
    d.ScoringComment[ci] = d.ScoringClipboardComment;
    d.ScoringSumMode[ci] = d.ScoringClipboardSumMode;
    d.ScoringProductMode[ci] = d.ScoringClipboardProductMode;
    // Recounts all conditions, since the pasted test flags may change c's active state and the
    // total.
    RecountScoringActive(d);
    return true;
}

int LegPointSum(const SystemTables& d, int c, int leg) {
    int sum = 0;
    for (std::size_t h = 1; h <= kHorses; ++h) sum += d.ScoringPoints[std::size_t(leg)][h][std::size_t(c)];
    return sum;
}

ScoringPointRange ComputeScoringPointRange(const SystemTables& d, int c) {
    ScoringPointRange r;
    for (int l = 1; l <= kLegs; ++l) {
        const auto li = std::size_t(l);
        bool any = false, points = false;
        int lo = 0, hi = 0;
        for (std::size_t h = 1; h <= kHorses; ++h) {
            // Marks[leg][0][h] holds the horse's group, and only horses with a group 1..kGroups
            // take part. Points 5, 0 and 12 on the marked horses add 0 to lowest and 12 to highest
            // and list the leg; a leg without marked horses adds 0 to both.
            int g = d.Marks[li][0][h];
            if (g < 1 || g > kGroups) continue;
            int p = d.ScoringPoints[li][h][std::size_t(c)];
            if (!any || p < lo) lo = p;
            if (!any || p > hi) hi = p;
            any = true;
            if (p > 0) points = true;
        }
        r.lowest += lo;
        r.highest += hi;
        if (points) r.legsWithPoints.push_back(l);
    }
    return r;
}

std::string ScoringPayoutRangeText(const SystemTables& d, int c) {
    const auto ci = std::size_t(c);
    // Rebuilt here with a fallback of 0, so a pair with an unusable zero count shows as "∞" rather
    // than reusing the stored limit.
    double pmax = ScoringProductLimit(d.ScoringProductMaxMantissa[ci], d.ScoringProductMaxZeros[ci], 0);
    double pmin = ScoringProductLimit(d.ScoringProductMinMantissa[ci], d.ScoringProductMinZeros[ci], 0);
    auto end = [](double limit) { return limit > 0 ? WholeNumber(kPayoutConstant / limit) : std::string("∞"); };
    // Because payout is K divided by the product, the maximum product limit gives the low end and
    // the minimum gives the high end.
    return end(pmax) + "  -  " + end(pmin) + " kr";
}

Colour ScoringPointColour(int group, int points) {
    // A group outside 1..kGroups means the horse has no mark.
    if (group < 1 || group > kGroups) return clLightYellow;
    return points == 0 ? clWhite : GroupColour(group);
}

std::string ScoringConditionNumberText(int c) { return "Ehto n:o " + std::to_string(c); }
std::string ScoringActiveText(int count) { return "aktiiv. " + std::to_string(count) + " kpl"; }

}  // namespace trabol
