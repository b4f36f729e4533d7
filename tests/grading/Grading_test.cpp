/*
 * Checks how coupons are graded into counts of rows by how many legs they hit, under each reserve
 * mode, and the whole-system grading built on that. Each test fills its own SystemData through the
 * fixture helpers AddCoupon and SetWinners. It then calls ChooseReserves, GradeCoupon or
 * GradeSystem and compares the counts, per-coupon records, winnings and next-leg state left
 * behind. CountRowsOneByOne walks every row of a coupon and is the reference that GradeCoupon's
 * per-leg counting must match on random coupons. The last tests pin the amount texts and
 * winner-list texts.
 */
#include "grading/Grading.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "GradingFixture.h"

namespace trabol {
namespace {

using test::AddCoupon;
using test::SetWinners;

// Every test gets its own default-constructed SystemData, so no setting leaks from one test into
// the next.
std::unique_ptr<SystemData> Fresh() { return std::make_unique<SystemData>(); }

// One coupon whose legs 2..7 hold only the winner 1: the coupon's classes
// then show leg 1 alone.
struct LegCase {
    // Printed with each failed expectation to tell the cases apart.
    const char* name;
    // The ReserveMode value; the cases use 1 for none, 2 for the chosen order, 3 for fixed
    // reserves and 4 for nearest.
    int mode;
    std::vector<int> horses;      // the coupon's horses in leg 1
    std::vector<int> scratched;   // scratched horses of leg 1
    int fixed1, fixed2;           // fixed reserves of leg 1
    std::vector<int> order;       // reserve order of leg 1 (empty: 1..16)
    int winner;                   // winner of leg 1
    int seven, six;               // expected rows with 7 and 6 right
};

class GradeLegCases : public ::testing::TestWithParam<LegCase> {};

TEST_P(GradeLegCases, ReserveStandsInAsTheModeSays) {
    const LegCase& c = GetParam();
    auto d = Fresh();
    d->ReserveMode = byte(c.mode);
    d->FixedReserves[1][1] = byte(c.fixed1);
    d->FixedReserves[1][2] = byte(c.fixed2);
    for (std::size_t p = 0; p < c.order.size(); ++p) d->ReserveOrder[1][p + 1] = byte(c.order[p]);
    for (int h : c.scratched) d->Scratched[1][std::size_t(h)] = 1;
    const int coupon = AddCoupon(*d, {c.horses, {1}, {1}, {1}, {1}, {1}, {1}});
    SetWinners(*d, {c.winner, 1, 1, 1, 1, 1, 1});
    // GradeCoupon returns a ClassCounts indexed by the number of legs right, 0..7.
    const ClassCounts k = GradeCoupon(*d, coupon, d->CorrectRow);
    EXPECT_EQ(k[7], c.seven) << c.name;
    EXPECT_EQ(k[6], c.six) << c.name;
    // With legs 2..7 always right, no row can fall below 6 right, so classes 0..5 must all be
    // zero.
    for (int j = 0; j <= 5; ++j) EXPECT_EQ(k[std::size_t(j)], 0) << c.name << " class " << j;
}

// Orders used below.
const std::vector<int> kReversed = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

// Worked case "fixed: marked reserve 5 wins twice": horse 3 is scratched and fixed reserve 5
// stands in for it, so both the 3 row and the 5 row hit winner 5, giving 2 rows with 7 and none
// with 6. Case "nearest: reversed order": in order 16..1 horse 3 comes after horse 5, so the next
// horse is 2, which takes scratched 5's place and wins.
INSTANTIATE_TEST_SUITE_P(
    Modes, GradeLegCases,
    ::testing::Values(
        // 3 scratched, 5 won.
        LegCase{"none: the scratched horse's rows lose", 1, {3, 5}, {3}, 5, 7, {}, 5, 1, 1},
        LegCase{"fixed: marked reserve 5 wins twice", 3, {3, 5}, {3}, 5, 7, {}, 5, 2, 0},
        LegCase{"fixed: scratched first reserve is dropped", 3, {3, 5}, {3, 7}, 7, 5, {}, 5, 2, 0},
        LegCase{"fixed: unmarked reserve wins", 3, {3, 5}, {3}, 7, 8, {}, 7, 1, 1},
        LegCase{"fixed: no reserve at all", 3, {3, 5}, {3}, 0, 0, {}, 7, 0, 2},
        LegCase{"fixed: second scratched horse takes the second reserve", 3, {3, 4}, {3, 4}, 5, 6, {}, 6, 1, 1},
        LegCase{"fixed: second scratched horse finds none", 3, {3, 4}, {3, 4}, 5, 0, {}, 6, 0, 2},
        LegCase{"fixed: a scratched winner keeps its own row", 3, {3, 5}, {3}, 7, 8, {}, 3, 1, 1},
        // Chosen order: the first horses of the order not on the coupon.
        LegCase{"order: first free horse of the order", 2, {3, 5}, {3}, 0, 0, {}, 1, 1, 1},
        LegCase{"order: reversed order", 2, {3, 5}, {3}, 0, 0, kReversed, 16, 1, 1},
        LegCase{"order: the next free horse is not the reserve", 2, {3, 5}, {3}, 0, 0, {}, 2, 0, 2},
        LegCase{"order: all of 1..15 marked, position 14 serves", 2,
                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {3}, 0, 0, {}, 14, 2, 13},
        LegCase{"order: position 16 is never looked at", 2,
                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {3}, 0, 0, {}, 16, 0, 15},
        // Nearest: the horses after the coupon's last one in the order.
        LegCase{"nearest: the next horse of the order", 4, {3, 5}, {3}, 0, 0, {}, 6, 1, 1},
        LegCase{"nearest: a horse before the last one is no reserve", 4, {3, 5}, {3}, 0, 0, {}, 4, 0, 2},
        LegCase{"nearest: reversed order", 4, {3, 5}, {5}, 0, 0, kReversed, 2, 1, 1},
        LegCase{"nearest: last at 16 gives 15 first", 4, {3, 16}, {3}, 0, 0, {}, 15, 1, 1},
        LegCase{"nearest: last at 16, second scratched takes 16", 4, {3, 5, 16}, {3, 5}, 0, 0, {}, 16, 2, 1},
        LegCase{"nearest: last at 15 gives 16 first", 4, {3, 15}, {3}, 0, 0, {}, 16, 1, 1},
        LegCase{"nearest: scratched candidate is dropped", 4, {3, 5}, {3, 6}, 0, 0, {}, 7, 1, 1}));

// ChooseReserves takes the leg and the coupon's horses as a bit mask, horse h at bit h - 1, and
// returns the first and second candidate reserves, 0 meaning none. For horses 3 and 5, mode 1
// gives no candidate. Mode 2 gives the first horses of the order not on the coupon, 1 and 2. Mode
// 4 gives the horses after the coupon's last one in the order, 6 and 7.
TEST(Grading, ReserveCandidatesOfEachMode) {
    auto d = Fresh();
    const unsigned mask = unsigned(test::Mask({3, 5}));
    d->ReserveMode = 1;
    EXPECT_EQ(ChooseReserves(*d, 1, mask).first, 0);
    d->ReserveMode = 2;
    EXPECT_EQ(ChooseReserves(*d, 1, mask).first, 1);
    EXPECT_EQ(ChooseReserves(*d, 1, mask).second, 2);
    d->ReserveMode = 4;
    EXPECT_EQ(ChooseReserves(*d, 1, mask).first, 6);
    EXPECT_EQ(ChooseReserves(*d, 1, mask).second, 7);
    // Mode 2 with one free horse among positions 1..15: position 15 adds the second.
    const unsigned most = 0x7FFFu & ~(1u << 6);  // 1..15 but 7
    d->ReserveMode = 2;
    EXPECT_EQ(ChooseReserves(*d, 1, most).first, 7);
    EXPECT_EQ(ChooseReserves(*d, 1, most).second, 15);
    // Mode 4 with no horse of the coupon in the order's first 16 places is
    // impossible; a coupon holding 1 only gives 2 and 3.
    d->ReserveMode = 4;
    // The mask 1u holds horse 1 alone, at the order's first place, so the next two places give 2
    // and 3.
    EXPECT_EQ(ChooseReserves(*d, 1, 1u).first, 2);
    EXPECT_EQ(ChooseReserves(*d, 1, 1u).second, 3);
}

// Counts the rows of a coupon one by one: the reference the per-leg counts
// must agree with.  A row's horse is right when it is the winner or a
// scratched horse whose reserve is the winner.
ClassCounts CountRowsOneByOne(const SystemData& d, int coupon, const LegWinners& w) {
    // Holds one flag per coupon horse of each leg, in ascending horse order; slot 0 stays empty so
    // legs index it directly.
    std::array<std::vector<bool>, 8> right;
    for (int leg = 1; leg <= kLegs; ++leg) {
        const auto mask = unsigned(d.RowTable[leg][coupon]);
        const ReserveCandidates c = ChooseReserves(d, leg, mask);
        std::vector<int> free;
        // Candidates that are 0 or scratched are dropped, so a scratched first candidate lets the
        // second move up to serve the first scratched horse.
        for (int cand : {c.first, c.second})
            if (cand != 0 && d.Scratched[std::size_t(leg)][std::size_t(cand)] == 0) free.push_back(cand);
        std::size_t next = 0;
        // Horses are walked in ascending number, so the lowest-numbered scratched horse takes the
        // first free candidate and the next one the second; a third scratched horse finds none and
        // is right only if it is itself the winner.
        for (int h = 1; h <= kHorses; ++h) {
            if (!((mask >> (h - 1)) & 1u)) continue;
            // A winner of 0 marks a leg not yet run, where no horse is right.
            bool ok = w[std::size_t(leg)] != 0 && h == w[std::size_t(leg)];
            if (d.Scratched[std::size_t(leg)][std::size_t(h)] == 1 && next < free.size())
                ok = ok || free[next++] == w[std::size_t(leg)];
            right[std::size_t(leg)].push_back(ok);
        }
    }
    ClassCounts k{};
    std::array<std::size_t, 8> at{};
    // Steps through every combination of one horse per leg like an odometer, the last leg turning
    // fastest. Each row is therefore counted once, and the total is the product of the legs' horse
    // counts. Every leg must hold at least one horse, as the random coupons below ensure.
    for (;;) {
        int n = 0;
        for (int leg = 1; leg <= kLegs; ++leg) n += right[std::size_t(leg)][at[std::size_t(leg)]] ? 1 : 0;
        ++k[std::size_t(n)];
        int leg = kLegs;
        while (leg >= 1 && ++at[std::size_t(leg)] == right[std::size_t(leg)].size()) at[std::size_t(leg--)] = 0;
        if (leg < 1) break;
    }
    return k;
}

// Cycles through all four modes over 400 coupons with shuffled orders, random fixed reserves,
// about one scratched horse in five and random winners. Each coupon's GradeCoupon result is
// checked against the row-by-row count.
TEST(Grading, PerLegCountsAgreeWithCountingEveryRow) {
    std::mt19937 rng(7);
    auto d = Fresh();
    for (int trial = 0; trial < 400; ++trial) {
        SetTableDefaults(*d);  // the coupon below overwrites coupon 1
        d->ReserveMode = byte(1 + trial % 4);
        for (int leg = 1; leg <= kLegs; ++leg) {
            std::vector<int> order(16);
            for (int p = 0; p < 16; ++p) order[std::size_t(p)] = p + 1;
            std::shuffle(order.begin(), order.end(), rng);
            for (int p = 0; p < 16; ++p) d->ReserveOrder[std::size_t(leg)][std::size_t(p + 1)] = byte(order[std::size_t(p)]);
            // rng() % 17 gives 0..16, and 0 is the no-reserve value the "fixed: no reserve at all"
            // case uses.
            d->FixedReserves[std::size_t(leg)][1] = byte(rng() % 17);
            d->FixedReserves[std::size_t(leg)][2] = byte(rng() % 17);
            for (int h = 1; h <= kHorses; ++h) d->Scratched[std::size_t(leg)][std::size_t(h)] = rng() % 5 == 0;
            // A winner of 0 leaves the leg unrun.
            d->CorrectRow[std::size_t(leg)] = byte(rng() % 17);
        }
        std::vector<std::vector<int>> legs(7);
        for (auto& leg : legs) {
            // Each horse joins a leg with chance 1/6; a leg left empty is drawn again, since every
            // leg needs a horse.
            while (leg.empty())
                for (int h = 1; h <= kHorses; ++h)
                    if (rng() % 6 == 0) leg.push_back(h);
        }
        const int c = AddCoupon(*d, legs);
        const ClassCounts fast = GradeCoupon(*d, c, d->CorrectRow);
        ASSERT_EQ(fast, CountRowsOneByOne(*d, c, d->CorrectRow)) << "trial " << trial;
        std::int64_t sum = 0;
        for (int32 n : fast) sum += n;
        // The classes together cover every row, so their sum must equal RowCount; only this one
        // coupon is on the table.
        EXPECT_EQ(sum, d->RowCount);
    }
}

// 16 horses in each of 7 legs make 16^7 rows. One row hits all seven winners. A row misses
// everywhere by taking one of 15 losers in each leg, 15^7 = 170859375 rows. A row with 6 right
// misses one of 7 legs in one of 15 ways, 7 * 15 = 105 rows.
TEST(Grading, FullCouponOfSixteenHorsesFitsItsCounts) {
    auto d = Fresh();
    std::vector<int> all;
    for (int h = 1; h <= 16; ++h) all.push_back(h);
    const int c = AddCoupon(*d, {all, all, all, all, all, all, all});
    SetWinners(*d, {1, 2, 3, 4, 5, 6, 7});
    const ClassCounts k = GradeCoupon(*d, c, d->CorrectRow);
    EXPECT_EQ(k[7], 1);
    EXPECT_EQ(k[0], 15 * 15 * 15 * 15 * 15 * 15 * 15);
    EXPECT_EQ(k[6], 7 * 15);
}

// A system of three coupons for the whole grading.
std::unique_ptr<SystemData> ThreeCoupons() {
    // The three coupons have 2 + 2 + 3 = 7 rows in all.
    auto d = Fresh();
    AddCoupon(*d, {{1, 2}, {1}, {1}, {1}, {1}, {1}, {1}});        // 2 rows
    AddCoupon(*d, {{3}, {2, 3}, {1}, {1}, {1}, {1}, {1}});        // 2 rows
    AddCoupon(*d, {{4}, {4}, {4}, {4}, {1, 2, 3}, {1}, {1}});     // 3 rows
    return d;
}

TEST(Grading, SystemTotalsRecordsAndWinnings) {
    auto d = ThreeCoupons();
    SetWinners(*d, {1, 1, 1, 1, 1, 1, 1});
    d->RowPayout[7] = 1000.5;
    d->RowPayout[6] = 20;
    d->RowPayout[5] = 1.25;
    // GradeSystem returns false here with all seven winners set; the next-leg tests show it
    // returns true only while the known winners form a leading run shorter than seven.
    EXPECT_FALSE(GradeSystem(*d));
    EXPECT_EQ(d->RowsGraded, 1);
    // Coupon 1: one 7 and one 6; coupon 2: two rows with 5 right; coupon 3:
    // one row with 3 right and two with 2.
    EXPECT_EQ(d->GradeTotals[7], 1);
    EXPECT_EQ(d->GradeTotals[6], 1);
    EXPECT_EQ(d->GradeTotals[5], 2);
    EXPECT_EQ(d->GradeTotals[3], 1);
    EXPECT_EQ(d->GradeTotals[2], 2);
    std::int64_t sum = 0;
    for (auto n : d->GradeTotals) sum += n;
    EXPECT_EQ(sum, d->RowCount);
    ASSERT_EQ(d->CouponGradeRecords.size(), 4u);
    // The expected records match counts of rows with 5, 6 and 7 right, followed by 1 for a coupon
    // that has any of them. Coupon 3 has none, which leaves ListedWinnerCount at 2. Slot 0 is
    // unused, hence size 4.
    EXPECT_EQ(d->CouponGradeRecords[1], (CouponGradeRecord{0, 1, 1, 1}));
    EXPECT_EQ(d->CouponGradeRecords[2], (CouponGradeRecord{2, 0, 0, 1}));
    EXPECT_EQ(d->CouponGradeRecords[3], (CouponGradeRecord{0, 0, 0, 0}));
    EXPECT_EQ(d->ListedWinnerCount, 2);
    // Winnings are payout times rows per class: 1000.5 * 1, 20 * 1 and 1.25 * 2 = 2.5.
    EXPECT_DOUBLE_EQ(d->ClassWinnings[7], 1000.5);
    EXPECT_DOUBLE_EQ(d->ClassWinnings[6], 20);
    EXPECT_DOUBLE_EQ(d->ClassWinnings[5], 2.5);
}

TEST(Grading, RegradingForgetsCouponsThatAreGone) {
    auto d = ThreeCoupons();
    SetWinners(*d, {1, 1, 1, 1, 1, 1, 1});
    GradeSystem(*d);
    // Cutting CouponCount to 1 must shrink the records to slot 0 plus coupon 1 and recount the
    // listed winners, instead of keeping coupons 2 and 3 from the first grading.
    d->CouponCount = 1;
    GradeSystem(*d);
    EXPECT_EQ(d->CouponGradeRecords.size(), 2u);
    EXPECT_EQ(d->ListedWinnerCount, 1);
}

TEST(Grading, NextLegStateFollowsALeadingRunOfWinners) {
    auto d = ThreeCoupons();
    // No winner: every row has 0 right and the count starts at leg 1.
    EXPECT_TRUE(GradeSystem(*d));
    EXPECT_EQ(d->GradeTotals[0], d->RowCount);
    EXPECT_EQ(d->NextLegNumber, 1);
    EXPECT_EQ(d->NextLegClass, 0);

    // Winners of legs 1..3.
    SetWinners(*d, {1, 1, 1, 0, 0, 0, 0});
    EXPECT_TRUE(GradeSystem(*d));
    // NextLegNumber is the first leg without a winner; with 1, 1, 1 known, coupon 1's row 1-1-1
    // reaches 3, the most any row reaches.
    EXPECT_EQ(d->NextLegNumber, 4);
    EXPECT_EQ(d->NextLegClass, 3);
    EXPECT_EQ(d->GradeTotals[3], 1);  // coupon 1's row 1-1-1
    // Coupon 3 hits legs 1 and 2 with its 4s and no coupon holds 9 in leg 3, so the best any row
    // reaches is 2.
    SetWinners(*d, {4, 4, 9, 0, 0, 0, 0});
    EXPECT_TRUE(GradeSystem(*d));
    EXPECT_EQ(d->NextLegClass, 2);

    // A gap, or all seven legs: the state stays.
    SetWinners(*d, {1, 1, 0, 1, 0, 0, 0});
    EXPECT_FALSE(GradeSystem(*d));
    EXPECT_EQ(d->NextLegNumber, 4);
    EXPECT_EQ(d->NextLegClass, 2);
    SetWinners(*d, {1, 1, 1, 1, 1, 1, 1});
    EXPECT_FALSE(GradeSystem(*d));
    EXPECT_EQ(d->NextLegNumber, 4);
}

TEST(Grading, NoCouponsGradesToNothing) {
    auto d = Fresh();
    EXPECT_TRUE(GradeSystem(*d));
    for (auto n : d->GradeTotals) EXPECT_EQ(n, 0);
    EXPECT_EQ(d->ListedWinnerCount, 0);
    EXPECT_EQ(FormatAmountText(d->ClassWinnings[7]), "0,00");
}

// Grades sixty random coupons with reserve mode 4 and scratched horses in legs 1 and 3, so
// reserves take part in the counts. For each number of known leading winners,
// CountRowsForNextLegHorse(h) must equal the rows that reach the next class once h wins the next
// leg.
TEST(Grading, NextLegCountsMatchAGradingWithTheTriedWinner) {
    std::mt19937 rng(11);
    auto d = Fresh();
    for (int c = 0; c < 60; ++c) {
        std::vector<std::vector<int>> legs(7);
        for (auto& leg : legs)
            while (leg.empty())
                for (int h = 1; h <= kHorses; ++h)
                    if (rng() % 5 == 0) leg.push_back(h);
        AddCoupon(*d, legs);
    }
    d->ReserveMode = 4;
    d->Scratched[1][2] = 1;
    d->Scratched[3][7] = 1;
    for (int known = 0; known <= 6; ++known) {
        d->CorrectRow.fill(0);
        for (int leg = 1; leg <= known; ++leg) d->CorrectRow[std::size_t(leg)] = byte(1 + rng() % 16);
        ASSERT_TRUE(GradeSystem(*d));
        // Read once with the next leg unknown, because the gradings inside the loop move this
        // state.
        const int leg = d->NextLegNumber, cls = d->NextLegClass;
        ASSERT_EQ(leg, known + 1);
        for (int h = 1; h <= kHorses; ++h) {
            const std::int64_t count = CountRowsForNextLegHorse(*d, h);
            d->CorrectRow[std::size_t(leg)] = byte(h);
            // Grading with h in place fills GradeTotals[cls + 1] with the rows that gain the extra
            // leg.
            GradeSystem(*d);
            EXPECT_EQ(count, d->GradeTotals[std::size_t(cls + 1)]) << "leg " << leg << " horse " << h;
            d->CorrectRow[std::size_t(leg)] = 0;
            // Regrading with the leg unknown puts NextLegNumber and NextLegClass back to the state
            // the next count starts from.
            ASSERT_TRUE(GradeSystem(*d));
        }
    }
}

// With no winners the next leg is 1 and the class 0, so each count is the rows holding the horse
// in leg 1. Horses 1 and 2 each have one row of coupon 1, horse 4 has all three rows of coupon 3,
// and horse 5 has none.
TEST(Grading, NextLegCountOfTheFirstLegIsTheRowsWithTheHorse) {
    auto d = ThreeCoupons();
    ASSERT_TRUE(GradeSystem(*d));
    EXPECT_EQ(CountRowsForNextLegHorse(*d, 1), 1);
    EXPECT_EQ(CountRowsForNextLegHorse(*d, 2), 1);
    EXPECT_EQ(CountRowsForNextLegHorse(*d, 4), 3);
    EXPECT_EQ(CountRowsForNextLegHorse(*d, 5), 0);
    EXPECT_EQ(NextLegHeading(*d), "Rivien lukumäärä 1 oikein 1 lähdön jälkeen. ");
}

// Amounts print with a comma and two decimals. 3 * 0.1 lies just above 0.3 in binary yet prints
// 0,30, and 1e14 prints in full with no grouping or exponent.
TEST(Grading, AmountTexts) {
    EXPECT_EQ(FormatAmountText(0), "0,00");
    EXPECT_EQ(FormatAmountText(7), "7,00");
    EXPECT_EQ(FormatAmountText(12.5), "12,50");
    EXPECT_EQ(FormatAmountText(1234.56), "1234,56");
    EXPECT_EQ(FormatAmountText(3 * 0.1), "0,30");
    EXPECT_EQ(FormatAmountText(100000000.0 * 1000000), "100000000000000,00");
}

TEST(Grading, WinnerListTexts) {
    using T = std::array<std::string, 4>;
    // The texts come back as the first argument, then the 7-right, 6-right and 5-right counts (the
    // reverse of the record's order), each padded with leading spaces to the widths shown.
    EXPECT_EQ(WinnerListTexts(5, {200, 12, 1, 1}), (T{"      5", "   1", "   12", "  200"}));
    EXPECT_EQ(WinnerListTexts(42, {3, 0, 0, 1}), (T{"     42", "   0", "     0", "      3"}));
    EXPECT_EQ(WinnerListTexts(100, {45, 100, 0, 1}), (T{"   100", "   0", " 100", "    45"}));
    EXPECT_EQ(WinnerListTexts(12345, {1000, 2000, 1, 1}), (T{"  12345", "   1", "2000", "1000"}));
    EXPECT_EQ(WinnerCountText(1), "1 kpl kuponkeja");
    EXPECT_EQ(WinnerCountText(23), "23 kpl kuponkeja");
}

}  // namespace
}  // namespace trabol
