// The row engine, the counting pass and the coupon merge on the biggest
// systems they meet: 16 horses in every leg (16^7 = 268 435 456 rows) and
// 100 000 rows to merge.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "../tests/core/row_reference.h"
#include "../tests/core/system_fixture.h"
#include "conditions/AbcdDistributions.h"
#include "core/CouponMerge.h"
#include "core/RowEngine.h"

using namespace trabol;

namespace {

SystemData& Fresh() {
    static auto d = std::make_unique<SystemData>();
    static const auto pristine = [] {
        FillAbcdDistributionTexts(*d);
        return std::make_unique<SystemTables>(*d);
    }();
    static_cast<SystemTables&>(*d) = *pristine;
    return *d;
}

// 16 horses in every leg: 1..4 A, 5..8 B, 9..12 C, 13..16 D.
void MarkFullSystem(SystemData& d) {
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) test::SetMark(d, leg, h, (h - 1) / 4 + 1);
}

// Each scenario keeps fewer than 100 000 of the 268 435 456 rows.
enum Scenario { kWinnerCounts, kPointSum, kHorseAndAbcd, kNumberGroup, kRepeats, kNoCondition };

const char* Name(int s) {
    switch (s) {
    case kWinnerCounts: return "winner counts + distribution list";
    case kPointSum: return "scoring sum <= 20";
    case kHorseAndAbcd: return "horse-number + A/B/C/D conditions";
    case kNumberGroup: return "number group";
    case kRepeats: return "repeated numbers";
    default: return "no condition";
    }
}

RowFilterSettings Prepare(SystemData& d, int scenario) {
    RowFilterSettings s;
    MarkFullSystem(d);
    switch (scenario) {
    case kWinnerCounts:
        // Six or seven A winners, no C or D winner, and the split 6-1-0-0
        // excluded from the list: the 4^7 = 16 384 all-A rows remain.
        for (int n = 0; n <= 7; ++n) {
            d.WinnerCountAllowed[n][1] = n >= 6;
            d.WinnerCountAllowed[n][3] = d.WinnerCountAllowed[n][4] = n == 0;
        }
        d.AbcdNejFlags[AbcdDistributionNumber(6, 1, 0, 0)] = 1;
        s.distributionList = true;
        break;
    case kPointSum:
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int h = 1; h <= kHorses; ++h) d.ScoringPoints[leg][h][1] = byte(h);
        d.ScoringSumActive[1] = 1;
        d.ScoringSumMax[1] = 20;
        s.scoring = true;
        break;
    case kHorseAndAbcd:
        // Horses 1..2 in at least five legs, and at most one C or D winner.
        d.HorseCondInUse[1] = d.HorseCondActive[1] = 1;
        for (int leg = 1; leg <= kLegs; ++leg) d.HorseConditionCells[leg][1][1] = d.HorseConditionCells[leg][2][1] = 1;
        for (int k = 0; k <= 4; ++k) d.HorseCountForbidden[k][1] = 1;
        for (int leg = 1; leg <= kLegs; ++leg) d.AbcdConditionCells[leg][3][1] = d.AbcdConditionCells[leg][4][1] = 1;
        d.AbcdConditionCells[0][0][1] = 7;
        for (int k = 2; k <= 7; ++k) d.AbcdCountUnreachable[k][1] = 0, d.AbcdCountForbidden[k][1] = 1;
        s.horseNumbers = true;
        break;
    case kNumberGroup:
        // Start numbers 1..3 in at least six legs: 68 526 rows.
        for (int n = 1; n <= 3; ++n) d.NumberGroupMember[n][1] = 1;
        d.NumberGroupRequired[1] = 1;
        d.NumberGroupMin[1] = 6;
        s.otherConditions = true;
        break;
    case kRepeats:
        // No start number in exactly 2, 3 or 4 legs, and not all different:
        // one number in 5, 6 or 7 legs, 72 256 rows.  A prefix is cut as
        // soon as no number can still reach five legs.
        for (int k = 1; k <= 4; ++k) d.SameNumberForbidden[k] = 1;
        s.otherConditions = true;
        break;
    default: break;
    }
    return s;
}

// Runs `compute` on a scenario and reports the rows (and coupons) it kept.
template <class Compute>
void RunScenario(benchmark::State& state, Compute compute) {
    SystemData& d = Fresh();
    const RowFilterSettings s = Prepare(d, int(state.range(0)));
    std::pair<int32, int32> kept;
    for (auto _ : state) {
        kept = compute(d, s);
        benchmark::DoNotOptimize(kept);
    }
    state.SetLabel(Name(int(state.range(0))));
    state.counters["rows"] = double(kept.first);
    if (kept.second >= 0) state.counters["coupons"] = double(kept.second);
}

void BM_ComputeSystemRows(benchmark::State& state) {
    RunScenario(state, [](SystemData& d, const RowFilterSettings& s) {
        // The window always passes a probe for the left click.
        RowRunResult r = ComputeSystemRows(d, s, [] { return false; });
        return std::pair{r.rowCount, r.couponCount};
    });
}
BENCHMARK(BM_ComputeSystemRows)->DenseRange(kWinnerCounts, kRepeats)->Unit(benchmark::kMillisecond);

void BM_ComputeSystemPercentages(benchmark::State& state) {
    RunScenario(state, [](SystemData& d, const RowFilterSettings& s) {
        return std::pair{ComputeSystemPercentages(d, s).passingRows, int32(-1)};
    });
}
BENCHMARK(BM_ComputeSystemPercentages)->DenseRange(kWinnerCounts, kNoCondition)->Unit(benchmark::kMillisecond);

// The same scenario judged the plain way: every row of the system in
// turn through the compiled chain, with no cut prefixes and no masks (the
// yardstick of the two above).  Slow; one iteration is enough.
void BM_PlainRows(benchmark::State& state) {
    RunScenario(state, [](SystemData& d, const RowFilterSettings& s) {
        RowFilter f;
        f.Compile(d, s, FilterPurpose::RowEngine);
        int32 kept = 0;
        test::ForEachSystemRow(d, [&](const test::Row& row) { kept += f.Passes(row.h) ? 1 : 0; });
        return std::pair{kept, int32(-1)};
    });
}
BENCHMARK(BM_PlainRows)->Arg(kRepeats)->Iterations(1)->Unit(benchmark::kMillisecond);

// Start-up: a fresh system given its defaults, as the program starts now
// (0), and with the three row tables cleared as well (1), which makes all
// of their pages resident.
void BM_FreshSystemDefaults(benchmark::State& state) {
    for (auto _ : state) {
        auto d = std::make_unique<SystemData>();
        if (state.range(0) == 1)
            SetGlobalDefaults(*d);
        else
            SetTableDefaults(*d);
        benchmark::DoNotOptimize(d->RowTable[1]);
    }
    state.SetLabel(state.range(0) == 1 ? "tables cleared too" : "tables left fresh");
}
BENCHMARK(BM_FreshSystemDefaults)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 100 000 rows: either every combination of 10 x 10 x 10 x 10 x 10 horses
// (they merge into one coupon) or 100 000 random different rows of the
// 16^7 system (hardly any merge).
void BM_CompressRowsToCoupons(benchmark::State& state) {
    SystemData& d = Fresh();
    const bool random = state.range(0) == 1;
    std::vector<std::array<int, 8>> rows;
    if (random) {
        MarkFullSystem(d);
        std::mt19937 rng(1);
        std::vector<std::uint32_t> codes;
        while (codes.size() < 100000) {
            std::uint32_t c = rng() & 0x0FFFFFFF;
            codes.push_back(c);
            if (codes.size() == 100000) {
                std::sort(codes.begin(), codes.end());
                codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
            }
        }
        std::shuffle(codes.begin(), codes.end(), rng);
        for (std::uint32_t c : codes) {
            std::array<int, 8> row{};
            for (int l = 1; l <= 7; ++l) row[std::size_t(l)] = int(c >> (4 * (l - 1)) & 15) + 1;
            rows.push_back(row);
        }
    } else {
        for (int leg = 1; leg <= 5; ++leg) test::MarkRange(d, leg, 1, 10, 1);
        test::SetMark(d, 6, 1, 1);
        test::SetMark(d, 7, 1, 1);
        for (int c = 0; c < 100000; ++c) {
            std::array<int, 8> row{0, 0, 0, 0, 0, 0, 1, 1};
            for (int l = 5, x = c; l >= 1; --l, x /= 10) row[std::size_t(l)] = x % 10 + 1;
            rows.push_back(row);
        }
    }
    CouponMergeResult r;
    for (auto _ : state) {
        state.PauseTiming();
        d.RowCount = int32(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (int l = 1; l <= 7; ++l) d.RowTable[l][int(i) + 1] = rows[i][std::size_t(l)];
        state.ResumeTiming();
        r = CompressRowsToCoupons(d);
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel(random ? "100 000 random rows" : "100 000 rows of one coupon");
    state.counters["coupons"] = double(r.couponCount);
}
BENCHMARK(BM_CompressRowsToCoupons)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
