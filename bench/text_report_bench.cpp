// The text report of a large system: building it into the lines the window
// holds, reading such a report back a piece at a time, and saving it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "core/LineStore.h"
#include "core/SystemData.h"
#include "large_report.h"
#include "output/SystemTextReport.h"

namespace {

using namespace trabol;

std::unique_ptr<SystemData> LargeSystem(int coupons, int horses) {
    auto d = std::make_unique<SystemData>();
    bench::LargeSystem(*d, coupons, horses);
    return d;
}

using bench::AllCoupons;

void BM_BuildTextReport(benchmark::State& state) {
    const int coupons = int(state.range(0)), horses = int(state.range(1));
    auto d = LargeSystem(coupons, horses);
    LineStore store;
    for (auto _ : state) {
        BuildTextReport(*d, AllCoupons(coupons), store);
        benchmark::DoNotOptimize(store.Count());
    }
    state.counters["lines"] = double(store.Count());
    state.counters["heldMB"] = double(store.Held()) / 1e6;
}
BENCHMARK(BM_BuildTextReport)->Args({124000, 1})->Args({1000000, 1})->Args({1000000, 16})->Unit(benchmark::kMillisecond);

std::string ReportFile(int coupons) {
    auto d = std::make_unique<SystemData>();
    return bench::ReportFile(*d, coupons);
}

void BM_LoadTextFile(benchmark::State& state) {
    const std::string path = ReportFile(int(state.range(0)));
    LineStore store;
    for (auto _ : state) {
        store.Clear();
        LineFileLoader loader;
        loader.Open(path, kTextFileLimit, kTextFileLongestLine);
        while (!loader.Done()) loader.Step(store);
    }
    state.counters["lines"] = double(store.Count());
    state.counters["heldMB"] = double(store.Held()) / 1e6;
}
BENCHMARK(BM_LoadTextFile)->Arg(124000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// What the window shows at once: the first piece.
void BM_LoadFirstPiece(benchmark::State& state) {
    const std::string path = ReportFile(int(state.range(0)));
    for (auto _ : state) {
        LineStore store;
        LineFileLoader loader;
        loader.Open(path, kTextFileLimit, kTextFileLongestLine);
        loader.Step(store);
        benchmark::DoNotOptimize(store.Count());
    }
}
BENCHMARK(BM_LoadFirstPiece)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_SaveTextReport(benchmark::State& state) {
    const int coupons = int(state.range(0));
    auto d = LargeSystem(coupons, 1);
    LineStore store;
    BuildTextReport(*d, AllCoupons(coupons), store);
    const std::string path = "/tmp/trabol_bench_saved_" + std::to_string(::getpid()) + ".txt";
    for (auto _ : state) benchmark::DoNotOptimize(WriteLineStore(path, store));
    ::unlink(path.c_str());
}
BENCHMARK(BM_SaveTextReport)->Arg(124000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
