/*
 * Turns the reduce window's typed texts into stored values and builds the percentage-column texts
 * from the system tables. The parsers keep the stored value when the text does not parse, and
 * clamp the rest. The Streck -100 builder also writes its scaled percentages back into the tables,
 * which FillWinProbabilities later reads.
 */
#include "reduction/ReduceRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/NumberText.h"
#include "reduction/ReducedBuilder.h"

namespace trabol {
namespace {

// A percentage cell's text: one character gets two leading blanks.
std::string PercentCellText(std::string text) {
    // Lines single digits up with two-digit values: "7" becomes "  7". An empty text stays empty.
    if (text.size() == 1) text.insert(0, "  ");
    return text;
}

// Clamps instead of wrapping: 5 000 000 000 gives 2 147 483 647.
int32 ToInt32(std::int64_t v) {
    return int32(std::clamp<std::int64_t>(v, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

}  // namespace

// Pads short numbers: 5 becomes "   5" and 42 becomes " 42"; longer texts pass through unchanged.
std::string PadCellNumber(int value) {
    std::string text = std::to_string(value);
    if (text.size() == 2) return " " + text;
    if (text.size() == 1) return "   " + text;
    return text;
}

RowTargetChange AcceptRowTarget(const std::string& text, int32 stored) {
    RowTargetChange change{stored, false};
    // An empty entry keeps the stored target and its text. Text that does not parse keeps the
    // target too, but asks for the text to be restored.
    if (text.empty()) return change;
    std::int64_t v = 0;
    if (!ParseInt(text, v)) {
        change.restoreText = true;
        return change;
    }
    // Negative targets become 0. Large ones are only clamped to int32 here, and kMaxRowTarget is
    // applied on exit.
    change.target = v < 0 ? 0 : ToInt32(v);
    return change;
}

RowTargetExit CheckRowTargetOnExit(const std::string& text, int32 target) {
    RowTargetExit exit;
    // Any text that differs from the target's decimal form sets askCount, such as "050" for 50.
    exit.askCount = text != std::to_string(target);
    exit.target = target;
    if (target > kMaxRowTarget) {
        exit.tooMany = true;
        exit.target = kMaxRowTarget;
    }
    return exit;
}

int32 AcceptSeedText(const std::string& text, int32 stored) {
    std::int64_t v = 0;
    if (!ParseInt(text, v)) return stored;
    return ToInt32(v);
}

byte AcceptWinProbability(const std::string& text, byte stored) {
    std::int64_t v = 0;
    if (!ParseInt(text, v) || v < 0 || v > 100) return stored;
    return byte(v);
}

namespace {

std::int64_t LegPercentSum(const SystemTables& d, int leg) {
    std::int64_t sum = 0;
    for (int h = 1; h <= kHorses; ++h) sum += d.LegPercentages[leg][h];
    return sum;
}

}  // namespace

flag LegsHavePercentages(const SystemTables& d) {
    for (int leg = 1; leg <= kLegs; ++leg)
        if (LegPercentSum(d, leg) == 0) return 0;
    return 1;
}

PercentColumnTexts PublicPercentColumn(const SystemTables& d) {
    PercentColumnTexts t;
    const bool all = d.AllLegsHavePercentages == 1;
    for (int leg = 1; leg <= kLegs; ++leg) {
        // Cells show the imported texts only when the flag is exactly 1. The sums need it only to
        // be nonzero, so any other nonzero flag gives "  0" cells next to real sums.
        for (int h = 1; h <= kHorses; ++h) t.cell[std::size_t(leg)][std::size_t(h)] = PercentCellText(all ? d.PercentTexts[leg][h] : "  0");
        t.sum[std::size_t(leg)] = d.AllLegsHavePercentages != 0 ? std::to_string(LegPercentSum(d, leg)) : "  0";
    }
    return t;
}

PercentColumnTexts ComputeStreck100Column(SystemTables& d) {
    PercentColumnTexts t;
    t.cellsChanged = d.AllLegsHavePercentages == 1;
    for (int leg = 1; leg <= kLegs; ++leg) {
        t.sum[std::size_t(leg)] = d.AllLegsHavePercentages != 0 ? "100" : "  0";
        if (!t.cellsChanged) continue;
        const std::int64_t sum = LegPercentSum(d, leg);
        for (int h = 1; h <= kHorses; ++h) {
            const int32 p = d.LegPercentages[leg][h];
            std::string text;
            if (p <= 0) {
                d.Streck100Percent[leg][h] = 0;
            } else {
                // Rounds p x 100 / leg sum to the nearest whole number. For example, 30 of a sum
                // of 120 gives 25. A share of 1 in 300 would round to 0 and is raised to 1, so a
                // played horse never shows 0.
                int32 v = int32(std::nearbyint(double(std::int64_t(p) * 100) / double(sum)));
                if (v == 0) v = 1;
                d.Streck100Percent[leg][h] = v;
                text = std::to_string(v);
            }
            t.cell[std::size_t(leg)][std::size_t(h)] = PercentCellText(text);
        }
    }
    return t;
}

void FillWinProbabilities(SystemTables& d, ProbabilitySource source, int condition) {
    // Out-of-range condition numbers are clamped to 1..kConditions before they index
    // ScoringPoints.
    condition = std::clamp(condition, 1, kConditions);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) {
            std::int64_t v = 0;
            switch (source) {
            case ProbabilitySource::PublicPercent:
                v = d.Streck100Mode == 1 ? d.Streck100Percent[leg][h] : d.LegPercentages[leg][h];
                break;
            case ProbabilitySource::SystemPercent: v = d.SystemPercent[leg][h]; break;
            case ProbabilitySource::BuiltRowPercent: v = d.BuiltRowPercent[leg][h]; break;
            case ProbabilitySource::ScoringPoints: v = d.ScoringPoints[leg][h][condition]; break;
            }
            // Only the low byte is kept: 300 would store 44.
            d.WinProbability[leg][h] = byte(v & 0xFF);
        }
}

}  // namespace trabol
