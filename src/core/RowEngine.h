// Computing a system: every row of the marked system through the condition
// chain (core/RowFilter.h), the kept rows into RowTable and coupons, and the
// counting pass that only gives the per-horse shares.
#pragma once

#include <functional>
#include <string>

#include "core/RowFilter.h"
#include "core/SystemData.h"

namespace trabol {

// Most rows a computed system may have.
constexpr int32 kMaxSystemRows = 100000;

enum class RowRunEnd {
    Complete,   // every row was visited
    RowLimit,   // a 100 001st row passed: "Liian monta riviä."
    Cancelled,  // the cancel probe answered true
};

struct RowRunResult {
    RowRunEnd end = RowRunEnd::Complete;
    int32 rowCount = 0;
    int32 couponCount = 0;
    std::string legOrderText;   // set when rows were merged into coupons
};

// The share count * 100 / total as a whole percent, an exact half going to
// the even neighbour.
int32 RoundedPercent(std::int64_t count, std::int64_t total);

// Computes the system of the marked horses under the active conditions.
// A complete run leaves the rows' shares in SystemPercent (with
// SystemPercentValid = 1 when some row passed) and, when rows passed, the
// coupons in RowTable (CompressRowsToCoupons).  A run stopped at the row
// limit or cancelled leaves no system: RowCount and CouponCount 0, every
// SystemPercent 0 and SystemPercentValid 0.  SystemExists is cleared at the
// start (its rows are overwritten); the caller sets it when coupons exist.
RowRunResult ComputeSystemRows(SystemData& d, const RowFilterSettings& s,
                               const std::function<bool()>& cancel = {});

struct PercentPassResult {
    bool cancelled = false;
    int32 passingRows = 0;
};

// Fills SystemPercent with each horse's share of the rows that pass,
// without storing rows, and sets SystemPercentValid (also when no row
// passes).  A leg without a marked horse has no row: every share is 0.  The
// windows run it without a cancel probe; when one is given and answers true
// the shares are left 0 and SystemPercentValid 0.
PercentPassResult ComputeSystemPercentages(SystemData& d, const RowFilterSettings& s,
                                           const std::function<bool()>& cancel = {});

}  // namespace trabol
