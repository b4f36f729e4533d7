/*
 * Supplies zeroed row-table memory from anonymous private mappings, gives it back, and sets a
 * system's tables to their start-up values. SetTableDefaults clears every field and then writes
 * the non-zero starts. SetGlobalDefaults also swaps in fresh row tables. Sys holds the program's
 * one system, built on first call. InitGlobalDefaults applies the defaults once and seeds the
 * generator from the clock.
 */
#include "core/SystemData.h"

#include <chrono>
#include <memory>
#include <new>

#include <sys/mman.h>

namespace trabol {

void* AllocateRowCells(std::size_t bytes) {
    void* cells = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap signals failure with MAP_FAILED, not null; throwing bad_alloc makes a RowSlices
    // constructor fail as new would.
    if (cells == MAP_FAILED) throw std::bad_alloc();
    return cells;
}

void FreeRowCells(void* cells, std::size_t bytes) {
    if (cells) ::munmap(cells, bytes);
}

SystemData::SystemData() { SetTableDefaults(*this); }

void SetGlobalDefaults(SystemData& d) {
    SetTableDefaults(d);
    d.RowTable.reset();
    d.CouponTable.reset();
    d.SingleRowCopy.reset();
}

void SetTableDefaults(SystemTables& d) {
    // Assigning a value-initialised SystemTables first also empties strings, vectors and the map,
    // so only non-zero starts need writing below.
    d = SystemTables{};

    d.LegMarksChanged.fill(1);
    for (auto& count : d.WinnerCountAllowed) count.fill(1);
    for (auto& count : d.WinnerCountImpossible) count.fill(1);
    for (auto& hits : d.AbcdCountUnreachable) hits.fill(1);
    for (auto& hits : d.HorseCountUnreachable) hits.fill(1);
    d.ScoringSumMax.fill(700);
    d.ScoringSumMode.fill(1);
    d.ScoringProductMode.fill(1);
    d.ScoringProductMaxMantissa.fill(100);
    d.ScoringProductMinMantissa.fill(1);
    d.ScoringProductMaxZeros.fill(12);
    d.ScoringProductMax.fill(1e14);
    d.ScoringCurrent = 1;
    d.NumberGroupMax.fill(7);
    d.GroupCondHigh.fill(100);
    d.GroupCondLowText.fill("0");
    d.GroupCondHighText.fill("100");
    d.PayoutUpperLimit = 100000000;
    for (auto& leg : d.PercentTexts) leg.fill("  0");
    d.OwnOrderMode = 1;
    d.ReserveMode = 1;
    // Slot 0 is included, so every position p holds p, e.g. ReserveOrder[3][5] = 5.
    for (int l = 0; l <= kLegs; ++l) {
        for (int p = 0; p <= kHorses; ++p) {
            d.ReserveOrder[l][p] = byte(p);
            d.ReserveLabelSlot[l][p] = byte(p);
            d.ReserveLabelHorse[l][p] = byte(p);
            d.ResultReserveOrder[l][p] = byte(p);
        }
        d.FixedReserves[l][1] = 1;
        d.FixedReserves[l][2] = 2;
    }
    d.RandomSeed = 765;
    d.VersionText = "v. 10.14";
    d.PaperPrintPortrait = 1;
    d.CouponPrintPortrait = 1;
    d.ResultPrintPortrait = 1;
    d.CouponSettingsSpare = 1;
}

SystemData& Sys() {
    // A function-local static is created on the first call, and C++ makes that creation
    // thread-safe.
    static std::unique_ptr<SystemData> program = std::make_unique<SystemData>();
    return *program;
}

void InitGlobalDefaults() {
    static int runs = 0;
    // runs starts at 0: the first call sees 0 and leaves -1, and every later call sees a non-zero
    // value and returns.
    if (runs-- != 0) return;
    SystemData& d = Sys();
    // The row tables are fresh and already zero; clearing them would only
    // make every one of their pages resident.
    SetTableDefaults(d);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps only the low 32 bits of the milliseconds since the epoch.
    d.RandomState = std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace trabol
