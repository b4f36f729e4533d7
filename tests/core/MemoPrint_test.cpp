#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MemoPrint.h"
#include "platform/RecordingSurface.h"

using namespace trabol;

namespace {

PrintFont Font(double size) {
    PrintFont f;
    f.name = "MS Sans Serif";
    f.size = size;
    return f;
}

std::vector<std::string> Lines(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back("rivi " + std::to_string(i));
    return lines;
}

// A4 at 10 px per mm with an 8-point font: line height 8 * 10 / 2.54 =
// 31.5 px, pitch Round(31.5 * 7/6) = 37, margins 200 px, and
// Round((2970 - 400) / 37) = Round(69.46) = 69 lines a page.
constexpr int kPitch = 37;
constexpr int kMargin = 200;
constexpr int kLinesPerPage = 69;

}  // namespace

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double x;
        int r;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {36.745, 37}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.r) << c.x;
}

TEST(MemoPrint, LayoutOnAnA4PageAtTenPixelsPerMm) {
    RecordingSurface printer;
    MemoLayout layout = LayoutMemo(printer, Font(8));
    EXPECT_EQ(layout.pitch, kPitch);
    EXPECT_EQ(layout.top, kMargin);
    EXPECT_EQ(layout.left, kMargin);
    EXPECT_EQ(layout.linesPerPage, kLinesPerPage);
    EXPECT_TRUE(layout.wideEnough);
}

TEST(MemoPrint, AFullPageFitsOnOnePageAndOneLineMoreNeedsASecond) {
    {
        RecordingSurface printer;
        ASSERT_EQ(PrintMemo(printer, Font(8), Lines(kLinesPerPage), "Ohjeita"), MemoPrintResult::Printed);
        EXPECT_EQ(printer.Documents(), 1);
        EXPECT_EQ(printer.Pages(), 1);
        auto texts = printer.Texts();
        ASSERT_EQ(int(texts.size()), kLinesPerPage);
        EXPECT_EQ(texts.front().y, kMargin);
        EXPECT_EQ(texts.back().y, kMargin + (kLinesPerPage - 1) * kPitch);
        EXPECT_EQ(printer.ops.back().kind, PrintOp::EndDoc);
    }
    {
        RecordingSurface printer;
        ASSERT_EQ(PrintMemo(printer, Font(8), Lines(kLinesPerPage + 1), "Ohjeita"), MemoPrintResult::Printed);
        EXPECT_EQ(printer.Pages(), 2);
        EXPECT_EQ(int(printer.Texts(1).size()), kLinesPerPage);
        auto second = printer.Texts(2);
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(second[0].text, "rivi 70");
        EXPECT_EQ(second[0].x, kMargin);
        EXPECT_EQ(second[0].y, kMargin);
    }
}

TEST(MemoPrint, PitchAndTextFollowTheChosenFontNotThePrintersPreviousOne) {
    RecordingSurface printer;
    printer.SetFont(Font(30));  // left behind by an earlier printout
    ASSERT_EQ(PrintMemo(printer, Font(8), Lines(3), "Ohjeita"), MemoPrintResult::Printed);
    auto texts = printer.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].y - texts[0].y, kPitch);
    for (const PrintOp& t : texts) EXPECT_EQ(t.font, Font(8));
    EXPECT_EQ(printer.Font(), Font(8));
}

TEST(MemoPrint, APageTooNarrowOrTooShortPrintsNothing) {
    // The 59-character width sample must fit in 2100 - 2 * 200 = 1700 px:
    // at 14 points a character is 28 px (1652), at 14.5 points 29 px (1711).
    // Down the page 8-point lines need 37 px between the 200-px margins.
    const struct {
        int heightMm;
        double size;
        int pages;  // 0: too small, nothing printed
    } cases[] = {
        {297, 14.0, 1},
        {297, 14.5, 0},
        {40, 8.0, 0},  // the margins take the whole page
        {41, 8.0, 0},  // 10 px left: Round(10 / 37) = 0 lines
        {42, 8.0, 5},  // 20 px left: Round(20 / 37) = 1 line a page
    };
    for (const auto& c : cases) {
        RecordingSurface printer(210, c.heightMm, 10.0);
        MemoPrintResult r = PrintMemo(printer, Font(c.size), Lines(5), "t");
        EXPECT_EQ(r, c.pages ? MemoPrintResult::Printed : MemoPrintResult::TooSmall) << c.heightMm << " " << c.size;
        EXPECT_EQ(printer.Pages(), c.pages) << c.heightMm << " " << c.size;
        EXPECT_EQ(int(printer.Texts().size()), c.pages ? 5 : 0);
    }
}

TEST(MemoPrint, ARefusedJobDrawsNothing) {
    RecordingSurface printer;
    printer.failBegin = true;
    EXPECT_EQ(PrintMemo(printer, Font(8), Lines(3), "t"), MemoPrintResult::NotStarted);
    EXPECT_TRUE(printer.ops.empty());
}
