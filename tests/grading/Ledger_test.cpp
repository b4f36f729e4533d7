/*
 * Checks the ledger file format, a 100 by 5 grid written row by row as 500 lines. Also checks
 * PrintLedger's layout and paging on a RecordingSurface, whose page size and pixel density decide
 * how many lines fit a page.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "grading/Ledger.h"
#include "platform/RecordingSurface.h"

namespace trabol {
namespace {

TEST(LedgerFile, EmptyLedgerIs500EmptyLines) {
    const auto lines = LedgerFileLines(Ledger{});
    ASSERT_EQ(lines.size(), 500u);
    for (const auto& line : lines) EXPECT_TRUE(line.empty());
    Ledger read;
    // Parsing must overwrite every cell, so this stray "x" has to be cleared.
    read.cells[0][0] = "x";
    ASSERT_TRUE(ParseLedgerFile(lines, read));
    EXPECT_EQ(read, Ledger{});
}

TEST(LedgerFile, CellsGoRowByRowAndRoundTripThroughAFile) {
    Ledger ledger;
    ledger.cells[3][4] = "Voitto ä € tuli";   // line 20
    ledger.cells[0][0] = "1.1.2026";
    ledger.cells[99][2] = "12,50";            // line 498
    const auto lines = LedgerFileLines(ledger);
    EXPECT_EQ(lines[19], "Voitto ä € tuli");
    EXPECT_EQ(lines[0], "1.1.2026");
    EXPECT_EQ(lines[497], "12,50");

    const std::string path = (std::filesystem::temp_directory_path() / "ledger_round_trip.eko").string();
    ASSERT_TRUE(WriteTextLines(path, lines));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(path, bytes));
    // Each of the 500 lines ends in two bytes. The cell holding ä and € takes 3 bytes fewer on
    // disk than its UTF-8 text, and reading turns it back into the same text.
    EXPECT_EQ(bytes.size(), 500u * 2 + lines[19].size() - 3 + lines[0].size() + lines[497].size());
    std::vector<std::string> back;
    ASSERT_TRUE(ReadTextLines(path, back, SIZE_MAX));
    Ledger read;
    ASSERT_TRUE(ParseLedgerFile(back, read));
    EXPECT_EQ(read, ledger);
    std::remove(path.c_str());
}

TEST(LedgerFile, ShortFileIsRefusedAndLeavesTheLedgerAlone) {
    Ledger ledger;
    ledger.cells[5][1] = "kept";
    const Ledger before = ledger;
    std::vector<std::string> lines(499, "x");
    // Fewer than 500 lines, including none at all, is refused without changing the ledger.
    EXPECT_FALSE(ParseLedgerFile(lines, ledger));
    EXPECT_FALSE(ParseLedgerFile({}, ledger));
    EXPECT_EQ(ledger, before);
    // Lines after the 500th are not read.
    lines.resize(500, "x");
    lines.resize(520, "extra");
    EXPECT_TRUE(ParseLedgerFile(lines, ledger));
    EXPECT_EQ(ledger.cells[99][4], "x");
}

// 10 px per mm, a 10 pt font: h = 10 * 10 / 2.54 = 39.37, pitch 46, margins
// 100 px; 297 mm gives n = (2970 - 200) / 45.93 = 60 lines a page.
TEST(LedgerPrint, HeadingAndOnlyFilledRowsAtTheirColumns) {
    RecordingSurface printer;
    printer.charWidthPerPoint = 1.0;  // 10 px a character at 10 pt
    printer.SetFont(PrintFont{"Arial", 10});
    Ledger ledger;
    ledger.cells[3][4] = "huom";
    const PrintFont font{"Arial", 10};
    bool told = false;
    // Only row 3 holds text, yet all five of its cells print directly under the heading at y 100 +
    // 46, so empty rows take no line; the narrow-page callback stays silent.
    const LedgerPrintResult r = PrintLedger(printer, font, ledger, [&] { told = true; });
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(told);
    EXPECT_EQ(r.fontSize, 10);
    const auto texts = printer.Texts();
    ASSERT_EQ(texts.size(), 10u);
    const int x[] = {100, 210, 310, 410, 510};
    const char* heads[] = {"PVM", "Panos", "Voitto", "Saldo", "Huomioita"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(texts[k].text, heads[k]);
        EXPECT_EQ(texts[k].x, x[k]);
        EXPECT_EQ(texts[k].y, 100);
        EXPECT_EQ(texts[5 + k].x, x[k]);
        EXPECT_EQ(texts[5 + k].y, 100 + 46);
    }
    EXPECT_EQ(texts[9].text, "huom");
    EXPECT_EQ(printer.Pages(), 1);
}

TEST(LedgerPrint, EachPageHoldsNMinusTwoRowsAndNoPageIsHeadingOnly) {
    RecordingSurface printer;
    printer.charWidthPerPoint = 1.0;
    printer.SetFont(PrintFont{"Arial", 10});
    Ledger ledger;
    for (int r = 0; r < 100; ++r) ledger.cells[r][0] = std::to_string(r);
    PrintLedger(printer, PrintFont{"Arial", 10}, ledger);
    // n = 60: 58 rows on the first page, 42 on the second.
    EXPECT_EQ(printer.Pages(), 2);
    int rowsOnPage1 = 0, rowsOnPage2 = 0;
    // Counts first-column texts other than the heading, one per printed row.
    for (const auto& t : printer.Texts(1)) rowsOnPage1 += t.x == 100 && t.text != "PVM";
    for (const auto& t : printer.Texts(2)) rowsOnPage2 += t.x == 100 && t.text != "PVM";
    EXPECT_EQ(rowsOnPage1, 58);
    EXPECT_EQ(rowsOnPage2, 42);
    // 58 filled rows fit exactly on one page, leaving no second page that holds only a heading.
    ledger = Ledger{};
    for (int r = 0; r < 58; ++r) ledger.cells[r][1] = "1";
    printer.Clear();
    PrintLedger(printer, PrintFont{"Arial", 10}, ledger);
    EXPECT_EQ(printer.Pages(), 1);
}

TEST(LedgerPrint, NarrowPageIsToldAndPrintedAnyway) {
    RecordingSurface printer(100, 297, 10.0);
    printer.charWidthPerPoint = 2.0;  // the sample is 67 characters: 1340 px > 1000
    Ledger ledger;
    ledger.cells[0][0] = "a";
    int told = 0;
    PrintLedger(printer, PrintFont{"Arial", 10}, ledger, [&] { ++told; });
    // The narrow-page callback runs once, and the heading and the one row still print.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(printer.Texts().size(), 10u);
}

TEST(LedgerPrint, TinyPageStillPrintsOneRowAPage) {
    // 30 mm at 10 px per mm is 300 px, leaving 100 px between the margins: n = 100 / 45.93 = 2
    // lines and n - 2 = 0 rows. At least one row still goes on each page, so 3 rows need 3 pages.
    RecordingSurface printer(210, 30, 10.0);
    printer.SetFont(PrintFont{"Arial", 10});
    Ledger ledger;
    for (int r = 0; r < 3; ++r) ledger.cells[r][2] = "x";
    PrintLedger(printer, PrintFont{"Arial", 10}, ledger);
    EXPECT_EQ(printer.Pages(), 3);
}

}  // namespace
}  // namespace trabol
