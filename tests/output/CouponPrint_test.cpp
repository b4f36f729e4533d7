/*
 * Checks coupon printing by running the print functions against a RecordingSurface, which keeps
 * every drawing call as a PrintOp instead of printing it. Reserve choice is tested per mode
 * through a parameterised suite. The grid tests compare the start points of the recorded vertical
 * strokes with points from CellPoint, which assumes the default positions that FreshSystem sets
 * and a 10 px/mm surface. Further tests cover the text of counts and prices, the stretch, shift
 * and rotation corrections, and page and job handling.
 */
#include "output/CouponPrint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/RecordingSurface.h"

namespace trabol {
namespace {

// Horse h sets bit h - 1, so {1, 2} gives 3 and 0xFFFF marks all sixteen horses.
int32 Mask(std::initializer_list<int> horses) {
    int32 m = 0;
    for (int h : horses) m |= int32(1) << (h - 1);
    return m;
}

std::unique_ptr<SystemData> FreshSystem() {
    // SetDefaultCouponPositions gives the coupon geometry that CellPoint and the fixed pixel
    // values below depend on.
    auto d = std::make_unique<SystemData>();
    SetDefaultCouponPositions(*d);
    return d;
}

// The strokes recorded, as (x, y) starting points; every stroke must run
// straight down by `length`.
std::vector<std::pair<int, int>> Strokes(const RecordingSurface& s, int length) {
    std::vector<std::pair<int, int>> out;
    for (const PrintOp& op : s.ops)
        if (op.kind == PrintOp::Line) {
            // A stroke that is not vertical or has the wrong length fails the test, but its start
            // point is still recorded, so the set comparisons still run.
            EXPECT_EQ(op.x2, op.x);
            EXPECT_EQ(op.y2, op.y + length);
            out.emplace_back(op.x, op.y);
        }
    return out;
}

// With the default geometry on a 10 px/mm printer cell (row, column) lies
// at (100 + Round(column * 38.2), 100 + Round(row * 50)).
std::pair<int, int> CellPoint(int row, int column) {
    // Example: cell (3, 3) is 100 + RoundHalfEven(114.6) = 215 across and 100 + 150 = 250 down;
    // the row term is a whole number and needs no rounding.
    return {100 + RoundHalfEven(column * 38.2), 100 + row * 50};
}

// fixed is written to FixedReserves of leg 3; first and second are the reserves expected back.
struct ReserveCase {
    const char* name;
    int mode;
    std::vector<int> order;  // positions 1..16; empty = identity
    std::pair<int, int> fixed;
    int32 mask;
    int first, second;
};

class CouponReserveTest : public ::testing::TestWithParam<ReserveCase> {};

TEST_P(CouponReserveTest, ChoosesTheReservesOfTheMode) {
    const ReserveCase& c = GetParam();
    auto d = FreshSystem();
    d->ReserveMode = byte(c.mode);
    // An empty order leaves ReserveOrder at its start-up values, which the cases treat as the
    // identity order.
    for (int p = 1; p <= 16 && !c.order.empty(); ++p) d->ReserveOrder[3][p] = byte(c.order[std::size_t(p - 1)]);
    d->FixedReserves[3][1] = byte(c.fixed.first);
    d->FixedReserves[3][2] = byte(c.fixed.second);
    const CouponReserves r = ChooseCouponReserves(*d, 3, c.mask);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.second, c.second);
}

// Position p holds horse 17 - p.
const std::vector<int> kReversed = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

// Examples: with mask {1, 2, 4} in the identity order, mode 2 takes the first two unmarked horses,
// 3 and 5. With {3, 7}, mode 4 takes the two positions after the last marked one, 8 and 9. With
// only 16 marked there is no position after it, so mode 4 falls back to 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Modes, CouponReserveTest,
    ::testing::Values(
        ReserveCase{"none", 1, {}, {1, 2}, Mask({1, 2}), 0, 0},
        ReserveCase{"order_first_two_unmarked", 2, {}, {1, 2}, Mask({1, 2, 4}), 3, 5},
        ReserveCase{"order_follows_the_order", 2, kReversed, {1, 2}, Mask({16}), 15, 14},
        ReserveCase{"order_one_unmarked", 2, {}, {1, 2}, 0xFFFF & ~Mask({7}), 7, 15},
        ReserveCase{"order_all_marked", 2, kReversed, {1, 2}, 0xFFFF, 3, 2},
        ReserveCase{"fixed_zero_is_none", 3, {}, {0, 5}, Mask({1}), 0, 5},
        ReserveCase{"fixed_even_when_marked", 3, {}, {3, 4}, Mask({3}), 3, 4},
        ReserveCase{"nearest_after_last_marked", 4, {}, {1, 2}, Mask({3, 7}), 8, 9},
        ReserveCase{"nearest_at_15", 4, {}, {1, 2}, Mask({15}), 14, 15},
        ReserveCase{"nearest_at_14", 4, {}, {1, 2}, Mask({2, 14}), 15, 14},
        ReserveCase{"nearest_only_at_16", 4, {}, {1, 2}, Mask({16}), 1, 2},
        ReserveCase{"nearest_in_given_order", 4, kReversed, {1, 2}, Mask({9, 12}), 8, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CouponPrint, DefaultGeometryPutsEveryCellOnItsGridPoint) {
    auto d = FreshSystem();
    // Mode 2 takes each leg's reserves from the order, which gives the reserves listed below.
    d->ReserveMode = 2;
    d->CouponCount = 1;
    // Index 0 is a placeholder so legs run 1..7; leg 1 marks every horse.
    const int32 legs[8] = {0, 0xFFFF, Mask({1}), Mask({2}), Mask({5, 6}), Mask({9}), Mask({13}), Mask({16})};
    for (int leg = 1; leg <= 7; ++leg) d->RowTable[leg][1] = legs[leg];

    CouponSettings s;
    RecordingSurface printer;
    ASSERT_EQ(PrintCoupons(printer, *d, s, 1, 1), CouponPrintResult::Printed);

    std::set<std::pair<int, int>> expected;
    auto cell = [&](int leg, int h, bool reserve) {
        // Horse h sits in row (h - 1) / 4 and column 5 * (leg - 1) + (h - 1) % 4 of its leg's 4x4
        // block, and reserves sit six rows lower. Example: leg 2, horse 6 is cell (1, 6).
        expected.insert(CellPoint((reserve ? 6 : 0) + (h - 1) / 4, 5 * (leg - 1) + (h - 1) % 4));
    };
    for (int h = 1; h <= 16; ++h) cell(1, h, false);
    // The comma operator runs both calls in one statement.
    cell(1, 14, true), cell(1, 15, true);  // every horse marked: O[14], O[15]
    const std::vector<std::vector<int>> marked = {{}, {}, {1}, {2}, {5, 6}, {9}, {13}, {16}};
    const std::vector<std::pair<int, int>> reserves = {{}, {}, {2, 3}, {1, 3}, {1, 2}, {1, 2}, {1, 2}, {1, 2}};
    for (int leg = 2; leg <= 7; ++leg) {
        for (int h : marked[std::size_t(leg)]) cell(leg, h, false);
        cell(leg, reserves[std::size_t(leg)].first, true);
        cell(leg, reserves[std::size_t(leg)].second, true);
    }
    // The 0,05 box ticked by default on the window is not ticked here: no stake stroke.
    auto strokes = Strokes(printer, 40);
    EXPECT_EQ(std::set(strokes.begin(), strokes.end()), expected);
    // The set comparison would hide a cell drawn twice, so the count is checked as well.
    EXPECT_EQ(strokes.size(), expected.size());
    // Horse 16 of the full leg in the block's bottom-right cell.
    EXPECT_TRUE(expected.count(CellPoint(3, 3)));

    // Leg counts in row 4, then the row count and its price.
    auto texts = printer.Texts();
    // Seven leg counts, then the row count and the price.
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0].text, "16");
    EXPECT_EQ(texts[0].x, 100 + RoundHalfEven(0.3 * 38.2));
    EXPECT_EQ(texts[0].y, 300);
    EXPECT_EQ(texts[3].text, "2");
    // The row count is the product of the leg counts: 16 * 2 * 1 * 1 * 1 * 1 * 1 = 32.
    EXPECT_EQ(texts[7].text, "32");
    // Two digits shift the count right by one half column from its start.
    EXPECT_EQ(texts[7].x, 100 + RoundHalfEven(35.3 * 38.2) + RoundHalfEven(0.5 * 38.2));
    EXPECT_EQ(texts[8].text, "0");
    EXPECT_EQ(texts[8].y, 300 + 100);
}

TEST(CouponPrint, RowCountMovesRightByHalfAColumnPerMissingDigit) {
    auto d = FreshSystem();
    CouponSettings s;
    RecordingSurface printer;
    const CouponMetrics m = ComputeCouponMetrics(printer, s);
    const int start = 100 + RoundHalfEven(35.3 * 38.2), half = RoundHalfEven(0.5 * 38.2);
    // The row count equals horses because every other leg has one horse. One digit shifts it by
    // two half columns, two digits by one and three digits by none.
    for (auto [horses, shift] : {std::pair{1, 2}, {9, 2}, {10, 1}, {99, 1}, {100, 0}, {16, 1}}) {
        CouponGrid g;
        for (int leg = 1; leg <= 7; ++leg) g.counts[std::size_t(leg)] = 1;
        g.counts[1] = horses;
        printer.Clear();
        printer.BeginDoc("t");
        DrawCoupon(printer, m, s, *d, g, "");
        printer.EndDoc();
        EXPECT_EQ(printer.Texts()[7].x, start + shift * half) << horses;
    }
}

TEST(CouponPrint, PriceOfTheCoupon) {
    EXPECT_EQ(CouponPriceText(21 * 5), "1,05");
    // Whole euros print with no comma here, unlike BetMoney's "1,0".
    EXPECT_EQ(CouponPriceText(20 * 5), "1");
    EXPECT_EQ(CouponPriceText(3 * (5 + 10)), "0,45");
    EXPECT_EQ(CouponPriceText(150), "1,50");
    std::array<bool, 12> stakes{};
    stakes[0] = stakes[1] = stakes[11] = true;
    // Boxes 0, 1 and 11 add up to 5 + 10 + 1000 = 1015 cents.
    EXPECT_EQ(StakeCents(stakes), 1015);
}

TEST(CouponPrint, CorrectionsOfThePrintArea) {
    RecordingSurface printer;  // 10 px per mm both ways
    CouponSettings s;
    const CouponMetrics m = ComputeCouponMetrics(printer, s);
    // Defaults: no stretch, shift or rotation.
    EXPECT_EQ(PlaceCouponPoint(m, s, 800, 290, 800, 290), (CouponPoint{900, 390}));

    // Stretch: 180 mm instead of 160 mm adds an eighth across.
    s.printWidth = 1800;
    // 1800 / 1600 = 1.125, so 800 stretches to 900, plus the margin gives 1000.
    EXPECT_EQ(PlaceCouponPoint(m, s, 800, 0, 800, 0).x, 900 + 100);
    s.printWidth = 1600;
    // Centre shift: the full setting at 80 mm and 29 mm, half at 40 mm.
    s.shiftSideways = 50;
    s.shiftHeightwise = -20;
    // The shift is at full strength at the centre, 80 mm across and 29 mm down, and falls off on
    // either side. At 40 mm and 14.5 mm it is half: 400 + 25 and 145 - 10. At 120 mm it is half
    // again.
    EXPECT_EQ(PlaceCouponPoint(m, s, 800, 290, 800, 290), (CouponPoint{950, 370}));
    EXPECT_EQ(PlaceCouponPoint(m, s, 400, 145, 400, 145), (CouponPoint{525, 235}));
    EXPECT_EQ(PlaceCouponPoint(m, s, 1200, 0, 1200, 0).x, 1300 + 25);
    s.shiftSideways = s.shiftHeightwise = 0;
    // Rotation: 1 mm of lift at 160 mm across for a setting of 10.
    s.rotation = 10;
    // A setting of 10 lifts the 160 mm point by 10 px, while the origin stays where it is.
    EXPECT_EQ(PlaceCouponPoint(m, s, 1600, 0, 1600, 0).y, 100 - 10);
    EXPECT_EQ(PlaceCouponPoint(m, s, 0, 0, 0, 0).y, 100);
}

TEST(CouponPrint, FieldsOfTheCouponEdgesTakeNoCorrection) {
    auto d = FreshSystem();
    CouponSettings s;
    s.stakes[0] = s.stakes[7] = true;  // 0,05 and 2
    s.numberCoupons = true;
    s.sevenOnly = true;
    s.shiftSideways = 50;
    s.rotation = 20;
    s.printWidth = 1400;
    d->CouponCount = 12;
    for (int k = 1; k <= 12; ++k)
        for (int leg = 1; leg <= 7; ++leg) d->RowTable[leg][k] = 1;
    RecordingSurface printer;
    ASSERT_EQ(PrintCoupons(printer, *d, s, 5, 5), CouponPrintResult::Printed);
    std::vector<std::pair<int, int>> strokes = Strokes(printer, 40);
    // Stake field origin: left + (1580 - 240) mm/10, top + (120 - 130) * V / 19.
    const int sx = 100 + 1340, sy = 100 + RoundHalfEven(-100.0 / 19);
    EXPECT_NE(std::find(strokes.begin(), strokes.end(), std::pair{sx, sy}), strokes.end());
    EXPECT_NE(std::find(strokes.begin(), strokes.end(), std::pair{sx + RoundHalfEven(3 * 38.2), sy + 50}),
              strokes.end());
    EXPECT_NE(std::find(strokes.begin(), strokes.end(), std::pair{100 + 1340, 100 + 580}), strokes.end());
    auto texts = printer.Texts();
    // The bracketed number is 5, the end of the range, not the 12 coupons of the system.
    EXPECT_EQ(texts.back().text, "K 5 (5)");
    EXPECT_EQ(texts.back().x, 100 + 1340);
    EXPECT_EQ(texts.back().y, 100 + 470);

    // The stake field moves 1/19 mm per step down but 1/10 mm across.
    d->StakeFieldTop = 139;
    d->StakeFieldLeft = 1581;
    printer.Clear();
    PrintCoupons(printer, *d, s, 5, 5);
    strokes = Strokes(printer, 40);
    // (139 - 130) * 10 / 19 = 4.7 rounds to 5 down, and the extra tenth of a millimetre across
    // moves the stroke 1 px.
    EXPECT_NE(std::find(strokes.begin(), strokes.end(), std::pair{sx + 1, 100 + 5}), strokes.end());
}

TEST(CouponPrint, RangePrintsOnePagePerCouponAsOneJob) {
    auto d = FreshSystem();
    d->SystemName = "Lauantai";
    d->CouponCount = 4;
    for (int k = 1; k <= 4; ++k)
        for (int leg = 1; leg <= 7; ++leg) d->RowTable[leg][k] = Mask({k});
    CouponSettings s;
    s.numberCoupons = true;
    s.strokeThickness = 7;
    RecordingSurface printer;
    ASSERT_EQ(PrintCoupons(printer, *d, s, 2, 4), CouponPrintResult::Printed);
    // Coupons 2..4 give three pages inside one document.
    EXPECT_EQ(printer.Documents(), 1);
    EXPECT_EQ(printer.Pages(), 3);
    // The job is named after the system.
    EXPECT_EQ(printer.ops.front().text, "Lauantai");
    EXPECT_EQ(printer.Texts(1).back().text, "K 2 (4)");
    EXPECT_EQ(printer.Texts(3).back().text, "K 4 (4)");
    EXPECT_EQ(printer.PenWidth(), 7);

    // A negative thickness leaves the pen as it was.
    s.strokeThickness = -3;
    printer.Clear();
    PrintCoupons(printer, *d, s, 3, 3);
    EXPECT_EQ(printer.Pages(), 1);
    // The surface still reports width 7 after Clear, so the pen is unchanged.
    EXPECT_EQ(printer.PenWidth(), 7);

    printer.Clear();
    // A range with first above last is refused before anything is recorded.
    EXPECT_EQ(PrintCoupons(printer, *d, s, 4, 3), CouponPrintResult::BadRange);
    EXPECT_TRUE(printer.ops.empty());

    printer.failBegin = true;
    // When the surface fails to begin the document, the result is NotStarted.
    EXPECT_EQ(PrintCoupons(printer, *d, s, 1, 1), CouponPrintResult::NotStarted);
}

TEST(CouponPrint, TestCouponPattern) {
    auto d = FreshSystem();
    CouponSettings s;
    s.stakes[0] = true;
    s.numberCoupons = true;
    RecordingSurface printer;
    ASSERT_EQ(PrintTestCoupon(printer, *d, s), CouponPrintResult::Printed);
    EXPECT_EQ(printer.ops.front().text, "Testikuponki");
    EXPECT_EQ(printer.Pages(), 1);

    std::vector<std::pair<int, int>> strokes = Strokes(printer, 40);
    // 32 horse cells, the same 32 reserve cells, 4 in row 10, one stake box.
    EXPECT_EQ(strokes.size(), 32u + 32u + 4u + 1u);
    for (auto [row, column] : {std::pair{0, 0}, {0, 3}, {3, 0}, {3, 3}, {1, 0}, {2, 0}, {1, 33}, {2, 33},
                               {6, 0}, {9, 33}, {10, 0}, {10, 3}, {10, 30}, {10, 33}, {0, 5}, {9, 28}})
        EXPECT_NE(std::find(strokes.begin(), strokes.end(), CellPoint(row, column)), strokes.end())
            << row << "," << column;
    std::vector<std::string> texts;
    for (const PrintOp& op : printer.Texts()) texts.push_back(op.text);
    // The counts multiply to 6 * 4^5 * 6 = 36864 rows. At the one ticked 5-cent box that is 184320
    // cents, printed as "1843,20".
    EXPECT_EQ(texts, (std::vector<std::string>{"6", "4", "4", "4", "4", "4", "6", "36864", "1843,20", "K 1 (1)"}));
}

}  // namespace
}  // namespace trabol
