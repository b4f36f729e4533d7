#include <benchmark/benchmark.h>

#include <memory>

#include "reduction/RandomDraw.h"
#include "reduction/ReducedBuilder.h"

using namespace trabol;

// A 100 000-row build over 16 horses in every leg, for each row difference.
static void BM_ReducedBuild100k(benchmark::State& state) {
    auto d = std::make_unique<SystemData>();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 16; ++h) {
            d->Marks[leg][0][h] = 1;
            d->WinProbability[leg][h] = byte(h);
        }
    NormaliseWinProbabilities(*d);
    int difference = int(state.range(0));
    long rows = 0;
    for (auto _ : state) {
        RandomDraw(d->RandomState).Seed(765);
        long candidates = 0;
        // Differences 4 and 5 cannot reach 100 000 rows over 16^7: stop after
        // a fixed number of candidates, as a user's click would.
        BuildProgress progress{[&] { return ++candidates >= 20000000; }, nullptr};
        rows = BuildReducedRows(*d, 100000, difference, nullptr, progress).rows;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_ReducedBuild100k)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
