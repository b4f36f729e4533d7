/*
 * Tests printing a system onto paper by running PrintSystemOnPaper against a RecordingSurface and
 * checking the result code, the order of the recorded text ops and their pixel positions, pages
 * and fonts. The fixture loads global defaults and distribution texts and sets 10-point fonts and
 * a price. Each test switches on only the blocks it needs, fills SystemData, prints, and searches
 * the ops with small helpers. The helpers match text exactly, cut one document out of the op
 * stream, and compare two op lists field by field. Expected coordinates are derived from the
 * recording page's fixed metrics described below, with worked numbers next to each assertion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/AbcdDistributions.h"
#include "output/PaperPrint.h"
#include "platform/RecordingSurface.h"
#include "../core/system_fixture.h"

using namespace trabol;
using trabol::test::MarkRange;
using trabol::test::SetMark;

namespace {

// The recording page is 10 px per mm and every character of a 10-point font
// 20 px wide: line height 10 * 10 / 2.54 = 39.37, pitch with normal spacing
// Round(39.37 * 7 / 6) = 46, rules 46 - Round(1.05 * 39.37) = 5 px above a
// text line.
constexpr int P = 46;
// Width in pixels of any character of a 10-point font on the recording page; horizontal
// expectations are counted in these.
constexpr int kChar = 20;

// Builds an Arial font of the given size and weight; every other PrintFont field keeps its
// default, so equality checks against job fonts depend on these two fields alone.
PrintFont Font(double size, bool bold = false) {
    PrintFont f;
    f.name = "Arial";
    f.size = size;
    f.bold = bold;
    return f;
}

// Scans the ops from index from and returns the first Text op whose text equals the string
// exactly; a prefix or substring does not match. Starting later lets a caller skip an earlier op
// with the same text.
const PrintOp* Find(const RecordingSurface& s, const std::string& text, int from = 0) {
    for (std::size_t i = std::size_t(from); i < s.ops.size(); ++i)
        if (s.ops[i].kind == PrintOp::Text && s.ops[i].text == text) return &s.ops[i];
    return nullptr;
}

// Index of the first matching text op, or -1 when there is none; order checks rely on the missing
// case comparing below every real index. The pointer difference is valid because ops is a vector.
int IndexOf(const RecordingSurface& s, const std::string& text) {
    const PrintOp* op = Find(s, text);
    return op ? int(op - s.ops.data()) : -1;
}

// The ops of one document (from 0), BeginDoc to EndDoc.
std::vector<PrintOp> Document(const RecordingSurface& s, int n) {
    std::vector<PrintOp> out;
    // Starts at -1 so the first BeginDoc makes it 0; ops recorded before any BeginDoc belong to no
    // document, and collection stops once the next BeginDoc moves past n.
    int doc = -1;
    for (const PrintOp& op : s.ops) {
        if (op.kind == PrintOp::BeginDoc) ++doc;
        if (doc == n) out.push_back(op);
    }
    return out;
}

// Lists of different length are unequal at once; otherwise every recorded field of each op pair
// must match, including page and pen, so two copies must agree op for op.
bool SameOps(const std::vector<PrintOp>& a, const std::vector<PrintOp>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const PrintOp &x = a[i], &y = b[i];
        if (x.kind != y.kind || x.x != y.x || x.y != y.y || x.x2 != y.x2 || x.y2 != y.y2 || x.text != y.text ||
            !(x.font == y.font) || x.pen != y.pen || x.page != y.page)
            return false;
    }
    return true;
}

class PaperPrint : public ::testing::Test {
protected:
    // Both fonts are 10 points, so the per-character width and line pitch in the header comment
    // hold for body text and notes alike; priceText feeds the header's price line.
    void SetUp() override {
        SetGlobalDefaults(*d);
        FillAbcdDistributionTexts(*d);
        job.font = Font(10);
        job.noteFont = Font(10);
        job.priceText = "1,20 €";
    }
    // Only the named blocks.
    void Only(std::initializer_list<bool PaperPrintJob::*> blocks) {
        // All ten block flags are cleared before the named ones are set, so an empty list leaves
        // only the header to print.
        for (bool PaperPrintJob::*b : {&PaperPrintJob::rank, &PaperPrintJob::winners, &PaperPrintJob::abcdConditions,
                                       &PaperPrintJob::horseConditions, &PaperPrintJob::scoring,
                                       &PaperPrintJob::other, &PaperPrintJob::abcdList, &PaperPrintJob::winShare,
                                       &PaperPrintJob::coupons, &PaperPrintJob::ownText})
            job.*b = false;
        for (bool PaperPrintJob::*b : blocks) job.*b = true;
    }
    // Every print uses the fixture's data, job and gap of 0, so a test changes those members to
    // vary the output.
    PaperPrintResult Print(RecordingSurface& surface) { return PrintSystemOnPaper(surface, *d, job, gap); }
    PaperPrintResult Print() { return Print(s); }
    // Sets up one existing coupon: masks go into column 1 of RowTable, one per leg starting at leg
    // 1, and a mask's set bits are the coupon's horses in that leg (0b11 counts as two horses).
    void OneCoupon(std::initializer_list<int> masks) {
        d->SystemExists = 1;
        d->CouponCount = 1;
        int l = 1;
        for (int m : masks) d->RowTable[l++][1] = m;
    }

    std::unique_ptr<SystemData> d = std::make_unique<SystemData>();
    RecordingSurface s;
    PaperPrintJob job;
    double gap = 0;
    // Collected by the job's inform callback when a test installs one.
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(PaperPrint, RefusalsPrintNothing) {
    // The refusals are checked in turn: the coupon range first, then copies, page size and
    // starting the document.
    job.couponRange = true;
    job.firstCoupon = 5;
    job.lastCoupon = 3;
    EXPECT_EQ(Print(), PaperPrintResult::RangeWrong);
    // With coupons off the reversed range no longer refuses, so the copy count is checked next.
    job.coupons = false;  // the range only matters for the coupons
    job.copies = 0;
    EXPECT_EQ(Print(), PaperPrintResult::NoCopies);
    job.copies = 1;
    // A 50 mm wide page and a 40 mm high page are each too small for the printout.
    RecordingSurface narrow(50, 297), shortPage(210, 40);
    EXPECT_EQ(Print(narrow), PaperPrintResult::TooSmall);
    EXPECT_EQ(Print(shortPage), PaperPrintResult::TooSmall);
    // Makes the surface refuse to start a document, so printing reports NotStarted.
    s.failBegin = true;
    EXPECT_EQ(Print(), PaperPrintResult::NotStarted);
    // No refusal records anything, not even a BeginDoc, on any of the three surfaces.
    EXPECT_TRUE(s.ops.empty() && narrow.ops.empty() && shortPage.ops.empty());
}

TEST_F(PaperPrint, HeaderWithoutASystemHasTitleAndFullSizeOnly) {
    Only({});
    d->SystemName = "NN";
    d->SystemDate = "DD";
    d->FullSystemSize = 36;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    // Printing a header without a system clears the stored SystemDate.
    EXPECT_EQ(d->SystemDate, "");
    const auto texts = s.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Trabol T7");
    EXPECT_TRUE(texts[0].font.bold);
    // A point is 254/72 pixels at 10 px per mm, so the title's size converts back to Round(1.3 *
    // 39.37) = 51 px.
    EXPECT_EQ(RoundHalfEven(texts[0].font.size * 254 / 72.0), 51);  // Round(1.3 * LH) pixels
    EXPECT_EQ(texts[1].text, "Rivien lukum. järjestelmässä 36 riviä.");
    EXPECT_EQ(texts[1].y, 170);  // Round(3.7P)
    EXPECT_EQ(texts[1].font, job.font);
}

TEST_F(PaperPrint, HeaderWithASystemShowsCountsAndPrice) {
    Only({});
    d->SystemName = "Vermo";
    d->SystemDate = "2026-12-12";
    d->SystemExists = 1;
    d->RowCount = 12;
    d->CouponCount = 3;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    EXPECT_NE(Find(s, "Vermo  2026-12-12"), nullptr);
    const PrintOp* counts = Find(s, "Rivien lukum. 12 riviä, 3 kup.");
    const PrintOp* price = Find(s, "Hinta 1,20 €");
    ASSERT_TRUE(counts && price);
    // Round(1.5P) = 69 and Round(2.5P) = 115: the counts and price lines sit a line apart.
    EXPECT_EQ(counts->y, 69);
    EXPECT_EQ(price->y, 115);
}

TEST_F(PaperPrint, AHeaderTooWideEndsEveryCopyWithTheMessage) {
    // 106 characters at 20 px each is 2120 px, 20 px wider than a 210 mm page.
    d->SystemName = std::string(106, 'x');  // 2120 px across a 2100 px page
    job.copies = 5;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    // Each copy is its own document of one page.
    EXPECT_EQ(s.Documents(), 5);
    EXPECT_EQ(s.Pages(), 5);
    for (int c = 0; c < 5; ++c) {
        const auto doc = Document(s, c);
        ASSERT_GE(doc.size(), 3u);
        // The message is the second-to-last op, at 8 * 46 = 368 px, and closing the document
        // follows it directly.
        EXPECT_EQ(doc[doc.size() - 2].text, kPaperTooSmall);
        EXPECT_EQ(doc[doc.size() - 2].y, 8 * P);
        EXPECT_EQ(doc.back().kind, PrintOp::EndDoc);
    }
}

TEST_F(PaperPrint, CopiesAreAlikeAndFollowTheBlockOrder) {
    d->SystemExists = 1;
    OneCoupon({1, 1, 1, 1, 1, 1, 1});
    d->ReserveMode = 3;
    job.noteLines = {"Oma rivi"};
    job.noteFont = Font(12, true);
    job.copies = 2;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    EXPECT_EQ(s.Documents(), 2);
    // Both copies record the very same op sequence, positions and pages included.
    EXPECT_TRUE(SameOps(Document(s, 0), Document(s, 1)));
    const std::vector<std::string> order = {"Trabol T7", "Rankkaus", "Voittaja", "Ehdot, ABCD",
                                            "Ei ole ehtoja lähtönumeroille.",
                                            "Ei aktiivisia ehtoja tod.arvio/pisteytys.", "Muut ehdot, 0 kpl",
                                            "ABCD-lista, ei yhdistelmät", "Järjestelmän voitto-osuus %", "Kup. 1",
                                            "Oma rivi"};
    // Each text must appear after the previous one; a text that is missing gets -1 and fails the
    // check.
    int last = -1;
    for (const std::string& t : order) {
        const int i = IndexOf(s, t);
        EXPECT_GT(i, last) << t;
        last = i;
    }
    // Headings print bold and leave the font without it; the notes keep
    // their own font.
    EXPECT_TRUE(Find(s, "Rankkaus")->font.bold);
    EXPECT_FALSE(Find(s, "Ei ole")->font.bold);
    EXPECT_EQ(Find(s, "Oma rivi")->font, job.noteFont);
}

TEST_F(PaperPrint, ABoldPrintFontKeepsBodyTextBoldOnlyUntilTheFirstHeading) {
    Only({&PaperPrintJob::rank});
    job.font = Font(10, true);
    d->SystemExists = 1;
    // Text before the first heading stays in the bold print font; the ranking cell printed after
    // its heading does not.
    SetMark(*d, 1, 4, 1);
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    EXPECT_TRUE(Find(s, "Rivien lukum. 0 riviä, 0 kup.")->font.bold);
    EXPECT_FALSE(Find(s, " 4")->font.bold);
    // Frames of a bold-only font are drawn with a doubled pen.
    for (const PrintOp& op : s.ops)
        if (op.kind == PrintOp::Line) {
            // Every line op carries pen 4 when the job font is bold.
            EXPECT_EQ(op.pen, 4);
        }
}

TEST_F(PaperPrint, RankingListsTheMarkedHorsesOfEachGroupAndLeg) {
    Only({&PaperPrintJob::rank});
    SetMark(*d, 1, 2, 1);
    SetMark(*d, 1, 5, 1);
    SetMark(*d, 1, 11, 1);
    SetMark(*d, 7, 3, 4);
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    // "   Lähtö 5:  " is 13 characters, so group A's cells start at 13 * 20 = 260 px from the left
    // margin.
    const int xA = 13 * kChar;  // L + w("   Lähtö 5:  ")
    const PrintOp* leg1 = Find(s, " 2 5 11");
    ASSERT_NE(leg1, nullptr);
    EXPECT_EQ(leg1->x, xA);
    EXPECT_EQ(leg1->y, 9 * P);
    // Ranking rows run one line per leg, so leg 7 sits six lines below leg 1's 9P.
    EXPECT_EQ(Find(s, " Lähtö 7")->y, 15 * P);
    // D stands right of A (its widest cell) and of B and C (at least " A"
    // wide), a gap of three blanks after each.
    EXPECT_EQ(Find(s, " 3")->x, xA + (7 + 3) * kChar + 2 * (2 + 3) * kChar);
    EXPECT_EQ(Find(s, " 3")->y, 15 * P);
}

TEST_F(PaperPrint, ACellTooWideSplitsItsLegIntoTwoRows) {
    // 110 mm: quarter = (1100 - w("   Lähtö 5:    ")) / 4 = 200 px.
    RecordingSurface narrow(110, 297);
    Only({&PaperPrintJob::rank});
    // Marks horses 1 to 5 of legs 1 to 4 into groups A to D, one leg per group.
    MarkRange(*d, 1, 1, 5, 1);
    MarkRange(*d, 2, 1, 5, 2);
    MarkRange(*d, 3, 1, 5, 3);
    MarkRange(*d, 4, 1, 5, 4);
    ASSERT_EQ(Print(narrow), PaperPrintResult::Printed);
    // Ranking lines from 9P on; legs 1 to 3 each take two rows, legs 4 to 7 one each.
    const int rows[] = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    struct Expect { const char* text; int line; } cases[] = {
        {" Lähtö 1", rows[0]}, {" 1 2 3", rows[0]}, {" 4 5", rows[1]},
        {" Lähtö 2", rows[2]}, {" Lähtö 3", rows[4]}, {" Lähtö 4", rows[6]},
        {" 1 2 3 4 5", rows[6]},  // D fits once A, B and C are split
        {" Lähtö 5", rows[7]}, {" Lähtö 7", rows[9]},
    };
    for (const auto& c : cases) {
        const PrintOp* op = Find(narrow, c.text);
        ASSERT_NE(op, nullptr) << c.text;
        EXPECT_EQ(op->y, c.line * P) << c.text;
    }
    // The second row of leg 1 carries only group A's rest.
    int onRow = 0;
    // Texts() holds text ops only, so this counts the cells on leg 1's second row.
    for (const PrintOp& op : narrow.Texts())
        if (op.y == rows[1] * P) ++onRow;
    EXPECT_EQ(onRow, 1);
}

TEST_F(PaperPrint, ARankingPastTheLastLineEndsTheCopyWithAMessage) {
    job.copies = 2;
    // Each copy that overflows reports kPaperTooSmall once through this callback.
    job.inform = [this](const std::string& m) { messages.push_back(m); };
    // Many split cells: every leg of A needs two rows on a narrow page.
    RecordingSurface narrow(110, 297);
    for (int l = 1; l <= 7; ++l) {
        MarkRange(*d, l, 1, 5, 1);
        MarkRange(*d, l, 6, 10, 2);
        MarkRange(*d, l, 11, 14, 3);
    }
    // The bottom margin leaves 2970 - 2030 = 940 px, and 940 / 46 gives 20 whole lines.
    job.bottomMm = 203;  // 940 px: 20 lines a page
    ASSERT_EQ(Print(narrow), PaperPrintResult::Printed);
    EXPECT_EQ(messages, (std::vector<std::string>{kPaperTooSmall, kPaperTooSmall}));
    EXPECT_EQ(narrow.Documents(), 2);
    // The copy ends inside the ranking: leg 6 still prints, leg 7 and the winner table never do.
    EXPECT_EQ(IndexOf(narrow, "Voittaja"), -1);
    EXPECT_NE(IndexOf(narrow, " Lähtö 6"), -1);
    EXPECT_EQ(IndexOf(narrow, " Lähtö 7"), -1);
}

TEST_F(PaperPrint, WinnerTableBesideAtTheLeftMarginWhenTheRankingIsOff) {
    Only({&PaperPrintJob::winners});
    // Clearing every impossible count and disallowing one count of leg 7 makes the table print a
    // few cells.
    for (auto& row : d->WinnerCountImpossible) row.fill(0);
    d->WinnerCountAllowed[7][1] = 0;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    const PrintOp* heading = Find(s, "Voittaja");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 0);
    // Round(6.5 * 46) = 299 with a top margin of 0.
    EXPECT_EQ(heading->y, 299);  // T + Round(6.5P)
    int sevens = 0, zeros = 0;
    for (const PrintOp& op : s.Texts()) {
        if (op.text == "7") {
            ++sevens;
            // Every "7" sits at 299 + Round(2.5P) = 414.
            EXPECT_EQ(op.y, 414);
        }
        if (op.text == "0") {
            ++zeros;
            // 299 + 9.5 * 46 = 736 for every "0".
            EXPECT_EQ(op.y, RoundHalfEven(299 + 9.5 * P));
        }
    }
    EXPECT_EQ(sevens, 3);  // A may not win all seven
    EXPECT_EQ(zeros, 4);
}

TEST_F(PaperPrint, WinnerTableBelowTheRankingMovesToANewPageWhenTightAt13Lines) {
    // 120 mm wide, group A of leg 1 ten characters wide: the table does not
    // fit beside.  The ranking ends at 16P = 736; 13P more is 1334.
    MarkRange(*d, 1, 1, 5, 1);
    // A 163 mm bottom leaves 1340 px, enough for 1334, so the heading follows a line below at 782;
    // 164 mm leaves 1330, so it goes to the top of page 2.
    struct Case { int bottomMm; int page; int y; } cases[] = {{163, 1, 736 + P}, {164, 2, 0}};
    for (const auto& c : cases) {
        RecordingSurface narrow(120, 297);
        Only({&PaperPrintJob::rank, &PaperPrintJob::winners});
        job.bottomMm = c.bottomMm;
        ASSERT_EQ(Print(narrow), PaperPrintResult::Printed);
        const PrintOp* heading = Find(narrow, "Voittaja");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->page, c.page) << c.bottomMm;
        EXPECT_EQ(heading->x, 0);
        EXPECT_EQ(heading->y, c.y) << c.bottomMm;
    }
}

TEST_F(PaperPrint, AbcdConditionTablesStartBesideOrBelowByHowManyFit) {
    // Beside the winner table two tables fit (from x = 1140), a full row
    // holds six after its leg labels.
    struct Case { int n; bool beside; } cases[] = {{1, true}, {2, true}, {3, false}, {6, false},
                                                   {7, true}, {8, true}, {9, false}};
    for (const auto& c : cases) {
        // SystemData is shared across cases, so it is reset before each one's conditions are set.
        SetGlobalDefaults(*d);
        RecordingSurface page;
        Only({&PaperPrintJob::rank, &PaperPrintJob::winners, &PaperPrintJob::abcdConditions});
        d->ActiveAbcdConditionCount = byte(c.n);
        for (int i = 1; i <= c.n; ++i) {
            // Each active condition gets cells [0][0] and [1][1] set.
            d->AbcdConditionCells[0][0][std::size_t(i)] = 1;
            d->AbcdConditionCells[1][1][std::size_t(i)] = 1;
        }
        ASSERT_EQ(Print(page), PaperPrintResult::Printed);
        const PrintOp* heading = Find(page, "Ehdot, ABCD, " + std::to_string(c.n) + " st");
        ASSERT_NE(heading, nullptr) << c.n;
        if (c.beside) {
            EXPECT_EQ(heading->x, 1140) << c.n;
            EXPECT_EQ(heading->y, 299) << c.n;
        } else {
            EXPECT_EQ(heading->x, 0) << c.n;
            EXPECT_GT(heading->y, 16 * P) << c.n;
        }
        // Every hit count is unreachable by default: none prints.
        EXPECT_EQ(Find(page, "0"), nullptr);
        if (c.n > 2 && c.beside) {
            // The third table opens the next row at the left margin.
            const PrintOp* row = Find(page, "Ehdot, ABCD");
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->x, 0);
            // The "3" is centred in a 300 px wide span starting at 220: 220 + (300 - 20) / 2 =
            // 360.
            EXPECT_EQ(Find(page, "3")->x, 220 + (300 - 20) / 2);
        }
    }
}

TEST_F(PaperPrint, HorseConditionWithoutHorsesPrintsANarrowTable) {
    Only({&PaperPrintJob::horseConditions});
    d->HorseCondActiveCount = 1;
    d->HorseCondActive[4] = 1;
    // Only condition 4 is active, with no count unreachable and count 0 forbidden.
    for (int k = 0; k <= 7; ++k) d->HorseCountUnreachable[std::size_t(k)][4] = 0;
    d->HorseCountForbidden[0][4] = 1;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    const PrintOp* heading = Find(s, "Hevosen numero, 1 kpl aktiiv");
    ASSERT_NE(heading, nullptr);
    const int y = heading->y + RoundHalfEven(1.5 * P);
    // Table at c1 = L + b + w("  Lähtö 5  "); cells " " + gap, counts after.
    const int x = kChar + 11 * kChar;
    const int Wc = kChar + 2 * kChar;
    const int Wt = Wc + 3 * kChar;
    // The condition number "4" is centred over the table: 240 + (120 - 20) / 2 = 290.
    EXPECT_EQ(Find(s, "4")->x, x + (Wt - kChar) / 2);
    for (int k = 1; k <= 7; ++k) {
        // Searching past the "4" keeps the condition number itself from matching count 4.
        const PrintOp* op = Find(s, std::to_string(k), IndexOf(s, "4") + 1);
        ASSERT_NE(op, nullptr) << k;
        EXPECT_EQ(op->x, x + Wc + kChar);
        // Counts run from 7 at the top down to 1, one line apart, starting one line below the
        // table's first row.
        EXPECT_EQ(op->y, y + (8 - k) * P);
    }
    EXPECT_EQ(Find(s, "0"), nullptr);
}

TEST_F(PaperPrint, ScoringConditionLinesCountPrintedConditions) {
    Only({&PaperPrintJob::scoring});
    d->ScoringActiveCount = 2;
    d->ScoringCondActive[3] = 1;
    d->ScoringCondActive[17] = 1;
    d->ScoringSumActive[3] = 1;
    d->ScoringSumMin[3] = 10;
    // Condition 3 limits the row sum to 10-60; condition 17 limits the product of points between 5
    // and 2 * 10^6.
    d->ScoringSumMax[3] = 60;
    d->ScoringProductActive[17] = 1;
    d->ScoringProductMode[17] = 0;
    d->ScoringProductMinMantissa[17] = 5;
    d->ScoringProductMinZeros[17] = 0;
    d->ScoringProductMaxMantissa[17] = 2;
    d->ScoringProductMaxZeros[17] = 6;
    d->ScoringComment[17] = "suosikit";
    SetMark(*d, 2, 9, 2);
    d->ScoringPoints[2][9][3] = 45;
    d->ScoringPoints[2][10][3] = 33;  // not marked: not printed
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    EXPECT_NE(Find(s, "Pisteytysehdot, 2 kpl aktiiv"), nullptr);
    EXPECT_NE(Find(s, "Ehto n:o 1.   Rivin summa 10-60   . "), nullptr);
    // Conditions are numbered by print order, so conditions 3 and 17 print as 1 and 2.
    const PrintOp* second = Find(s, "Ehto n:o 2.   Pisteiden tulo: ei 5 - 2*10^6. suosikit");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->font.bold);
    const PrintOp* points = Find(s, "45");
    ASSERT_NE(points, nullptr);
    // Points columns are four characters wide from c1 = 240, so the value lands at 240 + 8 * 80 +
    // 20 = 900.
    const int c1 = kChar + 11 * kChar, wcol = 4 * kChar;
    EXPECT_EQ(points->x, c1 + 8 * wcol + kChar);
    EXPECT_EQ(Find(s, "33"), nullptr);
}

TEST_F(PaperPrint, OtherConditionsWithOnlyPairModes) {
    Only({&PaperPrintJob::other});
    d->PairModes[1] = 1;
    d->PairModes[3] = 2;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    const auto texts = s.Texts();
    std::vector<std::string> tail;
    // The first two texts are the header's title and count lines.
    for (std::size_t i = 2; i < texts.size(); ++i) tail.push_back(texts[i].text);
    EXPECT_EQ(tail, (std::vector<std::string>{"Muut ehdot", "Riveillä tarkalleen 1 pari.",
                                              "Rivit, joilla tarkalleen 3 pari on otettu pois."}));
    d->PairModes.fill(0);
    d->NumberCountForbidden[3][0] = 1;
    d->NumberCountForbidden[3][7] = 1;
    d->NumberGroupUsedCount = 1;
    d->NumberGroupMember[2][5] = d->NumberGroupMember[4][5] = 1;
    d->NumberGroupRequired[5] = 1;
    d->NumberGroupMin[5] = 1;
    d->NumberGroupMax[5] = 3;
    d->OddCountForbidden[0] = 1;
    // Clear empties the recording so the second print is searched on its own.
    s.Clear();
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    for (const char* t : {"N:o  kielletty", " 3", " 0 7", "N:o", "2  4    Aseta 1-3", "Kielletty määrä pariton/nro  0"})
        EXPECT_NE(Find(s, t), nullptr) << t;
}

TEST_F(PaperPrint, AbcdListWrapsAtTheEntriesALineHolds) {
    // " A  B  C  D       " is 360 px: five entries a line on 2100 px.
    Only({&PaperPrintJob::abcdList, &PaperPrintJob::winShare});
    // Six distribution entries are excluded, one more than a line holds.
    for (int k = 1; k <= 6; ++k) d->AbcdNejFlags[std::size_t(k)] = 1;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    std::string five;
    for (int i = 0; i < 5; ++i) five += " A  B  C  D       ";
    const PrintOp* header = Find(s, five);
    ASSERT_NE(header, nullptr);
    const PrintOp* last = Find(s, d->AbcdDistributionTexts[6]);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->x, kChar);
    EXPECT_EQ(last->y, header->y + 2 * P);
    // Entry 5 ends the first line at kChar + 4 * 360 = 1460; entry 6 wraps to the left, two lines
    // below the header.
    EXPECT_EQ(Find(s, d->AbcdDistributionTexts[5])->x, kChar + 4 * 360);
    // The next block starts two lines below the last entry, and one more.
    EXPECT_EQ(Find(s, "Järjestelmän voitto-osuus %")->y, last->y + 3 * P - RoundHalfEven(0.3 * P));
}

TEST_F(PaperPrint, AbcdListWithoutExclusionsEndsThreeLinesBelowItsHeader) {
    Only({&PaperPrintJob::abcdList, &PaperPrintJob::winShare});
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    const PrintOp* header = Find(s, " A  B  C  D       ");
    ASSERT_NE(header, nullptr);
    // 4 * 46 - 14 = 170 px below the header when nothing is excluded.
    EXPECT_EQ(Find(s, "Järjestelmän voitto-osuus %")->y, header->y + 4 * P - RoundHalfEven(0.3 * P));
}

TEST_F(PaperPrint, WinShareShowsTheComputedSystemFirstAndNoZeros) {
    Only({&PaperPrintJob::winShare});
    d->SystemExists = 1;
    d->ReducedSystemExists = 1;
    d->SystemPercent[1][3] = 100;
    d->SystemPercent[1][4] = 0;
    d->BuiltRowPercent[1][3] = 55;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    const PrintOp* hundred = Find(s, "100");
    ASSERT_NE(hundred, nullptr);
    // 13 * 20 + 2 * 5 * 20 + 20 = 480 px.
    EXPECT_EQ(hundred->x, 13 * kChar + 2 * 5 * kChar + kChar);
    EXPECT_EQ(Find(s, "55"), nullptr);
    // Heads 1..16 and the labels only, besides the value.
    EXPECT_EQ(s.Texts().size(), 4u + 1u + 7u + 16u + 1u);
}

TEST(PaperReserveText, EachModeChoosesFromTheCouponsOwnHorses) {
    auto d = std::make_unique<SystemData>();
    SetGlobalDefaults(*d);
    auto mask = [](std::initializer_list<int> horses) {
        int m = 0;
        // Bit h - 1 stands for horse h, so mask({1, 3}) is 0b101.
        for (int h : horses) m |= 1 << (h - 1);
        return m;
    };
    const int all = 0xFFFF;
    struct Case { int mode; int mask; const char* text; } cases[] = {
        {1, mask({1}), ""},
        {2, mask({1, 3}), "2, 4"},
        {2, all & ~mask({9}), "9, 16"},
        {2, all, "15, 16"},
        {3, mask({1}), "1 2"},
        {4, mask({2, 5}), "6, 7"},
        {4, mask({15}), "16, 15"},
        {4, mask({16}), "15, 16"},
        {4, 0, "1, 2"},
    };
    // The same data serves every case; only ReserveMode and the coupon mask change between them.
    for (const auto& c : cases) {
        d->ReserveMode = byte(c.mode);
        EXPECT_EQ(PaperReserveText(*d, 1, c.mask), c.text) << c.mode << " " << c.mask;
    }
}

TEST_F(PaperPrint, CouponShowsHorsesReservesAndRowCount) {
    Only({&PaperPrintJob::coupons});
    // Horse counts per leg 2, 1, 1, 3, 1, 1, 2 multiply to 12 rows.
    OneCoupon({0b11, 1, 1, 0b111, 1, 1, 0b1010});
    d->ReserveMode = 3;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    EXPECT_NE(Find(s, "2x1x1x3x1x1x2 = 12 r"), nullptr);
    EXPECT_NE(Find(s, " 2 4"), nullptr);
    const PrintOp* varah = Find(s, "Varah.");
    ASSERT_NE(varah, nullptr);
    EXPECT_LT(varah->font.size, job.font.size);
    EXPECT_EQ(Find(s, "2x1x1x3x1x1x2 = 12 r")->font, job.font);

    // With mode 1 neither the reserve label nor any reserve horses print.
    d->ReserveMode = 1;
    s.Clear();
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    EXPECT_EQ(Find(s, "Varah."), nullptr);
    EXPECT_EQ(Find(s, "1 2"), nullptr);
}

TEST_F(PaperPrint, CouponsFillALineThenStartTheNext) {
    Only({&PaperPrintJob::coupons});
    d->SystemExists = 1;
    d->CouponCount = 9;
    d->ReserveMode = 3;
    for (int c = 1; c <= 9; ++c)
        for (int l = 1; l <= 7; ++l) d->RowTable[l][c] = 1;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    // blockW = w("Lähtö 1: ") + w("x5x5x2x2=444 r") + w(" 12 13 ") = 600 px;
    // 2100 / (600 + 40) = 3 rest 180: three a line, 150 px apart.
    const PrintOp* k1 = Find(s, "Kup. 1");
    const PrintOp* k3 = Find(s, "Kup. 3");
    const PrintOp* k4 = Find(s, "Kup. 4");
    ASSERT_TRUE(k1 && k3 && k4);
    EXPECT_EQ(k3->y, k1->y);
    // The third coupon of a full line sits right at the page edge, 2100 - 600 = 1500 px.
    EXPECT_EQ(k3->x, 2100 - 600);  // a full line spreads over the width
    EXPECT_EQ(k4->x, 0);
    // Round(9.6 * 46) + Round(1.7 * 46) = 442 + 78 = 520 px below the first line.
    EXPECT_EQ(k4->y, k1->y + RoundHalfEven(9.6 * P) + RoundHalfEven(1.7 * P));
}

TEST_F(PaperPrint, ARangeReachingPastTheCouponsPrintsOnlyRealCoupons) {
    Only({&PaperPrintJob::coupons});
    OneCoupon({1, 1, 1, 1, 1, 1, 1});
    job.couponRange = true;
    job.firstCoupon = 1;
    job.lastCoupon = 4;
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    EXPECT_NE(Find(s, "Kup. 1"), nullptr);
    // The range asks for four coupons but only coupon 1 exists.
    EXPECT_EQ(Find(s, "Kup. 2"), nullptr);
}

TEST_F(PaperPrint, OwnTextRunsOverAsManyPagesAsItNeeds) {
    Only({&PaperPrintJob::ownText});
    // A 10-point note font steps Round(39.37) = 39 px a line: 76 lines a
    // page; below the header they start on a new page.
    for (int i = 1; i <= 200; ++i) job.noteLines.push_back("rivi " + std::to_string(i));
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    // 200 lines at 76 a page need three pages after the header's page.
    EXPECT_EQ(s.Pages(), 4);
    EXPECT_EQ(Find(s, "rivi 1")->page, 2);
    EXPECT_EQ(Find(s, "rivi 1")->y, 0);
    EXPECT_EQ(Find(s, "rivi 77")->page, 3);
    EXPECT_EQ(Find(s, "rivi 76")->y, 75 * 39);
    EXPECT_EQ(Find(s, "rivi 200")->page, 4);
}

TEST_F(PaperPrint, AShortOwnTextStaysBelowTheHeader) {
    Only({&PaperPrintJob::ownText});
    job.noteLines = {"yksi", "kaksi"};
    ASSERT_EQ(Print(), PaperPrintResult::Printed);
    EXPECT_EQ(s.Pages(), 1);
    // Round(5.5 * 46) + 46 = 253 + 46 = 299 px.
    const int top = RoundHalfEven(5.5 * P) + P;
    EXPECT_EQ(Find(s, "yksi")->y, top);
    EXPECT_EQ(Find(s, "kaksi")->y, top + 39);
}
