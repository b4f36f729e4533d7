/*
 * Tests the board printout and csv export on the seven-leg data that Lists() builds. PrintBoard
 * draws onto a RecordingSurface. The recorded text operations are filtered by page and y, so
 * positions, fonts and page breaks can be checked in pixels. ScaledPercent is checked alone for
 * rounding, a zero sum and extreme values. BoardCsvLines is checked line by line, and then read
 * back by an RFC 4180 reader after encoding, to show that quotes, commas and non-ASCII text
 * survive.
 */
#include "startlists/BoardPrint.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/FileEncoding.h"
#include "platform/RecordingSurface.h"

namespace trabol {
namespace {

// Two horses in leg 1 and one in every other leg, in start-number order on
// the board.
std::unique_ptr<SystemData> Lists() {
    auto d = std::make_unique<SystemData>();
    d->StartListEverImported = 1;
    d->StartListTrack = "Vermo";
    d->StartListFetchedAt = "14.12. 12:00";
    for (int leg = 1; leg <= 7; ++leg) {
        d->RaceInfoLines[leg][1] = "Lähtö " + std::to_string(leg) + " 2100 m";
        // Identity display slots: the printout runs in start-number order unless a test swaps
        // them.
        for (int h = 1; h <= 16; ++h) d->HorseDisplaySlot[leg][h] = h;
        d->HorsePresent[leg][1] = 1;
        d->HorseLabels[leg][1] = " 1 Alfa";
        d->LegPercentages[leg][1] = 100;
    }
    d->HorsePresent[1][2] = 1;
    d->HorseLabels[1][2] = " 2 Beeta";
    // Leg 1 sums to 80, so horse 2's 20 scales to 20 * 100 / 80 = 25, the "25 %" checked below.
    d->LegPercentages[1][1] = 60;
    d->LegPercentages[1][2] = 20;
    d->HorseOdds[1][2] = 45;
    d->HorsePoints[1][2] = 7;
    return d;
}

const PrintFont kFont{"Arial", 10};

// Only exact y matches count, in the order the surface recorded them.
std::vector<PrintOp> TextsAtY(const RecordingSurface& s, int page, int y) {
    std::vector<PrintOp> out;
    for (const PrintOp& op : s.Texts(page))
        if (op.y == y) out.push_back(op);
    return out;
}

// On the 10 px/mm recording printer a 10-point font gives a line step of
// Round(39.37 + 6.56) = 46, margins of 100 and 20 px per character.
int LineY(int line) { return 100 + 46 * line; }

TEST(BoardPrint, ColumnsTakeRoomOnlyWhenTicked) {
    auto d = Lists();
    RecordingSurface printer;
    // The flags tick points, percent, scaled percent and odds, in that order, as the headings here
    // and in the second call show.
    ASSERT_EQ(PrintBoard(printer, *d, {true, true, true, true}, kFont), BoardPrintResult::Printed);
    // Header lines, then leg 1's heading at line 3: bold "Lähtö 1 21", the rest behind it.
    auto heading = TextsAtY(printer, 1, LineY(3));
    ASSERT_EQ(heading.size(), 6u);
    // The heading is split after 10 characters: the first part bold at the margin, the rest at 100
    // + 10 * 20 = 300.
    EXPECT_EQ(heading[0].text, "Lähtö 1 21");
    EXPECT_TRUE(heading[0].font.bold);
    EXPECT_EQ(heading[1].text, "00 m");
    EXPECT_EQ(heading[1].x, 100 + 10 * 20);
    EXPECT_FALSE(heading[1].font.bold);
    // Widest label " 2 Beeta" (8 characters): points at 160 + 160 + 60.
    EXPECT_EQ(heading[2].text, "Poäng");
    EXPECT_EQ(heading[2].x, 380);
    EXPECT_EQ(heading[3].x, 380 + 140);
    EXPECT_EQ(heading[4].x, 380 + 140 + 160);
    EXPECT_EQ(heading[5].x, 380 + 140 + 160 + 160);

    // Horse 2: number right-aligned on 100 + 40, values right-aligned under their headers.
    auto row = TextsAtY(printer, 1, LineY(5));
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[0].text, "2");
    EXPECT_EQ(row[0].x, 140 - 20);
    EXPECT_EQ(row[1].x, 160);
    EXPECT_EQ(row[2].text, "7");
    // Values are right-aligned to their header's right edge. "Poäng" is 5 characters, so that edge
    // is 380 + 100, and the one-character "7" starts at 460.
    EXPECT_EQ(row[2].x, 380 + 100 - 20);
    EXPECT_EQ(row[3].text, "20 %");
    EXPECT_EQ(row[4].text, "25 %");
    EXPECT_EQ(row[5].text, "45");

    // Without points and scaled percentages the next columns move left.
    printer.Clear();
    // The result is not checked here; only the shifted header positions matter.
    PrintBoard(printer, *d, {false, true, false, true}, kFont);
    heading = TextsAtY(printer, 1, LineY(3));
    ASSERT_EQ(heading.size(), 4u);
    EXPECT_EQ(heading[2].text, "Streck");
    EXPECT_EQ(heading[2].x, 380);
    EXPECT_EQ(heading[3].text, "Odds");
    EXPECT_EQ(heading[3].x, 380 + 160);
}

TEST(BoardPrint, FollowsTheBoardOrderAndStrikesOutScratchedHorses) {
    auto d = Lists();
    d->HorseDisplaySlot[1][1] = 2;
    d->HorseDisplaySlot[1][2] = 1;
    d->HorseScratched[1][1] = 1;
    RecordingSurface printer;
    PrintBoard(printer, *d, {}, kFont);
    auto first = TextsAtY(printer, 1, LineY(4));
    auto second = TextsAtY(printer, 1, LineY(5));
    EXPECT_EQ(first[1].text, " 2 Beeta");
    EXPECT_FALSE(first[1].font.strikeOut);
    EXPECT_EQ(second[1].text, " 1 Alfa");
    // A scratched horse has both its number and its label struck out.
    EXPECT_TRUE(second[0].font.strikeOut && second[1].font.strikeOut);
    // Leg 2 follows after one empty line.
    EXPECT_EQ(TextsAtY(printer, 1, LineY(7))[0].text, "Lähtö 2 21");
}

TEST(BoardPrint, ScaledPercent) {
    EXPECT_EQ(ScaledPercent(20, 80), 25);
    // A zero share still prints as 1.
    EXPECT_EQ(ScaledPercent(0, 80), 1);
    EXPECT_EQ(ScaledPercent(30, 0), 30);  // a sum of 0 scales against 100
    EXPECT_EQ(ScaledPercent(1, 200), 1);  // 0.5 rounds to 0, shown as 1
    EXPECT_EQ(ScaledPercent(3, 200), 2);  // 1.5 rounds to 2
}

TEST(BoardPrint, HugePercentagesAreSummedWithoutOverflow) {
    EXPECT_EQ(ScaledPercent(2147483647, 4294967294LL), 50);
    // The two extremes give plus and minus 1000000000, not the 214748364700 a plain times-100
    // would give.
    EXPECT_EQ(ScaledPercent(2147483647, 1), 1000000000);   // held, not wrapped
    EXPECT_EQ(ScaledPercent(-2147483647 - 1, 1), -1000000000);
    auto d = Lists();
    // The leg sum of 4294967294 is beyond int32, yet each horse still comes out at 50.
    d->LegPercentages[1][1] = d->LegPercentages[1][2] = 2147483647;
    RecordingSurface printer;
    ASSERT_EQ(PrintBoard(printer, *d, {false, false, true, false}, kFont), BoardPrintResult::Printed);
    int fifty = 0;
    for (const auto& t : printer.Texts()) fifty += t.text == "50 %";
    EXPECT_EQ(fifty, 2);  // each horse half of the leg's sum
}

TEST(BoardPrint, ALegThatDoesNotFitMovesWholeToTheNextPage) {
    auto d = Lists();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 16; ++h) d->HorsePresent[leg][h] = 1;
    // 150 mm: (1500 - 200) / 45.93 = 28 lines per page; a leg needs 15 + 2
    // counted lines (horse 16 is printed but not counted).
    RecordingSurface printer(210, 150, 10.0);
    ASSERT_EQ(PrintBoard(printer, *d, {}, kFont), BoardPrintResult::Printed);
    // Header plus one 17-line leg fit in 28 lines but two legs do not, so each leg starts a new
    // page: 7 pages.
    EXPECT_EQ(printer.Pages(), 7);
    for (int page = 1; page <= 7; ++page) {
        // The track header is repeated at the top of every page.
        EXPECT_EQ(TextsAtY(printer, page, LineY(0))[0].text, "Vermo");
        EXPECT_EQ(TextsAtY(printer, page, LineY(3))[0].text, "Lähtö " + std::to_string(page) + " 21");
        EXPECT_EQ(TextsAtY(printer, page, LineY(3 + 16)).size(), 2u);  // horse 16
    }
}

TEST(BoardPrint, RefusesWithoutListsOrRoom) {
    auto d = Lists();
    // 120 mm gives (1200 - 200) / 45.93 = 21 lines, below the 25 lines a page must hold, so
    // nothing is started.
    RecordingSurface small(210, 120, 10.0);  // 21 lines
    EXPECT_EQ(PrintBoard(small, *d, {}, kFont), BoardPrintResult::NoRoom);
    EXPECT_EQ(small.Documents(), 0);
    d->StartListEverImported = 0;
    RecordingSurface printer;
    EXPECT_EQ(PrintBoard(printer, *d, {}, kFont), BoardPrintResult::NothingImported);
    EXPECT_EQ(printer.Documents(), 0);
    // Even the refused call leaves kFont set on the surface.
    EXPECT_EQ(printer.Font(), kFont);
}

TEST(BoardCsv, LinesInStartNumberOrder) {
    auto d = Lists();
    d->HorseDisplaySlot[1][1] = 2;
    d->HorseDisplaySlot[1][2] = 1;
    d->HorseScratched[1][2] = 1;
    d->HorsePresent[2][16] = 1;  // never exported
    d->HorseLabels[2][16] = "16 Kuusitoista";
    // Quotes inside a label must come out doubled.
    d->HorseLabels[3][1] = " 1 \"Lempi\"";
    const auto lines = BoardCsvLines(*d);
    // Per horse: number, label, percent, odds, points, and in the last field the number of a
    // scratched horse.
    const std::vector<std::string> head = {
        R"("","Vermo")",
        R"("","Hämtad 14.12. 12:00")",
        R"("","Lähtö 1 21","Streck","Odds","Poäng","Strukna")",
        R"("1"," 1 Alfa","60","0","0","")",
        R"("2"," 2 Beeta","20","45","7","2")",
        R"("")",
        R"("","Lähtö 2 21")",
        R"("1"," 1 Alfa","100","0","0","")",
        R"("")",
        R"("","Lähtö 3 21")",
        R"("1"," 1 ""Lempi""","100","0","0","")",
    };
    // Two header lines, three per leg, and one more empty line at the end.
    ASSERT_EQ(lines.size(), 2u + 7u * 3u + 1u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + long(head.size())), head);
    EXPECT_EQ(lines.back(), R"("")");
}

// A reader after RFC 4180, as spreadsheet programs read csv: records end
// with CR LF, a field in double quotes may hold commas, line ends and
// doubled quotes.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    // `wasQuoted` marks a field that had a quoted part, so a second opening quote or text after
    // the closing one fails the test.
    bool quoted = false, wasQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else quoted = false;
        } else if (c == '"') {
            EXPECT_TRUE(field.empty() && !wasQuoted) << "quote inside an unquoted field at " << i;
            quoted = wasQuoted = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
            wasQuoted = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            record.push_back(field);
            records.push_back(record);
            record.clear();
            field.clear();
            wasQuoted = false;
            ++i;
        } else {
            EXPECT_FALSE(wasQuoted) << "text after a closing quote at " << i;
            field += c;
        }
    }
    EXPECT_FALSE(quoted) << "unclosed quote";
    // The text must end with CR LF, leaving no half-read record behind.
    EXPECT_TRUE(field.empty() && record.empty()) << "last record without CR LF";
    return records;
}

TEST(BoardCsv, ASpreadsheetReadsBackEveryFieldAsItStands) {
    auto d = Lists();
    d->StartListTrack = "Vermo, \"Iso\" rata";
    d->HorseLabels[1][2] = " 2 Quote \"Q\" H\u00e4st";
    d->RaceInfoLines[2][1] = "\"\",\"x";
    d->HorseLabels[2][1] = "\"";
    // Encoding and then converting back from cp1252 shows that "ä" survives the file encoding.
    const auto records = ReadCsv(Cp1252ToUtf8(EncodeLines(BoardCsvLines(*d))));
    ASSERT_EQ(records.size(), 2u + 7u * 3u + 1u);
    using Fields = std::vector<std::string>;
    EXPECT_EQ(records[0], (Fields{"", "Vermo, \"Iso\" rata"}));
    EXPECT_EQ(records[4], (Fields{"2", " 2 Quote \"Q\" H\u00e4st", "20", "45", "7", ""}));
    // A field made of quotes and a comma must read back whole.
    EXPECT_EQ(records[6], (Fields{"", "\"\",\"x"}));
    EXPECT_EQ(records[7], (Fields{"1", "\"", "100", "0", "0", ""}));
    // The blank line between legs reads as a record of one empty field.
    EXPECT_EQ(records[8], Fields{""});
}

TEST(BoardCsv, ExtensionIsForced) {
    EXPECT_EQ(ForceCsvExtension("/tmp/lista"), "/tmp/lista.csv");
    EXPECT_EQ(ForceCsvExtension("/tmp/lista.txt"), "/tmp/lista.csv");
    // A dot in a directory name is not taken as the file's extension.
    EXPECT_EQ(ForceCsvExtension("/tmp/a.b/lista"), "/tmp/a.b/lista.csv");
}

}  // namespace
}  // namespace trabol
