// The win-chance estimate over the full 16^7 system and the payout
// distribution over the full 15^7 combinations of the public's entries.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/core/system_fixture.h"
#include "../tests/reduction/payout_reference.h"
#include "reduction/PayoutDistribution.h"
#include "reduction/WinEstimate.h"

using namespace trabol;

namespace {

// 16 horses in every leg (1..4 A, 5..8 B, 9..12 C, 13..16 D), each with its
// own win probability and percentage; picked row 1-2-3-4-5-6-7.
SystemData& FullSystem() {
    static auto d = [] {
        auto s = std::make_unique<SystemData>();
        SetGlobalDefaults(*s);
        for (int leg = 1; leg <= kLegs; ++leg) {
            for (int h = 1; h <= kHorses; ++h) {
                test::SetMark(*s, leg, h, (h - 1) / 4 + 1);
                s->WinProbability[leg][h] = byte(1 + (h * 7 + leg) % 30);
                s->LegPercentages[leg][h] = 2 + (h + leg) % 10;
            }
            s->ChanceRow[leg] = byte(leg);
        }
        s->PercentagesExist = s->AllLegsHavePercentages = 1;
        return s;
    }();
    return *d;
}

enum Scenario { kEveryRow, kWinnerCounts, kPayoutInterval };

void BM_SumChanceWeights(benchmark::State& state) {
    SystemData& d = FullSystem();
    RowFilterSettings s;
    s.winnerCounts = s.abcdConditions = false;
    const char* label = "every row, no restriction";
    if (state.range(0) == kWinnerCounts) {
        // At most four A winners: most blocks pass in part.
        s.winnerCounts = true;
        for (int n = 5; n <= 7; ++n) d.WinnerCountAllowed[n][1] = 0;
        label = "winner counts";
    } else if (state.range(0) == kPayoutInterval) {
        s.payoutInterval = true;
        d.PayoutLowerLimit = 5000;
        d.PayoutUpperLimit = 500000;
        label = "payout interval";
    }
    ChanceSums r;
    for (auto _ : state) {
        // The window always passes a probe for the left click.
        ChanceProgress p;
        p.cancel = [] { return false; };
        r = SumChanceWeights(d, s, p);
        benchmark::DoNotOptimize(r);
    }
    for (int n = 0; n <= 7; ++n) d.WinnerCountAllowed[n][1] = 1;
    d.PayoutLowerLimit = 0;
    d.PayoutUpperLimit = 100000000;
    state.SetLabel(label);
    state.counters["rows"] = double(r.kept);
}
BENCHMARK(BM_SumChanceWeights)->DenseRange(kEveryRow, kPayoutInterval)->Unit(benchmark::kMillisecond);

// Every horse 1..15 above 1 %: 15^7 combinations; or 12 above 1 % and
// three at 1 %: 13^7; or a spread like a real leg's (a few favourites, many
// outsiders), where the class changes often from one combination to the next.
const char* PreparePayoutLegs(SystemData& d, int scenario) {
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= 15; ++h) {
            int32 p = 2 + (h + leg) % 10;
            if (scenario == 1 && h > 12) p = 1;
            if (scenario == 2) p = h <= 3 ? 20 + 5 * ((h + leg) % 3) : 2 + (h * leg) % 5;
            d.LegPercentages[leg][h] = p;
        }
    static const char* const kLabels[] = {"15 entries per leg", "12 entries + the 1 % entry per leg", "15 entries, spread"};
    return kLabels[scenario];
}

void BM_PublicPayoutShares(benchmark::State& state) {
    SystemData& d = FullSystem();
    const char* label = PreparePayoutLegs(d, int(state.range(0)));
    const PublicPayoutDistribution plain = test::PlainPublicPayoutShares(d);
    PublicPayoutDistribution r;
    for (auto _ : state) {
        r = PublicPayoutShares(d);
        benchmark::DoNotOptimize(r);
    }
    // The shares must be the plain loop's to the last bit.
    for (int k = 1; k <= kPayoutClasses; ++k)
        if (r.share[std::size_t(k)] != plain.share[std::size_t(k)]) state.SkipWithError("shares differ from the plain loop");
    state.SetLabel(label);
}
BENCHMARK(BM_PublicPayoutShares)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The plain loop of the same scenarios (the yardstick).
void BM_PlainPublicPayoutShares(benchmark::State& state) {
    SystemData& d = FullSystem();
    const char* label = PreparePayoutLegs(d, int(state.range(0)));
    PublicPayoutDistribution r;
    for (auto _ : state) {
        r = test::PlainPublicPayoutShares(d);
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel(label);
}
BENCHMARK(BM_PlainPublicPayoutShares)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
