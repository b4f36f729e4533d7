#include <benchmark/benchmark.h>

#include <memory>

#include "conditions/AbcdDistributions.h"
#include "reduction/RandomDraw.h"
#include "reduction/ReducedBuilder.h"

using namespace trabol;

namespace {

// 16 horses in every leg, weighted 1..16, split over the four groups.
std::unique_ptr<SystemData> FullLegs() {
    auto d = std::make_unique<SystemData>();
    FillAbcdDistributionTexts(*d);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 16; ++h) {
            const int group = 1 + (h - 1) / 4;
            d->Marks[leg][0][h] = byte(group);
            d->Marks[leg][group][h] = 1;
            ++d->Marks[leg][group][0];
            d->WinProbability[leg][h] = byte(h);
        }
    return d;
}

// Row differences 4 and 5 cannot reach 100 000 rows over 16^7 (two rows
// share at most 3 or 2 legs, so there are at most 16^4 or 16^3 of them, and
// random draws fill far fewer): those builds stop after a fixed number of
// candidates, as a user's click would.
constexpr long kCandidateLimit = 20000000;

}  // namespace

// The draw and the row-difference test alone: a 100 000-row build.
static void BM_ReducedBuild100k(benchmark::State& state) {
    auto d = FullLegs();
    NormaliseWinProbabilities(*d);
    const int difference = int(state.range(0));
    long rows = 0, candidates = 0;
    for (auto _ : state) {
        RandomDraw(d->RandomState).Seed(765);
        candidates = 0;
        BuildProgress progress{[&] { return ++candidates >= kCandidateLimit; }, nullptr};
        rows = BuildReducedRows(*d, 100000, difference, nullptr, progress).rows;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    state.counters["candidates"] = double(candidates);
}
BENCHMARK(BM_ReducedBuild100k)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The whole build as the window runs it: weights, the restriction chain with
// the window's start switches (winner counts, A/B/C/D list and conditions),
// the frequencies and the coupon merge.
static void BM_ReducedSystem100k(benchmark::State& state) {
    auto d = FullLegs();
    d->RowTarget = 100000;
    ReducedBuildRequest request;
    request.fixedSeed = true;
    request.rowDifference = int(state.range(0));
    request.restrictions.distributionList = true;
    long rows = 0, candidates = 0;
    for (auto _ : state) {
        candidates = 0;
        BuildProgress progress{[&] { return ++candidates >= kCandidateLimit; }, nullptr};
        rows = BuildReducedSystem(*d, request, progress).rows;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    state.counters["candidates"] = double(candidates);
}
BENCHMARK(BM_ReducedSystem100k)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
