/*
 * Checks that a freshly built SystemData holds its start value in every table and single field,
 * that SetGlobalDefaults brings a changed system back to those values, and that InitGlobalDefaults
 * does the same for the program's shared system from Sys(). The tables are checked from one list
 * of cases, each giving an inclusive index range and a getter that reduces a cell to a long, so
 * one helper loop covers them all. It also checks that RowSlices, after move construction and move
 * assignment, hands its cells to the new object and leaves the source readable, writable and
 * comparable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/SystemData.h"

using namespace trabol;

namespace {

// Every cell of a table over the given index ranges holds `expected`.
template <typename Get>
void ExpectAll(const char* table, int aFrom, int aTo, int bFrom, int bTo, Get get, long expected) {
    // Both ranges are inclusive. ASSERT_EQ returns from this helper at the first wrong cell, so a
    // bad table reports one cell rather than hundreds, and the test goes on with the next case.
    for (int a = aFrom; a <= aTo; ++a)
        for (int b = bFrom; b <= bTo; ++b)
            ASSERT_EQ(static_cast<long>(get(a, b)), expected) << table << "[" << a << "][" << b << "]";
}

// Tables with one index use aFrom = aTo = 0 and ignore the first index. Where the start value
// follows the index, the getter subtracts it so that 0 is expected; doubles and strings are
// compared inside the getter, so true is expected as 1.
struct DefaultCase {
    const char* table;
    int aFrom, aTo, bFrom, bTo;
    std::function<long(const SystemData&, int, int)> get;
    long expected;
};

}  // namespace

TEST(SystemDataDefaults, EveryTableHoldsItsStartValue) {
    auto d = std::make_unique<SystemData>();
    // For example, ReserveOrder[2][5] starts at 5, so its getter gives 5 - 5 = 0.
    // ScoringProductMax[c] == 1e14 gives true, which counts as 1.
    const DefaultCase cases[] = {
        {"Marks", 1, 7, 0, 16, [](const SystemData& s, int l, int h) { return s.Marks[l][0][h]; }, 0},
        {"LegMarksChanged", 1, 7, 0, 0, [](const SystemData& s, int l, int) { return s.LegMarksChanged[l]; }, 1},
        {"WinnerCountAllowed", 0, 7, 1, 4, [](const SystemData& s, int c, int g) { return s.WinnerCountAllowed[c][g]; }, 1},
        {"WinnerCountImpossible", 0, 7, 1, 4, [](const SystemData& s, int c, int g) { return s.WinnerCountImpossible[c][g]; }, 1},
        {"AbcdCountUnreachable", 0, 7, 1, 100, [](const SystemData& s, int k, int c) { return s.AbcdCountUnreachable[k][c]; }, 1},
        {"AbcdCountForbidden", 0, 7, 1, 100, [](const SystemData& s, int k, int c) { return s.AbcdCountForbidden[k][c]; }, 0},
        {"HorseCountUnreachable", 0, 7, 1, 100, [](const SystemData& s, int k, int c) { return s.HorseCountUnreachable[k][c]; }, 1},
        {"HorseCondActive", 0, 0, 1, 100, [](const SystemData& s, int, int c) { return s.HorseCondActive[c]; }, 0},
        {"ScoringSumMax", 0, 0, 1, 100, [](const SystemData& s, int, int c) { return s.ScoringSumMax[c]; }, 700},
        {"ScoringSumMin", 0, 0, 1, 100, [](const SystemData& s, int, int c) { return s.ScoringSumMin[c]; }, 0},
        {"ScoringSumMode", 0, 0, 1, 100, [](const SystemData& s, int, int c) { return s.ScoringSumMode[c]; }, 1},
        {"ScoringProductMode", 0, 0, 1, 100, [](const SystemData& s, int, int c) { return s.ScoringProductMode[c]; }, 1},
        {"ScoringSumActive", 0, 0, 1, 100, [](const SystemData& s, int, int c) { return s.ScoringSumActive[c]; }, 0},
        {"ScoringProductMaxMantissa", 0, 0, 1, 100, [](const SystemData& s, int, int c) { return s.ScoringProductMaxMantissa[c]; }, 100},
        {"ScoringProductMinMantissa", 0, 0, 1, 100, [](const SystemData& s, int, int c) { return s.ScoringProductMinMantissa[c]; }, 1},
        {"ScoringProductMaxZeros", 0, 0, 1, 100, [](const SystemData& s, int, int c) { return s.ScoringProductMaxZeros[c]; }, 12},
        {"ScoringProductMinZeros", 0, 0, 1, 100, [](const SystemData& s, int, int c) { return s.ScoringProductMinZeros[c]; }, 0},
        {"ScoringProductMax=1e14", 0, 0, 1, 100, [](const SystemData& s, int, int c) { return s.ScoringProductMax[c] == 1e14; }, 1},
        {"NumberGroupMax", 0, 0, 1, 20, [](const SystemData& s, int, int g) { return s.NumberGroupMax[g]; }, 7},
        {"NumberGroupMin", 0, 0, 1, 20, [](const SystemData& s, int, int g) { return s.NumberGroupMin[g]; }, 0},
        {"GroupCondLow", 0, 0, 1, 3, [](const SystemData& s, int, int g) { return s.GroupCondLow[g]; }, 0},
        {"GroupCondHigh", 0, 0, 1, 3, [](const SystemData& s, int, int g) { return s.GroupCondHigh[g]; }, 100},
        {"PercentTexts=\"  0\"", 1, 7, 1, 16, [](const SystemData& s, int l, int h) { return s.PercentTexts[l][h] == "  0"; }, 1},
        {"ReserveOrder", 1, 7, 1, 16, [](const SystemData& s, int l, int p) { return s.ReserveOrder[l][p] - p; }, 0},
        {"ReserveLabelSlot", 1, 7, 1, 16, [](const SystemData& s, int l, int p) { return s.ReserveLabelSlot[l][p] - p; }, 0},
        {"ReserveLabelHorse", 1, 7, 1, 16, [](const SystemData& s, int l, int p) { return s.ReserveLabelHorse[l][p] - p; }, 0},
        {"ResultReserveOrder", 1, 7, 1, 16, [](const SystemData& s, int l, int p) { return s.ResultReserveOrder[l][p] - p; }, 0},
        {"FixedReserves", 1, 7, 1, 2, [](const SystemData& s, int l, int k) { return s.FixedReserves[l][k] - k; }, 0},
        {"CorrectRow", 0, 0, 1, 7, [](const SystemData& s, int, int l) { return s.CorrectRow[l]; }, 0},
        {"WinProbability", 1, 7, 1, 16, [](const SystemData& s, int l, int h) { return s.WinProbability[l][h]; }, 0},
        {"RowTable", 0, 7, 0, 1000, [](const SystemData& s, int l, int k) { return s.RowTable[l][k]; }, 0},
    };
    for (const auto& c : cases)
        ExpectAll(c.table, c.aFrom, c.aTo, c.bFrom, c.bTo, [&](int a, int b) { return c.get(*d, a, b); }, c.expected);

    // Each value is offset by its start value so that every entry is expected to be 0. RandomSeed
    // - 765 is 0 only when the seed starts at 765, and PayoutUpperLimit must start at 100000000.
    const std::pair<const char*, long> singles[] = {
        {"FullSystemSize", d->FullSystemSize},     {"RowCount", d->RowCount},
        {"CouponCount", d->CouponCount},           {"SystemExists", d->SystemExists},
        {"ReducedSystemExists", d->ReducedSystemExists}, {"SystemPercentValid", d->SystemPercentValid},
        {"GameKind", d->GameKind},                 {"PayoutLowerLimit", d->PayoutLowerLimit},
        {"PayoutUpperLimit", d->PayoutUpperLimit - 100000000}, {"ReserveMode", d->ReserveMode - 1},
        {"RandomSeed", d->RandomSeed - 765},       {"ScoringCurrent", d->ScoringCurrent - 1},
        {"OwnOrderMode", d->OwnOrderMode - 1},     {"PaperPrintPortrait", d->PaperPrintPortrait - 1},
        {"CouponPrintPortrait", d->CouponPrintPortrait - 1}, {"ResultPrintPortrait", d->ResultPrintPortrait - 1},
        {"CouponSettingsSpare", d->CouponSettingsSpare - 1}, {"AbcdNejCount", d->AbcdNejCount},
    };
    for (const auto& [name, value] : singles) EXPECT_EQ(value, 0) << name;
    EXPECT_EQ(d->VersionText, "v. 10.14");
    EXPECT_TRUE(d->GameCode.empty());
}

// Changes cells in four tables, then compares the whole system with operator==, so any field that
// SetGlobalDefaults leaves behind fails the test, not only the four that were changed.
TEST(SystemDataDefaults, ResettingRestoresDefaultsAfterChanges) {
    auto d = std::make_unique<SystemData>();
    d->Marks[3][0][7] = 2;
    d->RowTable[2][5] = 9;
    d->ScoringSumMax[4] = 10;
    d->ReserveOrder[1][1] = 5;
    SetGlobalDefaults(*d);
    auto fresh = std::make_unique<SystemData>();
    EXPECT_TRUE(*d == *fresh);
}

TEST(SystemDataDefaults, StartUpGivesTheProgramsSystemItsDefaults) {
    // Sys() is shared by the whole program, so the comparison below holds only if
    // InitGlobalDefaults resets every table, whatever earlier code left in it.
    InitGlobalDefaults();
    SystemData& d = Sys();
    auto fresh = std::make_unique<SystemData>();
    // Only the generator's clock seed differs from a fresh system: no race
    // date is guessed.
    fresh->RandomState = d.RandomState;
    EXPECT_TRUE(d == *fresh);
}

// A row table left behind by a move can still be indexed, cleared, compared
// and assigned; the move itself hands the cells over.
TEST(RowSlicesMove, LeavesAUsableTable) {
    // zero is the all-zero table that each emptied or cleared table is compared with.
    auto zero = std::make_unique<RowSlices<byte>>();
    auto a = std::make_unique<RowSlices<byte>>();
    (*a)[3][7] = 42;
    (*a)[7][kRowCapacity] = 9;
    // Records the address of slice 0, so the checks below can show that a move hands over the same
    // storage rather than copying the cells.
    const byte* cells = (*a)[0];

    RowSlices<byte> b(std::move(*a));
    EXPECT_EQ(b[0], cells);
    EXPECT_EQ(b[3][7], 42);
    // After the move, the source reads as all zero yet can still be written and cleared, as the
    // next lines check.
    EXPECT_EQ((*a)[3][7], 0);
    EXPECT_TRUE(*a == *zero);
    (*a)[1][1] = 5;
    a->clear();
    EXPECT_TRUE(*a == *zero);
    *a = b;
    EXPECT_TRUE(*a == b);

    RowSlices<byte> c;
    c = std::move(b);
    EXPECT_EQ(c[0], cells);
    EXPECT_EQ(c[7][kRowCapacity], 9);
    EXPECT_EQ(b[3][7], 0);   // b now holds c's former, empty cells
    // Writing into b and then clearing it shows that the storage b received from c is live and
    // that clear() zeroes it again.
    b[2][2] = 1;
    EXPECT_FALSE(b == *zero);
    b.clear();
    EXPECT_TRUE(b == *zero);
    b = c;
    EXPECT_TRUE(b == c);
}
