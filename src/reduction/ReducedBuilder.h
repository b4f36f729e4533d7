// Building a reduced system: rows drawn leg by leg from the normalised win
// probabilities, kept when they pass the restrictions and differ enough from
// every row kept before.
#pragma once

#include <functional>
#include <string>

#include "core/DrawWeights.h"
#include "core/RowFilter.h"
#include "core/SystemData.h"

namespace trabol {

// The most rows a reduced system may have.
constexpr int32 kMaxRowTarget = 100000;

// The highest leg in which no horse has a draw weight above 0; 0 when every
// leg can be drawn.
int LegWithoutDrawWeight(const SystemData& d);

// One candidate row: horse[1..7] (horse[0] unused).
using CandidateTest = std::function<bool(const int* horse)>;

struct BuildProgress {
    std::function<bool()> cancel;        // polled after every candidate
    std::function<void(int)> rowsKept;   // called with 0 as drawing starts, then at every 100th kept row
};

struct BuildOutcome {
    int rows = 0;
    bool stopped = false;                // stopped by the cancel probe
};

// Draws candidates until `target` rows (at most kMaxRowTarget) are kept or
// the probe says stop.
// `rowDifference` 1..5: a kept row differs from every other in at least that
// many legs.  Seven draws per candidate, whether or not it is kept.  The kept
// rows stand in RowTable rows 1..n as start numbers; RowCount is not touched.
BuildOutcome BuildReducedRows(SystemData& d, int target, int rowDifference, const CandidateTest& passes,
                              const BuildProgress& progress);

// BuiltRowCount := RowCount, and BuiltRowPercent from rows 1..RowCount of
// RowTable (left as it was when there are no rows).  Returns false then.
bool ComputeBuiltRowFrequencies(SystemData& d);

// ---- One build, from the press of the build button to the priced system ----

struct ReducedBuildRequest {
    bool fixedSeed = false;         // "Tarkistuskoodi": restart from RandomSeed
    int rowDifference = 1;          // the ticked "Rivien ero" 1..5
    RowFilterSettings restrictions; // the reduce window's switches (FilterPurpose::Restrictions)
    bool restrictionsReadable = true;  // false: a group bound is no whole number
};

enum class ReducedBuildEnd {
    Built,          // rows were drawn until the target or a stop (maybe none)
    NoDrawWeight,   // `leg` has no horse with a draw weight
    NoRowTarget,    // RowTarget is 0
    BadGroupBound,  // the restrictions could not be read
};

struct ReducedBuildResult {
    ReducedBuildEnd end = ReducedBuildEnd::Built;
    int leg = 0;
    int32 rows = 0;
    bool stopped = false;
    bool frequenciesShown = false;   // BuiltRowPercent was rewritten
    int32 couponCount = 0;
    std::string legOrderText;        // set when rows were merged into coupons
};

// The build: SystemExists := 0; in "Tarkistuskoodi" mode the generator
// restarts from RandomSeed; DrawPercent from the win probabilities; the
// refusals; then rows drawn under the restrictions and the row difference
// until RowTarget (at most kMaxRowTarget) rows are kept or the probe says
// stop.  The kept rows, however many, become the system: RowCount, their
// frequencies (before the merge), coupons, and ReducedSystemExists when
// there is at least one row.  A refused build changes nothing more than
// SystemExists, DrawPercent and the generator.
ReducedBuildResult BuildReducedSystem(SystemData& d, const ReducedBuildRequest& request,
                                      const BuildProgress& progress);

}  // namespace trabol
