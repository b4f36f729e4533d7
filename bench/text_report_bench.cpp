// The text report of a large system: building it into the lines the window
// holds, reading such a report back a piece at a time, and saving it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include <memory>
#include <string>

#include "core/FileEncoding.h"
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

// What the disk needs for a file of these bytes: written, flushed, renamed
// into place and the folder flushed, with nothing else done.
bool PlainWrite(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".plain";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n <= 0) break;
        rest.remove_prefix(std::size_t(n));
    }
    const bool ok = ::fsync(fd) == 0 && ::close(fd) == 0 && ::rename(temp.c_str(), path.c_str()) == 0;
    const int folder = ::open("/tmp", O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    if (folder >= 0) ::fsync(folder), ::close(folder);
    return ok;
}

// The window's save of a large text shown whole against a plain write of the
// same bytes, in turn in one run, so that both meet the same disk and the
// same load: "ratio" is the save's time over the plain write's.  Arg 0 the
// report of that many coupons, arg 1 that many megabytes of empty lines.
void BM_SaveAgainstPlainWrite(benchmark::State& state) {
    const bool report = state.range(0) > 0;
    LineStore store;
    if (report) {
        auto d = LargeSystem(int(state.range(0)), 1);
        BuildTextReport(*d, AllCoupons(int(state.range(0))), store);
    } else {
        for (std::size_t i = 0, n = std::size_t(state.range(1)) << 19; i < n; ++i) store.Add({});
    }
    const std::string bytes = EncodeLines(store.Lines());
    const std::string path = "/tmp/trabol_bench_saved_" + std::to_string(::getpid()) + ".txt";
    using Clock = std::chrono::steady_clock;
    double save = 0, plain = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!WriteLineStore(path, store)) state.SkipWithError("save failed");
        const auto t1 = Clock::now();
        if (!PlainWrite(path, bytes)) state.SkipWithError("plain write failed");
        const auto t2 = Clock::now();
        save += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
    }
    ::unlink(path.c_str());
    const double runs = double(state.iterations());
    state.counters["MB"] = double(bytes.size()) / 1e6;
    state.counters["saveMs"] = save / runs * 1e3;
    state.counters["plainMs"] = plain / runs * 1e3;
    state.counters["ratio"] = plain > 0 ? save / plain : 0;
}
BENCHMARK(BM_SaveAgainstPlainWrite)
    ->Args({1000000, 0})
    ->Args({0, 500})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
