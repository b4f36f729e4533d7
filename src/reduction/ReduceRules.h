// The rules behind the reduce window and the system percentage table: the
// cell number format, the row-target, seed and win-probability entries, the
// public-percentage column and the fills of the win-probability grid.
#pragma once

#include <array>
#include <string>

#include "core/SystemData.h"

namespace trabol {

// A whole number for a grid cell: one character gets three leading blanks,
// two characters one blank, longer texts none ("   0", " 12", "100").
std::string PadCellNumber(int value);

// ---- Row target and seed ----------------------------------------------------

// The row-target edit changed.  An empty text keeps the target; a whole
// number becomes the target (0 when negative); any other text keeps it and
// the edit must show the target again (`restoreText`).
struct RowTargetChange {
    int32 target = 0;
    bool restoreText = false;
};
RowTargetChange AcceptRowTarget(const std::string& text, int32 stored);

// Leaving the row-target edit: `askCount` when the text is not the target
// written plainly ("Rivien lukumäärä?"); `tooMany` when the target is above
// the most rows a reduced system may have, and `target` is then that limit.
struct RowTargetExit {
    bool askCount = false;
    bool tooMany = false;
    int32 target = 0;
};
RowTargetExit CheckRowTargetOnExit(const std::string& text, int32 target);

// The seed edit changed: a whole number is the new code, anything else
// keeps the stored one.  The edit then shows the code written plainly.
int32 AcceptSeedText(const std::string& text, int32 stored);

// A win-probability edit was left: a whole number 0..100 (leading blanks
// allowed) is taken, anything else keeps the stored value.
byte AcceptWinProbability(const std::string& text, byte stored);

// ---- Public-percentage column ---------------------------------------------------

// 1 when every leg's public percentages over start numbers 1..16 add up to
// more than 0.
flag LegsHavePercentages(const SystemTables& d);

// The texts of the percentage cells s(leg, h) (h = 1..16) and of the sum
// labels ss1..ss7.  `cellsChanged` false: the cells keep their texts.
struct PercentColumnTexts {
    bool cellsChanged = true;
    std::array<std::array<std::string, 17>, 8> cell;
    std::array<std::string, 8> sum;
};

// "Streck": the public percentages as imported, when every leg has them.
PercentColumnTexts PublicPercentColumn(const SystemTables& d);
// "Streck -100": each leg's percentages scaled to a sum of 100 (halves to
// even, a positive percentage at least 1), stored in Streck100Percent.  The
// cells and the table change only when every leg has percentages.
PercentColumnTexts ComputeStreck100Column(SystemTables& d);

// ---- Fills of the win-probability grid ----------------------------------------------

enum class ProbabilitySource {
    PublicPercent,    // Streck100Percent in "Streck -100" mode, else LegPercentages
    SystemPercent,    // the unreduced system's shares
    BuiltRowPercent,  // the last reduced system's shares
    ScoringPoints,    // the points of one scoring condition
};

// Overwrites all 112 win probabilities with the source's values, each kept
// to its low 8 bits.  `condition` (1..100) names the scoring condition.
void FillWinProbabilities(SystemTables& d, ProbabilitySource source, int condition = 1);

}  // namespace trabol
