/*
 * Tests how a grading result is turned into text and into a printout: one-line coupon summaries in
 * Finnish and Swedish, the title and report file path, the report lines, and the positions of
 * printed lines on a RecordingSurface, including page breaks and pages too small to use. Most
 * tests build a system with GradedSystem, grade it with GradeSystem and compare exact strings and
 * pixel coordinates. PrintSetup gives a 10-point font, and RoundHalfEven turns the expected
 * fractional line positions into pixels.
 */
#include "grading/GradingReport.h"

#include <gtest/gtest.h>

#include <memory>

#include "GradingFixture.h"
#include "grading/Grading.h"
#include "platform/RecordingSurface.h"

namespace trabol {
namespace {

using test::AddCoupon;
using test::SetWinners;

// Seven coupons; coupon 7 holds one 6-right and three 5-right rows when
// every leg is won by horse 1, coupon 2 one 7-right and one 6-right row.
std::unique_ptr<SystemData> GradedSystem(bool withPayouts = true) {
    // With horse 1 winning every leg, the coupons other than 2 and 7 have horse 9 in legs 1 to 3,
    // so they reach at most 4 right. Coupon 2 has two rows: all ones is 7 right, and horse 2 in
    // leg 1 is 6 right. Coupon 7 has 8 rows and misses leg 4 on each: its all-ones row is 6 right,
    // and the three rows that miss one more leg among 1 to 3 are 5 right.
    auto d = std::make_unique<SystemData>();
    for (int c = 1; c <= 7; ++c) {
        if (c == 2) AddCoupon(*d, {{1, 2}, {1}, {1}, {1}, {1}, {1}, {1}});
        else if (c == 7) AddCoupon(*d, {{1, 2}, {1, 3}, {1, 4}, {5}, {1}, {1}, {1}});
        else AddCoupon(*d, {{9}, {9}, {9}, {1}, {1}, {1}, {1}});
    }
    SetWinners(*d, {1, 1, 1, 1, 1, 1, 1});
    // Payouts are per row, indexed by how many legs are right.
    if (withPayouts) {
        d->RowPayout[7] = 5000;
        d->RowPayout[6] = 12.5;
        d->RowPayout[5] = 0.5;
    }
    GradeSystem(*d);
    return d;
}

std::vector<std::string> TextsOf(const RecordingSurface& s, int page = 0) {
    std::vector<std::string> out;
    for (const PrintOp& op : s.Texts(page)) out.push_back(op.text);
    return out;
}

TEST(GradingReport, CouponLinesInBothLanguages) {
    // The expectations show that the first three fields are the counts of 5-, 6- and 7-right rows;
    // here that is 3, 1 and 1.
    const CouponGradeRecord seven{3, 1, 1, 1};
    EXPECT_EQ(CouponWinLine(7, {3, 1, 0, 1}, WinWords::Finnish), "Kup 7:   1 kuutonen + 3 viitosia");
    EXPECT_EQ(CouponWinLine(7, {3, 1, 0, 1}, WinWords::Swedish), "Kup 7:   1 sexa + 3 femmor");
    // The coupon label is padded so that "Kup 7:" and "Kup 23:" reach the same width before the
    // counts.
    EXPECT_EQ(CouponWinLine(23, {427, 15, 1, 1}, WinWords::Swedish), "Kup 23:  1 sjua + 15 sexor + 427 femmor");
    EXPECT_EQ(CouponWinLine(10, seven, WinWords::Finnish), "Kup 10:  1 seiska + 1 kuutonen + 3 viitosia");
    EXPECT_EQ(CouponWinLine(4, {1, 0, 0, 1}, WinWords::Finnish), "Kup 4:   1 viitonen");
    // A marked reserve that wins gives a coupon two 7-right rows.
    EXPECT_EQ(CouponWinLine(4, {0, 0, 2, 1}, WinWords::Finnish), "Kup 4:   2 seiskaa");
    EXPECT_EQ(CouponWinLine(4, {0, 0, 2, 1}, WinWords::Swedish), "Kup 4:   2 sjuor");
}

// A name of "NN" with a date of "DD" gives back the default title that was passed in, and it also
// empties SystemDate. A real name is followed by two spaces and the date.
TEST(GradingReport, TitleWithoutNameOrDateEmptiesTheDate) {
    auto d = std::make_unique<SystemData>();
    d->SystemName = "NN";
    d->SystemDate = "DD";
    EXPECT_EQ(ResultTitle(*d, "Trabol 75"), "Trabol 75");
    EXPECT_EQ(d->SystemDate, "");
    d->SystemName = "Lauantai";
    d->SystemDate = "3.5.";
    EXPECT_EQ(ResultTitle(*d, "Trabol V75"), "Lauantai  3.5.");
}

TEST(GradingReport, ReportPathTakesTheTextExtension) {
    // Only the last part of the path loses its extension, so the dot in "a.b" stays, and a
    // 300-character name is not cut.
    EXPECT_EQ(ReportFilePath("/tmp/a.b/tulos"), "/tmp/a.b/tulos.txt");
    EXPECT_EQ(ReportFilePath("tulos.dat"), "tulos.txt");
    EXPECT_EQ(ReportFilePath(std::string(300, 'x')), std::string(300, 'x') + ".txt");
}

TEST(GradingReport, ReportLines) {
    auto d = GradedSystem();
    d->SystemName = "NN";
    d->SystemDate = "DD";
    // The head is title, blank, size, blank, right row, blank. After it comes one line per coupon
    // with a win; the five coupons with only 4-right rows get no line.
    const std::vector<std::string> expected = {
        "Trabol V75", "", "Storlek: " + std::to_string(d->RowCount) + " rader, 7 kuponger.", "",
        "Rätt rad: 1, 1, 1, 1, 1, 1, 1", "", "Kup 2:   1 sjua + 1 sexa", "Kup 7:   1 sexa + 3 femmor"};
    EXPECT_EQ(GradingReportLines(*d), expected);
}

TEST(GradingReport, ReportWithoutWinnersHasOnlyItsHead) {
    auto d = GradedSystem();
    SetWinners(*d, {8, 8, 8, 8, 8, 8, 8});
    GradeSystem(*d);
    // With no winning coupon, only the six head lines remain.
    EXPECT_EQ(GradingReportLines(*d).size(), 6u);
}

// A4 at 10 pixels per mm; a 10-point font is 39.37 pixels high, the pitch 46.
struct PrintSetup {
    RecordingSurface surface;
    PrintFont font;
    PrintSetup() { font.size = 10; }
};

TEST(GradingReport, PrintoutOfWinnersWithPayouts) {
    auto d = GradedSystem();
    d->SystemName = "Lauantai";
    d->SystemDate = "DD";
    PrintSetup p;
    ASSERT_EQ(PrintGradingResult(p.surface, p.font, *d), GradingPrintResult::Printed);
    const std::vector<PrintOp> texts = p.surface.Texts();
    const std::vector<std::string> lines = TextsOf(p.surface);
    // 200 pixels is 20 mm at the surface's 10 pixels per mm.
    const int top = 200, left = 200, pitch = 46;  // 39.37 * 7 / 6 = 45.9
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[0], "Lauantai");
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_EQ(texts[0].x, left);
    EXPECT_EQ(texts[0].y, top);
    EXPECT_FALSE(texts[1].font.bold);
    EXPECT_EQ(lines[1], std::to_string(d->RowCount) + " riv.   7 kup.");
    // The second line sits 1.5 pitches below the title.
    EXPECT_EQ(texts[1].y, RoundHalfEven(top + 1.5 * pitch));
    EXPECT_EQ(lines[2], "Oikea rivi 1, 1, 1, 1, 1, 1, 1");
    // The class block: label, count and payout of one row per class.
    EXPECT_EQ(lines[3], "7 oikein  ");
    EXPECT_EQ(lines[4], "1 kpl  á");
    EXPECT_EQ(lines[5], "5000,00 €");
    EXPECT_EQ(lines[7], "2 kpl  á");
    EXPECT_EQ(lines[10], "3 kpl  á");
    // Each class takes three texts (label, count, payout), and the classes are one pitch apart: 7
    // right at 3.7, 6 at 4.7, 5 at 5.7.
    EXPECT_EQ(texts[3].y, RoundHalfEven(top + 3.7 * pitch));
    EXPECT_EQ(texts[9].y, RoundHalfEven(top + 5.7 * pitch));
    // The counts end where the widest label and the widest count end.
    const int charW = 20;
    EXPECT_EQ(texts[3].x, left + 2 * charW);
    EXPECT_EQ(texts[4].x, left + 2 * charW + 10 * charW);
    EXPECT_EQ(lines[12], "Voitto 5026,50 €");  // 5000 + 2 * 12.5 + 3 * 0.5
    // The total line sits exactly 7 pitches down, and the coupon list follows it at 8.3.
    EXPECT_EQ(texts[12].y, top + 7 * pitch);
    EXPECT_EQ(lines[13], "Kup 2:   1 seiska + 1 kuutonen");
    EXPECT_EQ(texts[13].y, RoundHalfEven(top + 8.3 * pitch));
    EXPECT_EQ(lines[14], "Kup 7:   1 kuutonen + 3 viitosia");
    // Printing empties the "DD" date in the same way ResultTitle does.
    EXPECT_EQ(d->SystemDate, "");
    EXPECT_EQ(p.surface.Font(), p.font);
}

TEST(GradingReport, PrintoutWithoutPayoutsOrWinners) {
    auto d = GradedSystem(false);
    PrintSetup p;
    ASSERT_EQ(PrintGradingResult(p.surface, p.font, *d), GradingPrintResult::Printed);
    std::vector<std::string> lines = TextsOf(p.surface);
    // Without payouts the count line loses its "á" part, and the total shows "?".
    EXPECT_EQ(lines[4], "1 kpl");
    EXPECT_EQ(lines[9], "Voitto  ? €");

    // No coupon reaches 5 right, so the printout ends after the right row with "Ei voittoa".
    SetWinners(*d, {8, 8, 8, 8, 8, 8, 0});
    GradeSystem(*d);
    p.surface.Clear();
    ASSERT_EQ(PrintGradingResult(p.surface, p.font, *d), GradingPrintResult::Printed);
    lines = TextsOf(p.surface);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "Oikea rivi 8, 8, 8, 8, 8, 8, 0");
    EXPECT_EQ(lines[3], "Ei voittoa");
}

TEST(GradingReport, LongListGoesOnOnTheNextPage) {
    auto d = std::make_unique<SystemData>();
    // Each coupon is one row that misses only leg 7, so all 60 coupons are 6-right lines.
    for (int c = 1; c <= 60; ++c) AddCoupon(*d, {{1}, {1}, {1}, {1}, {1}, {1}, {2}});
    SetWinners(*d, {1, 1, 1, 1, 1, 1, 1});
    GradeSystem(*d);
    PrintSetup p;
    ASSERT_EQ(PrintGradingResult(p.surface, p.font, *d), GradingPrintResult::Printed);
    // (2970 - 400) / 46 = 55.9: 56 lines a page, the list starts at line 8.
    EXPECT_EQ(p.surface.Pages(), 2);
    const std::vector<PrintOp> second = p.surface.Texts(2);
    ASSERT_EQ(second.size(), 60u - 49u);
    EXPECT_EQ(second[0].text, "Kup 50:  1 kuutonen");
    EXPECT_EQ(second[0].y, RoundHalfEven(200 + 46 * 1.3));
}

TEST(GradingReport, TooSmallPagePrintsNothing) {
    auto d = GradedSystem();
    PrintSetup p;
    // Each too-small case returns TooSmall before a document is begun, and a failed begin gives
    // NotStarted.
    p.font.size = 60;  // fewer than 14 lines down an A4 page
    EXPECT_EQ(PrintGradingResult(p.surface, p.font, *d), GradingPrintResult::TooSmall);
    RecordingSurface narrow(90, 297);  // the sample line is 41 characters of 20 pixels
    EXPECT_EQ(PrintGradingResult(narrow, PrintSetup().font, *d), GradingPrintResult::TooSmall);
    EXPECT_EQ(p.surface.Documents() + narrow.Documents(), 0);
    p.surface.failBegin = true;
    p.font.size = 10;
    EXPECT_EQ(PrintGradingResult(p.surface, p.font, *d), GradingPrintResult::NotStarted);
}

}  // namespace
}  // namespace trabol
