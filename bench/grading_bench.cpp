// Grading a system of 100 000 coupons, with scratched horses and reserves,
// and the next-leg count over the same system.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "core/SystemData.h"
#include "grading/Grading.h"

namespace {

using namespace trabol;

std::unique_ptr<SystemData> HundredThousandCoupons(int mode) {
    auto d = std::make_unique<SystemData>();
    std::mt19937 rng(2024);
    const int coupons = 100000;
    for (int c = 1; c <= coupons; ++c)
        for (int leg = 1; leg <= kLegs; ++leg) {
            // One to four horses a leg out of the first eight.
            int32 mask = 0;
            const int n = 1 + int(rng() % 4);
            while (__builtin_popcount(unsigned(mask)) < n) mask |= int32(1) << (rng() % 8);
            d->RowTable[leg][c] = mask;
        }
    d->CouponCount = coupons;
    d->ReserveMode = byte(mode);
    for (int leg = 1; leg <= kLegs; ++leg) {
        d->Scratched[std::size_t(leg)][std::size_t(1 + leg % 8)] = 1;
        d->CorrectRow[std::size_t(leg)] = byte(1 + (leg * 3) % 8);
    }
    return d;
}

void BM_GradeSystem(benchmark::State& state) {
    auto d = HundredThousandCoupons(int(state.range(0)));
    for (auto _ : state) {
        GradeSystem(*d);
        benchmark::DoNotOptimize(d->GradeTotals);
    }
    state.SetItemsProcessed(state.iterations() * d->CouponCount);
}
BENCHMARK(BM_GradeSystem)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// A whole next-leg window: sixteen passes over the coupons.
void BM_NextLegWindow(benchmark::State& state) {
    auto d = HundredThousandCoupons(4);
    for (int leg = 4; leg <= kLegs; ++leg) d->CorrectRow[std::size_t(leg)] = 0;
    GradeSystem(*d);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int h = 1; h <= kHorses; ++h) sum += CountRowsForNextLegHorse(*d, h);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_NextLegWindow)->Unit(benchmark::kMillisecond);

}  // namespace
