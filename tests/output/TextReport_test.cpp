/*
 * Checks the plain-text report built from a system: the header, the coupons with their reserve
 * texts, and the ranking, winner, condition and draw-percentage blocks, plus the coupon bounds
 * typed into the report window. SmallSystem builds a fixed two-coupon system with Mark and bit
 * masks, and the tests compare either whole expected line lists or single indexed lines.
 * BuildTextReport fills a vector that the tests reuse. A successful build replaces its contents,
 * as the sizes falling from 16 to 6 show, while a failed build leaves it as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SystemData.h"
#include "output/SystemTextReport.h"

namespace trabol {
namespace {

using Lines = std::vector<std::string>;

// Bit h-1 stands for horse h, so {1, 4} gives 0b1001 = 9.
int32 Mask(std::initializer_list<int> horses) {
    int32 m = 0;
    for (int h : horses) m |= 1 << (h - 1);
    return m;
}

// Entry 0 of a leg's first table records which group each horse is in, and entry 0 of each group's
// row counts its horses, so marking a horse twice would count it twice.
void Mark(SystemTables& d, int leg, int group, int horse) {
    d.Marks[leg][0][horse] = byte(group);
    d.Marks[leg][group][horse] = 1;
    ++d.Marks[leg][group][0];
}

// Two coupons: 3x2x1x1x2x1x1 and 1x1x1x1x1x1x1.
std::unique_ptr<SystemData> SmallSystem() {
    auto d = std::make_unique<SystemData>();
    d->SystemExists = 1;
    // 13 rows: coupon 1 gives 3*2*1*1*2*1*1 = 12 and coupon 2 gives 1, and the header prints the
    // total as "13 riviä".
    d->RowCount = 13;
    d->CouponCount = 2;
    const std::vector<std::vector<int>> first = {{1, 4, 9}, {2, 3}, {5}, {1}, {7, 8}, {2}, {3}};
    for (int leg = 1; leg <= 7; ++leg) {
        d->RowTable[leg][1] = 0;
        for (int h : first[leg - 1]) {
            d->RowTable[leg][1] |= 1 << (h - 1);
            // Horse 9 of leg 1 goes to group 2 and every other marked horse to group 1, which the
            // ranking prints as A:1-4 and B:9.
            Mark(*d, leg, leg == 1 && h == 9 ? 2 : 1, h);
        }
        // Coupon 2 keeps only the first listed horse of each leg, giving the 1x1x1x1x1x1x1 coupon.
        d->RowTable[leg][2] = Mask({first[leg - 1][0]});
    }
    d->SystemName = "NN";
    d->SystemDate = "DD";
    // Only A may win in 0..2 legs; B is impossible beyond 1.
    for (int k = 0; k <= 7; ++k)
        for (int g = 1; g <= 4; ++g) d->WinnerCountImpossible[k][g] = 1;
    for (int k = 0; k <= 7; ++k) d->WinnerCountImpossible[k][1] = 0;
    d->WinnerCountImpossible[0][2] = d->WinnerCountImpossible[1][2] = 0;
    // Clearing A's allowed counts from 3 upward leaves the winner block's A line at 0-1-2.
    for (int k = 3; k <= 7; ++k) d->WinnerCountAllowed[k][1] = 0;
    return d;
}

// The six header lines of SmallSystem's report.
const Lines kHeader = {"Trabol T7", "", "13 riviä, 2 kup.", "Hinta 1,30 €", " ", "Rivien lukum. järjestelmässä 12"};

// Takes the left list by value and appends the right one, so kHeader itself never changes.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The last field feeds the header's "Rivien lukum." line, apart from RowCount, which is why that
// line shows 12 while the row line shows 13.
TextReportOptions Options(bool couponsOnly, int32 first, int32 last) {
    return {couponsOnly, first, last, "1,30 €", "12"};
}

TEST(TextReport, NoSystemNoReport) {
    auto d = std::make_unique<SystemData>();
    Lines lines{"kept"};
    EXPECT_FALSE(BuildTextReport(*d, Options(false, 0, 0), lines));
    // Without a system the build fails and must not clear what the caller already holds.
    EXPECT_EQ(lines, Lines{"kept"});
}

TEST(TextReport, CouponsOnlyIsTheHeaderThenTheCoupons) {
    auto d = SmallSystem();
    Lines lines;
    ASSERT_TRUE(BuildTextReport(*d, Options(true, 1, 2), lines));
    const Lines expected = kHeader + Lines{
        "", "Kup. 1",
        "Lähtö 1:  1 4 9", "Lähtö 2:  2 3", "Lähtö 3:  5", "Lähtö 4:  1", "Lähtö 5:  7 8", "Lähtö 6:  2",
        "Lähtö 7:  3", "3x2x1x1x2x1x1 = 12 riviä",
        "", "Kup. 2",
        "Lähtö 1:  1", "Lähtö 2:  2", "Lähtö 3:  5", "Lähtö 4:  1", "Lähtö 5:  7", "Lähtö 6:  2",
        "Lähtö 7:  3", "1x1x1x1x1x1x1 = 1 rivi"};
    EXPECT_EQ(lines, expected);
}

// The main window shows the price with the user's separator; the report,
// a file, keeps the comma.
TEST(TextReport, ThePriceKeepsItsComma) {
    auto d = SmallSystem();
    Lines lines;
    for (const char* shown : {"1,30 €", "1.30 €"}) {
        TextReportOptions o = Options(true, 1, 0);
        o.priceCaption = shown;
        ASSERT_TRUE(BuildTextReport(*d, o, lines));
        // Options(true, 1, 0) asks for no coupons, so only the header is built, and its price line
        // is the same for either separator passed in.
        EXPECT_EQ(lines[3], "Hinta 1,30 €") << shown;
    }
}

TEST(TextReport, TitleDateAndRange) {
    auto d = SmallSystem();
    d->SystemName = "Lauantai";
    d->SystemDate = "24.12.";
    Lines lines;
    // A range that starts at 0 skips number 0; a first bound past the last gives no coupons.
    ASSERT_TRUE(BuildTextReport(*d, Options(true, 0, 1), lines));
    EXPECT_EQ(lines[0], "Lauantai  24.12.");
    // 6 header lines plus 10 for coupon 1 alone: a blank, the title, seven legs and the product
    // line.
    EXPECT_EQ(lines.size(), 6u + 10u);
    ASSERT_TRUE(BuildTextReport(*d, Options(true, 2, 1), lines));
    // With the vector reused, the empty range leaves only the 6 header lines, so each build starts
    // from an empty list.
    EXPECT_EQ(lines.size(), 6u);
    d->SystemName.clear();
    d->SystemDate.clear();
    ASSERT_TRUE(BuildTextReport(*d, Options(true, 2, 1), lines));
    EXPECT_EQ(lines[0], "Trabol T7");
}

TEST(TextReport, RankingAndWinnerBlocksAlwaysPresent) {
    auto d = SmallSystem();
    Lines lines;
    // 24 lines: 6 for the header, 2 + 7 + 2 for the ranking and 7 for the winner block; later
    // tests index from these counts.
    ASSERT_TRUE(BuildTextReport(*d, Options(false, 1, 0), lines));
    const Lines expected = kHeader + Lines{
        "", "Rankkaus",
        "Lähtö 1   A:1-4   B:9   C:-   D:-",
        "Lähtö 2   A:2-3   B:-   C:-   D:-",
        "Lähtö 3   A:5   B:-   C:-   D:-",
        "Lähtö 4   A:1   B:-   C:-   D:-",
        "Lähtö 5   A:7-8   B:-   C:-   D:-",
        "Lähtö 6   A:2   B:-   C:-   D:-",
        "Lähtö 7   A:3   B:-   C:-   D:-",
        "", "",
        "Voittaja", "A: 0-1-2", "B: 0-1", "C: -", "D: -", "", ""};
    EXPECT_EQ(lines, expected);
}

TEST(TextReport, ConditionBlocks) {
    auto d = SmallSystem();
    // A/B/C/D condition 5 (the first in use): A in legs 1 and 2, A and C in leg 3.
    d->ActiveAbcdConditionCount = 1;
    d->AbcdConditionCells[0][0][5] = 3;
    d->AbcdConditionCells[1][1][5] = d->AbcdConditionCells[2][1][5] = 1;
    d->AbcdConditionCells[3][1][5] = d->AbcdConditionCells[3][3][5] = 1;
    for (int k = 0; k <= 3; ++k) d->AbcdCountUnreachable[k][5] = 0;
    // Counts 0..3 are made reachable and 0 is forbidden, which leaves "Sallittu 1-2-3".
    d->AbcdCountForbidden[0][5] = 1;
    // Horse-number condition 2: horses 1 and 4 in leg 1, 7 in leg 5; count 1 forbidden.
    d->HorseCondUsedCount = 1;
    d->HorseCondInUse[2] = 1;
    d->HorseCondComment[2] = "suosikit";
    d->HorseConditionCells[1][1][2] = d->HorseConditionCells[1][4][2] = d->HorseConditionCells[5][7][2] = 1;
    // Only legs 1 and 5 hold marked horses, so at most 2 can win; forbidding 1 leaves "Sallittu  0
    // 2".
    d->HorseCountForbidden[1][2] = 1;
    // Scoring condition 3.
    d->ScoringActiveCount = 1;
    d->ScoringCondActive[3] = 1;
    d->ScoringPoints[1][4][3] = 20;
    d->ScoringPoints[1][6][3] = 50;  // not marked: left out
    d->ScoringSumActive[3] = 1;
    d->ScoringSumMode[3] = 0;
    d->ScoringSumMin[3] = 10;
    d->ScoringSumMax[3] = 90;
    d->ScoringProductActive[3] = 1;
    d->ScoringProductMinMantissa[3] = 5;
    // A minimum mantissa of 5 and a maximum of 2 with six zeros print as the range 5 - 2*10^6.
    d->ScoringProductMaxMantissa[3] = 2;
    d->ScoringProductMaxZeros[3] = 6;
    // Other conditions.
    d->NumberCountForbidden[3][0] = d->NumberCountForbidden[3][7] = d->NumberCountForbidden[12][2] = 1;
    // Group 4, with members 2 and 11 and bounds 1-3, prints as one line after the forbidden-count
    // rows.
    d->NumberGroupRequired[4] = 1;
    d->NumberGroupMember[2][4] = d->NumberGroupMember[11][4] = 1;
    d->NumberGroupMin[4] = 1;
    d->NumberGroupMax[4] = 3;
    d->NumberGroupRemoved[6] = 1;  // no member: left out
    d->SameNumberForbidden[1] = d->SameNumberForbidden[3] = 1;
    d->PairModes[2] = 2;
    // Distribution list.
    d->AbcdNejFlags[2] = 1;
    d->AbcdDistributionTexts[2] = " 6  1  0  0";

    Lines lines;
    ASSERT_TRUE(BuildTextReport(*d, Options(false, 1, 0), lines));
    // The ranking and winner blocks of SmallSystem end at index 24, so the tail starts at the
    // first condition block.
    const Lines tail(lines.begin() + 24, lines.end());
    const Lines expected = {
        "Ehdot, 1 kpl", "", "Ehdo 1",
        "Lähtö 1: A", "Lähtö 2: A", "Lähtö 3: AC", "Lähtö 4: -", "Lähtö 5: -", "Lähtö 6: -", "Lähtö 7: -",
        "Sallittu 1-2-3", "", "",
        "Lisäehdot", "Hevosen nr, 1 kpl", "", "Ehdo 1 hevosen numero  suosikit",
        "Lähtö 1:  1  4", "Lähtö 2:  -", "Lähtö 3:  -", "Lähtö 4:  -", "Lähtö 5:  7", "Lähtö 6:  -",
        "Lähtö 7:  -", "Sallittu  0  2", "", "",
        "Pisteytysehdot, 1 kpl", "", "Pisteytysehdo 1  ",
        "Lähtö 1:  4-20 p", "Lähtö 2:  -", "Lähtö 3:  -", "Lähtö 4:  -", "Lähtö 5:  -", "Lähtö 6:  -",
        "Lähtö 7:  -", "Kielletty summa: 10 - 90", "Sallittu tulo 5 - 2*10^6", "", "",
        "Muut ehdot", "N:o  Kielletty", " 3   0  7  ", "12   2  ", "", "N:o  2  11    Krav 1-3",
        "Förbjudet antal lika nr: 1 3", "Rader med exakt 2 par har tagits bort.", "", "",
        "ABCD-lista", " A  B  C  D kielletty", " 6  1  0  0", "", ""};
    EXPECT_EQ(tail, expected);
}

TEST(TextReport, DrawPercentagesOnlyForAReducedSystem) {
    auto d = SmallSystem();
    d->DrawPercent[2][3] = 60;
    d->DrawPercent[2][2] = 40;
    Lines lines;
    ASSERT_TRUE(BuildTextReport(*d, Options(false, 1, 0), lines));
    // With only SystemExists set, the draw percentages are ignored and the report keeps its 24
    // lines.
    EXPECT_EQ(lines.size(), 24u);
    d->SystemExists = 0;
    d->ReducedSystemExists = 1;
    ASSERT_TRUE(BuildTextReport(*d, Options(false, 1, 0), lines));
    // A reduced system adds nine lines, and its first leg line lands at index 24.
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[24], "Lähtö 1 ");
    // Leg 1 has no percentages and prints only its label and a space; leg 2 lists horses in number
    // order, 2 before 3, not by share.
    EXPECT_EQ(lines[25], "Lähtö 2   2-40 %  3-60 %");
}

struct ReserveCase {
    int mode;
    std::vector<int> coupon;  // horses of the leg on the coupon
    std::string text;
};

class ReserveTexts : public ::testing::TestWithParam<ReserveCase> {};

// Leg 4's order: 16, 15, ..., 1 (position p holds 17 - p).
TEST_P(ReserveTexts, FromModeOrderAndFixedReserves) {
    const ReserveCase& c = GetParam();
    auto d = std::make_unique<SystemData>();
    d->ReserveMode = byte(c.mode);
    for (int p = 1; p <= 16; ++p) d->ReserveOrder[4][p] = byte(17 - p);
    d->FixedReserves[4][1] = 6;
    d->FixedReserves[4][2] = 0;
    int32 mask = 0;
    for (int h : c.coupon) mask |= 1 << (h - 1);
    EXPECT_EQ(CouponReserveText(*d, 4, mask), c.text);
}

// Counts down from `from` to `to` inclusive, so Range(16, 3) is the 14 horses 16..3, which hold
// the first 14 positions of leg 4's order.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int h = from; h >= to; --h) out.push_back(h);
    return out;
}

// Modes 0 and 1 give no text and mode 3 prints the fixed reserves. Mode 2 gives the first two
// positions off the coupon: with horse 1 alone free it is given twice, and with every horse on the
// coupon the text falls to positions 15 and 16. In mode 4, a coupon horse at position 15 leaves
// one later horse, and the text is 1, 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReserveTexts,
    ::testing::Values(ReserveCase{1, {16}, ""}, ReserveCase{3, {16}, "    Var. 6, 0"},
                      ReserveCase{2, {16, 14}, "   Var. 15, 13"},
                      // Positions 1..14 on the coupon, 15 free: that horse, then position 16's.
                      ReserveCase{2, Range(16, 3), "   Var. 2, 1"},
                      ReserveCase{2, Range(16, 2), "   Var. 1, 1"},
                      ReserveCase{2, Range(16, 1), "   Var. 2, 1"},
                      // Nearest: after the coupon's horse furthest right in the order.
                      ReserveCase{4, {16, 12}, "   Var. 11, 10"},
                      ReserveCase{4, {3}, "   Var. 2, 1"},
                      ReserveCase{4, {2}, "   Var. 1, 2"},
                      ReserveCase{4, {1, 16}, "   Var. 2, 1"},
                      ReserveCase{0, {1}, ""}));

TEST(TextReport, CouponLinesCarryTheReserveText) {
    auto d = SmallSystem();
    d->ReserveMode = 3;
    Lines lines;
    ASSERT_TRUE(BuildTextReport(*d, Options(true, 2, 2), lines));
    // Index 8 is leg 1 of coupon 2, after 6 header lines, a blank and "Kup. 2"; mode 3 appends the
    // reserve text to it.
    EXPECT_EQ(lines[8], "Lähtö 1:  1    Var. 1, 2");
}

TEST(TextReportWindow, ActivationAndTypedBounds) {
    auto d = std::make_unique<SystemData>();
    TextReportStart s = TextReportActivation(*d);
    EXPECT_EQ(s.memoLine, "Ei ole järjestelmää.");
    EXPECT_EQ(s.first, 0);
    EXPECT_EQ(s.last, 0);
    EXPECT_EQ(s.totalCaption, "(yht. 0 kuponkia)");
    // Without a system every bound is refused and 0 comes back, whatever the current value.
    EXPECT_EQ(AcceptCouponBound("1", 0, *d), 0);  // no system: refused

    d->SystemExists = 1;
    d->CouponCount = 43;
    s = TextReportActivation(*d);
    EXPECT_EQ(s.memoLine, "Klikkaa \"Näytä\".");
    EXPECT_EQ(s.first, 1);
    EXPECT_EQ(s.last, 43);
    EXPECT_EQ(s.totalCaption, "(yht. 43 kuponkia)");
    // A text is accepted when it parses to 0..CouponCount, with a leading space allowed. Otherwise
    // the current value 5 is kept, as for 44, -1, an empty string and non-numeric text.
    const std::pair<const char*, int> cases[] = {{"7", 7}, {"0", 0}, {"43", 43}, {"44", 5}, {"-1", 5},
                                                 {"", 5}, {"x", 5}, {" 12", 12}};
    for (const auto& [text, value] : cases) EXPECT_EQ(AcceptCouponBound(text, 5, *d), value) << text;
}

}  // namespace
}  // namespace trabol
