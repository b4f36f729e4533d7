// Building a reduced system: rows drawn leg by leg from the normalised win
// probabilities, kept when they pass the restrictions and differ enough from
// every row kept before.
#pragma once

#include <functional>

#include "core/SystemData.h"

namespace trabol {

// Whole percent, count x 100 / total rounded to the nearest, halves to even.
int RoundPercent(long long count, long long total);

// Fills DrawPercent from WinProbability of the marked horses: per leg whole
// percents that sum to exactly 100 (or all 0).
void NormaliseWinProbabilities(SystemData& d);

// The highest leg in which no horse has a draw weight above 0; 0 when every
// leg can be drawn.
int LegWithoutDrawWeight(const SystemData& d);

// One candidate row: horse[1..7] (horse[0] unused).
using CandidateTest = std::function<bool(const int* horse)>;

struct BuildProgress {
    std::function<bool()> cancel;        // polled after every candidate
    std::function<void(int)> rowsKept;   // called at every 100th kept row
};

struct BuildOutcome {
    int rows = 0;
    bool stopped = false;                // stopped by the cancel probe
};

// Draws candidates until `target` rows are kept or the probe says stop.
// `rowDifference` 1..5: a kept row differs from every other in at least that
// many legs.  Seven draws per candidate, whether or not it is kept.  The kept
// rows stand in RowTable rows 1..n as start numbers; RowCount is not touched.
BuildOutcome BuildReducedRows(SystemData& d, int target, int rowDifference, const CandidateTest& passes,
                              const BuildProgress& progress);

// BuiltRowCount := RowCount, and BuiltRowPercent from rows 1..RowCount of
// RowTable (left as it was when there are no rows).  Returns false then.
bool ComputeBuiltRowFrequencies(SystemData& d);

}  // namespace trabol
