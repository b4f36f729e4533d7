/*
 * Tests for the operator page readers ImportLinePage and ImportTabPage, plus the start-list roads
 * through the Toto paste and the export. Each case feeds a copied page into a fresh SystemData and
 * checks the tables it fills. A refused read is checked to leave the tables as they were, compared
 * through the SystemTables base. The line and tab layouts differ in trailing tabs, odds cut-outs,
 * reload flags and captions, and the cases pin each of those down. The road tests seed every field
 * of one earlier horse, then check what a new list clears and what it keeps.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/SystemData.h"
#include "startlists/ExportFetch.h"
#include "startlists/OperatorPage.h"
#include "startlists/PastedToto.h"
#include "StartlistImportFixtures.h"
#include "test_locale.h"

using namespace trabol;

namespace {

// Each case builds its own default SystemData on the heap, so nothing one import writes is seen by
// the next case.
std::unique_ptr<SystemData> Fresh() {
    return std::make_unique<SystemData>();
}

// A one-leg page of the line layout: `rows` follow the heading lines of
// leg 1, legs 2..7 are empty.
std::string OneLegLinePage(const std::string& rows) {
    // The page starts with "x " so the marker is not at the very start; a text that begins with
    // the marker is refused (see the refusal cases). The date, track and race lines follow, then
    // the "Häst" heading and then `rows`.
    std::string t = "x V75-1\nV75-1\n1 jan 2025 10:00:00\nÅby\nLopp 1\nHäst\n" + rows;
    // Each of legs 2..7 gets its marker line and nothing else, so those legs hold no horse rows.
    for (int leg = 2; leg <= 7; ++leg) t += "V75-" + std::to_string(leg) + "\n";
    // The closing "Omsättning" has nothing after it, so a page built here reads an empty
    // TurnoverText.
    return t + "Omsättning";
}

}  // namespace

TEST(OperatorLinePage, ReadsEveryLegOfACopiedPage) {
    auto d = Fresh();
    ImportReport r = ImportLinePage(*d, test::LinePageV75(), PageGame::V75);
    ASSERT_FALSE(r.refused);
    EXPECT_TRUE(r.messages.empty());
    // The game is kept twice: StartListGame as shown, GameCode in lower case.
    EXPECT_EQ(d->StartListGame, "V75");
    EXPECT_EQ(d->GameCode, "v75");
    EXPECT_EQ(d->RaceDateDayMonth, "14.12");
    EXPECT_EQ(d->StartListFetchedAt, "16:20:00");
    EXPECT_EQ(d->StartListTrack, "Solvalla");
    EXPECT_EQ(d->TrackName, "Solvalla");
    EXPECT_EQ(d->LegHeadings[1], "Lopp 4 Bro");
    EXPECT_EQ(d->RaceInfoLines[1][1], "Lopp 4 Bro");
    // The turnover text keeps its trailing blank, and the captions show it as is.
    EXPECT_EQ(d->TurnoverText, "V75 41 234 567 kr ");

    EXPECT_EQ(d->HorseLabels[1][1], "1 Ultion Face");
    // In the line layout the driver name keeps the tab that ends its field.
    EXPECT_EQ(d->DriverNames[1][1], "Örjan Kihlström\t");
    EXPECT_EQ(d->PercentTexts[1][1], "23");
    EXPECT_EQ(d->LegPercentages[1][1], 23);
    // The odds text is the six characters starting three before the comma: for "%\t4,35" the comma
    // is at index 3, so the "%" and the tab come along.
    EXPECT_EQ(d->OddsTexts[1][1], "%\t4,35");
    EXPECT_EQ(d->OddsTextCopies[1][1], "%\t4,35");
    EXPECT_EQ(d->HorsePresent[1][1], 1);
    EXPECT_EQ(d->HorseScratched[1][1], 0);
    // A start number of two digits goes; the label carries the running number.
    EXPECT_EQ(d->HorseLabels[1][2], "2 Brave Heart");
    // The same cut on a two-digit odds starts after the "%": "\t12,80" is six characters with its
    // comma again at index 3.
    EXPECT_EQ(d->OddsTexts[1][2], "\t12,80");
    // The "lägg" line before a name line is passed over.
    EXPECT_EQ(d->HorseLabels[1][3], "3 Gone Fishing");
    EXPECT_EQ(d->HorseScratched[1][3], 1);
    // Leg 1 of the page has three horses, so slot 4 stays absent.
    EXPECT_EQ(d->HorsePresent[1][4], 0);

    // Every other leg of the page has horse "Horse <leg>A" first, 60 percent on its second horse
    // and no third horse.
    for (int leg = 2; leg <= 7; ++leg) {
        EXPECT_EQ(d->HorseLabels[leg][1], std::to_string(1) + " Horse " + std::to_string(leg) + "A");
        EXPECT_EQ(d->LegPercentages[leg][2], 60);
        EXPECT_EQ(d->HorsePresent[leg][3], 0);
        EXPECT_EQ(d->LegHeadings[leg], "Lopp " + std::to_string(leg) + " Kla");
    }
    // A successful line import raises all four existence flags and asks the board to reload.
    EXPECT_EQ(d->StartListsExist, 1);
    EXPECT_EQ(d->PercentagesExist, 1);
    EXPECT_EQ(d->AllLegsHavePercentages, 1);
    EXPECT_EQ(d->StartListEverImported, 1);
    EXPECT_EQ(d->BoardReloadPending, 1);
    // OwnOrderMode stays 0 here, while the tab layout sets it to 1.
    EXPECT_EQ(d->OwnOrderMode, 0);
}

TEST(OperatorLinePage, DecimalPercentIsRoundedToAWholePercent) {
    auto d = Fresh();
    ImportLinePage(*d, test::LinePageV75(), PageGame::V75);
    // "7,5%": half to the even neighbour.
    EXPECT_EQ(d->PercentTexts[1][2], "8");
    EXPECT_EQ(d->LegPercentages[1][2], 8);
    // The driver is unchanged, so rounding did not shift how the rest of the row is cut.
    EXPECT_EQ(d->DriverNames[1][2], "Björn Goop\t");
}

// A page reads as it shows, on every desktop: the C library's locale has no
// say in "7,5" or "6,49".
TEST(OperatorLinePage, DecimalPercentagesReadTheSameOnEveryDesktop) {
    // Each case holds the text put on the page, the percent text expected and the whole percent
    // expected. 70,5 goes down to the even 70, and 6,49 is below the half, so it goes down to 6.
    const struct {
        const char* shown;
        const char* text;
        int value;
    } cases[] = {{"7,5", "8", 8}, {"6,49", "6", 6}, {"70,5", "70", 70}, {"7.5", "8", 8}};
    for (const auto& desktop : test::kDesktops) {
        test::CLocale locale(desktop.locale);
        // A locale the machine lacks fails here, so the case cannot pass without having switched
        // locale.
        ASSERT_TRUE(locale.took()) << desktop.locale;
        for (const auto& c : cases) {
            auto d = Fresh();
            std::string page = test::LinePageV75();
            // Five characters replace "\t7,5%", the percentage field of leg 1's second horse.
            page.replace(page.find("\t7,5%"), 5, std::string("\t") + c.shown + "%");
            ASSERT_FALSE(ImportLinePage(*d, page, PageGame::V75).refused) << c.shown;
            EXPECT_EQ(d->PercentTexts[1][2], c.text) << desktop.locale << " " << c.shown;
            EXPECT_EQ(d->LegPercentages[1][2], c.value) << desktop.locale << " " << c.shown;
            EXPECT_EQ(d->DriverNames[1][2], "Björn Goop\t") << desktop.locale << " " << c.shown;
        }
    }
}

TEST(OperatorLinePage, RefusalLeavesTheTablesAsTheyWere) {
    auto d = Fresh();
    ImportLinePage(*d, test::LinePageV75(), PageGame::V75);
    // The label from the earlier import is kept to prove each refusal leaves it alone.
    const std::string before = d->HorseLabels[1][1];
    struct Case {
        std::string text;
        PageGame game;
        const char* message;
    } cases[] = {
        {"", PageGame::V75, "Tämä on V75 peliä varten. Noudata ohjeita 1-5."},
        // A text that begins with the marker does not count as holding it.
        {"V75-1 and again V75-1", PageGame::V75, "Tämä on V75 peliä varten. Noudata ohjeita 1-5."},
        {test::LinePageV75(), PageGame::GS75, "Tämä on GS75 peliä varten. Noudata ohjeita 1-5."},
    };
    for (const Case& c : cases) {
        ImportReport r = ImportLinePage(*d, c.text, c.game);
        EXPECT_TRUE(r.refused);
        EXPECT_EQ(r.refusal, c.message);
        // After every refusal the first import's label, game code and existence flag are still
        // there.
        EXPECT_EQ(d->HorseLabels[1][1], before);
        EXPECT_EQ(d->GameCode, "v75");
        EXPECT_EQ(d->StartListsExist, 1);
    }
}

TEST(OperatorLinePage, HorseRowsEdgeCases) {
    struct Case {
        const char* rows;
        const char* label;
        int present;
        int scratched;
        const char* percent;
        const char* odds;
    } cases[] = {
        // A third leading digit stays in the name.
        {"123Abc\n\tDrv\t5%\t3,10\n", "1 3Abc", 1, 0, "5", "%\t3,10"},
        // A name line of two digits only: the horse counts as absent.
        {"12\n\tDrv\t5%\t3,10\n", "1 ", 0, 0, "5", "%\t3,10"},
        // "EJ" at the third character of the data line is no scratching ...
        {"A\n\tabEJ x EJ\t5%\t3,10\n", "1 A", 1, 0, "5", "%\t3,10"},
        // ... at its fourth it is.
        {"A\n\tabcEJ\t5%\t3,10\n", "1 A", 1, 1, "5", "%\t3,10"},
        // No comma after the percentage: six characters from before the "%".
        {"A\n\tDrv\t5%\tstruken\n", "1 A", 1, 0, "5", "5%\tstr"},
    };
    // Each row set goes into a fresh SystemData as leg 1 of the one-leg page.
    for (const Case& c : cases) {
        auto d = Fresh();
        ImportReport r = ImportLinePage(*d, OneLegLinePage(c.rows), PageGame::V75);
        ASSERT_FALSE(r.refused) << c.rows;
        EXPECT_EQ(d->HorseLabels[1][1], c.label) << c.rows;
        EXPECT_EQ(d->HorsePresent[1][1], c.present) << c.rows;
        EXPECT_EQ(d->HorseScratched[1][1], c.scratched) << c.rows;
        EXPECT_EQ(d->PercentTexts[1][1], c.percent) << c.rows;
        EXPECT_EQ(d->OddsTexts[1][1], c.odds) << c.rows;
        // None of these odd rows adds a message; they are read, not reported.
        EXPECT_TRUE(r.messages.empty()) << c.rows;
    }
}

TEST(OperatorLinePage, UnreadableRowsRefuseOnceAndChangeNothing) {
    auto d = Fresh();
    ImportLinePage(*d, test::LinePageV75(), PageGame::V75);
    // A full copy of the data before the reads, compared after each refused one.
    const auto before = std::make_unique<SystemData>(*d);
    std::string everyRowBroken;
    // Sixteen rows, each with no digit before its "%", so every row of the leg is unreadable.
    for (int i = 0; i < 16; ++i) everyRowBroken += "H\n\tD\tx%\t2,00\n";
    for (const std::string& rows : {
             // No digit before the "%".
             std::string("A\n\tDrv\tx%\t3,10\n"),
             // No "%" at all in the second horse's data line.
             std::string("A\n\tDrv\t5%\t3,10\nB\n\tnothing here\n"),
             everyRowBroken,
         }) {
        ImportReport r = ImportLinePage(*d, OneLegLinePage(rows), PageGame::V75);
        EXPECT_TRUE(r.refused) << rows;
        // A single refusal text and no messages, however many rows are broken.
        EXPECT_EQ(r.refusal, "Något blev fel. Avbryt!");
        EXPECT_TRUE(r.messages.empty()) << rows;
        // Only the SystemTables part of the two SystemData objects is compared.
        EXPECT_TRUE(static_cast<const SystemTables&>(*d) == static_cast<const SystemTables&>(*before)) << rows;
    }
}

TEST(OperatorPages, ANewListClearsStartNumber16OfTheLastOne) {
    for (const bool tabs : {false, true}) {
        auto d = Fresh();
        // Slot 16 of each leg is filled from a supposed earlier list before either layout is read.
        test::SeedStartNumber16(*d);
        const ImportReport r = tabs ? ImportTabPage(*d, test::TabPage("V75", " ↑"), PageGame::V75)
                                    : ImportLinePage(*d, test::LinePageV75(), PageGame::V75);
        ASSERT_FALSE(r.refused);
        for (int leg = 1; leg <= 7; ++leg)
            EXPECT_TRUE(test::StartNumber16Cleared(*d, leg)) << (tabs ? "tabs" : "lines");
    }
    // A sixteenth horse on the page is still read.
    std::string rows;
    // Sixteen readable rows fill every slot of leg 1.
    for (int i = 0; i < 16; ++i) rows += "H\n\tD\t3%\t2,00\n";
    auto d = Fresh();
    ASSERT_FALSE(ImportLinePage(*d, OneLegLinePage(rows), PageGame::V75).refused);
    // The sixteenth row gets running number 16 in its label.
    EXPECT_EQ(d->HorseLabels[1][16], "16 H");
    EXPECT_EQ(d->LegPercentages[1][16], 3);
}

TEST(OperatorPages, APageWithoutAnyHorseIsRefusedWithNothingChanged) {
    auto d = Fresh();
    ImportLinePage(*d, test::LinePageV75(), PageGame::V75);
    const auto before = std::make_unique<SystemData>(*d);
    struct Case {
        bool tabs;
        std::string text;
        const char* refusal;
    } cases[] = {
        // Every marker, no horse row.
        {false, OneLegLinePage(""), "Tämä on V75 peliä varten. Noudata ohjeita 1-5."},
        {true, "x\nV75-1\nV75-1\n1 DEC 2024\nÅBY\nLOPP\nV75-2\nV75-3\nV75-4\nV75-5\nV75-6\nV75-7\nOMSÄTTNING\n",
         "Den här delen är för V75. Följ ordningen 1-4."},
    };
    for (const Case& c : cases) {
        const ImportReport r =
            c.tabs ? ImportTabPage(*d, c.text, PageGame::V75) : ImportLinePage(*d, c.text, PageGame::V75);
        EXPECT_TRUE(r.refused);
        EXPECT_EQ(r.refusal, c.refusal);
        // Both layouts leave the tables equal to the copy taken after the first import.
        EXPECT_TRUE(static_cast<const SystemTables&>(*d) == static_cast<const SystemTables&>(*before)) << c.refusal;
    }
}

TEST(OperatorLinePage, DateLineWithoutMonthAndMissingTurnover) {
    auto d = Fresh();
    std::string t = OneLegLinePage("A\n\tDrv\t5%\t3,10\n");
    // "jan" becomes "xxx", so the date line holds no month the reader knows.
    t.replace(t.find("1 jan"), 5, "1 xxx");
    ImportLinePage(*d, t, PageGame::V75);
    EXPECT_EQ(d->RaceDateDayMonth, "");  // no month: no day the tote could read
    EXPECT_EQ(d->TurnoverText, "");
}

TEST(OperatorLinePage, GarbageNeverReadsPastTheTables) {
    // Thirty horses in one leg: the tables hold sixteen.
    std::string rows;
    // Thirty rows against tables of sixteen slots per leg.
    for (int i = 0; i < 30; ++i) rows += "H\n\tD\t3%\t2,00\n";
    auto d = Fresh();
    ImportLinePage(*d, OneLegLinePage(rows), PageGame::V75);
    // The sixteenth row still lands in slot 16; the rows after it are not written anywhere.
    EXPECT_EQ(d->HorseLabels[1][16], "16 H");
    // Markers without anything after them, odd characters, stray bytes.
    for (const char* t : {"xV75-1", "xV75-1V75-1V75-2V75-2%%%%", "x V75-1\n\n\n\n%\n%\n%\n\xff\xfe%\n",
                          "x V75-1\nV75-1\n\n\n\n%"}) {
        auto e = Fresh();
        // Only a read that returns is asked for; the reports of these texts are not checked.
        ImportLinePage(*e, t, PageGame::V75);
    }
}

TEST(OperatorLinePage, Captions) {
    auto d = Fresh();
    ImportLinePage(*d, test::LinePageV75(), PageGame::V75);
    // The captions take the date from StartListDate, which is set here by hand.
    d->StartListDate = "2024-12-14";
    // The second argument ends the main caption.
    ImportCaptions c = LinePageCaptions(*d, "example.org");
    // The board caption is the heading, track, date and TurnoverText with its trailing blank.
    EXPECT_EQ(c.board, "Lähtölistat ja pelijakauma   Solvalla 2024-12-14  V75 41 234 567 kr ");
    EXPECT_EQ(c.graph, "Trabol T7 v. 10.14          V75 Solvalla 2024-12-14  V75 41 234 567 kr ");
    EXPECT_EQ(c.main, "Trabol T7 v. 10.14          V75 Solvalla 2024-12-14          example.org");
}

TEST(OperatorTabPage, ReadsEveryLegOfACopiedPage) {
    auto d = Fresh();
    ImportReport r = ImportTabPage(*d, test::TabPage("V75", " ↑"), PageGame::V75);
    ASSERT_FALSE(r.refused);
    EXPECT_TRUE(r.messages.empty());
    // The tab layout sets the full date, and the day-month form "07.12" is cut from "2024-12-07".
    EXPECT_EQ(d->StartListDate, "2024-12-07");
    EXPECT_EQ(d->RaceDateDayMonth, "07.12");
    EXPECT_EQ(d->StartListTrack, "SOLVALLA");
    EXPECT_EQ(d->TrackName, "SOLVALLA");
    EXPECT_EQ(d->LegHeadings[1], "LOPP 1 BRONSDIVISIONEN");
    // The info line holds the heading's first ten characters, "LOPP 1 BRO", while LegHeadings
    // keeps the whole heading.
    EXPECT_EQ(d->RaceInfoLines[1][1], "LOPP 1 BRO");
    EXPECT_EQ(d->LegHeadings[7], "LOPP 7 BRONSDIVISIONEN");

    EXPECT_EQ(d->HorseLabels[1][1], "1 Ultion Face");
    // With the " ↑" suffix the V75 driver name has no trailing tab, unlike the line layout.
    EXPECT_EQ(d->DriverNames[1][1], "Örjan Kihlström");
    EXPECT_EQ(d->PercentTexts[1][1], "23");
    EXPECT_EQ(d->LegPercentages[1][1], 23);
    EXPECT_EQ(d->OddsTexts[1][1], "4,35");   // more than two decimals keep two
    EXPECT_EQ(d->OddsTexts[1][2], "4,5\t");  // one decimal keeps the tab
    EXPECT_EQ(d->OddsTexts[1][3], "EJ");     // no comma: the first two characters
    EXPECT_EQ(d->HorseScratched[1][3], 1);
    EXPECT_EQ(d->HorseScratched[1][1], 0);
    EXPECT_EQ(d->OddsTextCopies[1][2], "4,5\t");
    for (int leg = 2; leg <= 7; ++leg) {
        EXPECT_EQ(d->HorseLabels[leg][2], "2 Horse " + std::to_string(leg) + "B");
        EXPECT_EQ(d->LegPercentages[leg][2], 60);
        EXPECT_EQ(d->HorsePresent[leg][2], 1);
        EXPECT_EQ(d->HorsePresent[leg][3], 0);
    }
    EXPECT_EQ(d->StartListsExist, 1);
    // The tab layout raises the browser board's reload flag instead of BoardReloadPending, and
    // sets OwnOrderMode to 1.
    EXPECT_EQ(d->BrowserBoardReloadPending, 1);
    EXPECT_EQ(d->BoardReloadPending, 0);
    EXPECT_EQ(d->OwnOrderMode, 1);

    // An empty second argument leaves the main caption ending in blanks.
    ImportCaptions c = TabPageCaptions(*d, "");
    EXPECT_EQ(c.main, "Trabol för V75 v. 10.14          V75 SOLVALLA 2024-12-07          ");
    // The board caption ends with the turnover in capitals, with no game prefix.
    EXPECT_EQ(c.board, "Startlistor, streck och odds för V75 SOLVALLA 2024-12-07       41 234 567 KR");
    EXPECT_EQ(c.graph, "Trabol T7 v. 10.14          V75 SOLVALLA 2024-12-07  41 234 567 KR");
}

TEST(OperatorTabPage, GS75DriverKeepsItsTab) {
    auto d = Fresh();
    // The GS75 page is built with an empty suffix after the driver, and its driver name keeps the
    // tab.
    ImportReport r = ImportTabPage(*d, test::TabPage("GS75", ""), PageGame::GS75);
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(d->GameCode, "gs75");
    EXPECT_EQ(d->DriverNames[1][1], "Örjan Kihlström\t");
    EXPECT_EQ(d->LegPercentages[2][1], 40);
}

TEST(OperatorTabPage, DecimalPercentagesAreRoundedAsTheLineLayoutRoundsThem) {
    struct Case {
        const char* row;    // the percentage field it replaces
        const char* shown;  // as the page shows it
        const char* text;
        int value;
    } cases[] = {
        {"\t23%", "23,1", "23", 23},   // the first row of leg 1
        {"\t40%", "7,5", "8", 8},      // halves to the even neighbour
        {"\t40%", "70,5", "70", 70},
        {"\t40%", "7.5", "8", 8},
        {"\t40%", " 6,49 ", "6", 6},
        {"\t40%", "2147483647,49", "2147483647", 2147483647},  // the largest whole percent kept
    };
    for (const Case& c : cases) {
        auto d = Fresh();
        std::string t = test::TabPage("V75", " ↑");
        // Only the first match is replaced: "\t23%" is leg 1's first row and "\t40%" is leg 2's
        // first row.
        t.replace(t.find(c.row), std::string(c.row).size(), std::string("\t") + c.shown + "%");
        const ImportReport r = ImportTabPage(*d, t, PageGame::V75);
        ASSERT_FALSE(r.refused) << c.shown;
        EXPECT_TRUE(r.messages.empty()) << c.shown;
        const int leg = std::string(c.row) == "\t23%" ? 1 : 2;
        EXPECT_EQ(d->PercentTexts[leg][1], c.text) << c.shown;
        EXPECT_EQ(d->LegPercentages[leg][1], c.value) << c.shown;
        EXPECT_EQ(d->HorsePresent[leg][1], 1) << c.shown;
        // The rows after it are read as ever.
        EXPECT_EQ(d->OddsTexts[2][1], "2,10") << c.shown;
        EXPECT_EQ(d->LegPercentages[7][2], 60) << c.shown;
        EXPECT_EQ(d->HorsePresent[7][2], 1) << c.shown;
    }
}

TEST(OperatorTabPage, BadInputChangesNothing) {
    auto d = Fresh();
    ImportTabPage(*d, test::TabPage("V75", " ↑"), PageGame::V75);
    const auto before = std::make_unique<SystemData>(*d);
    std::string bad = test::TabPage("V75", " ↑");
    // A blank inside the number makes the field unreadable as a whole number.
    bad.replace(bad.find("\t40%"), 4, "\t4 0%");
    // Decimals that are no number, in a later leg: nothing read before stays.
    std::string badDecimal = test::TabPage("V75", " ↑");
    // The search starts after "V75-5\n", so the bad field sits in a late leg after the earlier
    // legs have been read; the refusal must still undo them.
    badDecimal.replace(badDecimal.find("\t60%", badDecimal.find("V75-5\n")), 4, "\t7,5,1%");
    std::string oneSidedDecimal = test::TabPage("V75", " ↑");
    oneSidedDecimal.replace(oneSidedDecimal.find("\t60%", oneSidedDecimal.find("V75-5\n")), 4, "\t,5%");
    // Decimals whose whole percent no number of the tables holds.
    auto withPercent = [](const std::string& percent) {
        std::string page = test::TabPage("V75", " ↑");
        page.replace(page.find("\t60%", page.find("V75-5\n")), 4, "\t" + percent + "%");
        return page;
    };
    struct Case {
        std::string text;
        PageGame game;
        std::string refusal;
    } cases[] = {
        {"", PageGame::V75, "Den här delen är för V75. Följ ordningen 1-4."},
        {"V75-1\nV75-1", PageGame::V75, "Den här delen är för V75. Följ ordningen 1-4."},
        {test::TabPage("V75", ""), PageGame::GS75, "Den här delen är för GS75. Följ ordningen 1-4."},
        {bad, PageGame::V75, "'4 0' is not a valid integer value"},
        {badDecimal, PageGame::V75, "'7,5,1' is not a valid integer value"},
        {oneSidedDecimal, PageGame::V75, "',5' is not a valid integer value"},
        {withPercent("40000000000000000000000000000000000,23"), PageGame::V75,
         "'40000000000000000000000000000000000,23' is not a valid integer value"},
        {withPercent("2147483647,5"), PageGame::V75, "'2147483647,5' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        ImportReport r = ImportTabPage(*d, c.text, c.game);
        EXPECT_TRUE(r.refused);
        EXPECT_EQ(r.refusal, c.refusal);
        // Every refusal leaves the tables as they were after the first good import.
        EXPECT_TRUE(static_cast<const SystemTables&>(*d) == static_cast<const SystemTables&>(*before));
    }
}

TEST(OperatorTabPage, ARefusalQuotesAtMostFortyCharactersOfTheField) {
    auto d = Fresh();
    std::string page = test::TabPage("V75", " ↑");
    // More than a quarter million '4' characters, then "ä0", make one unreadable field.
    page.replace(page.find("\t40%"), 4, "\t" + std::string(256 * 1024, '4') + "ä0%");
    ImportReport r = ImportTabPage(*d, page, PageGame::V75);
    EXPECT_TRUE(r.refused);
    // The message quotes only the field's first forty characters.
    EXPECT_EQ(r.refusal, "'" + std::string(40, '4') + "' is not a valid integer value");
    // A field of many-byte letters is cut by letters, not bytes.
    page = test::TabPage("V75", " ↑");
    std::string letters;
    for (int i = 0; i < 50; ++i) letters += "ä";
    page.replace(page.find("\t40%"), 4, "\t" + letters + "%");
    r = ImportTabPage(*d, page, PageGame::V75);
    // Each "ä" is two bytes in UTF-8, so forty letters are 80 bytes, and no letter is split.
    EXPECT_EQ(r.refusal, "'" + letters.substr(0, 80) + "' is not a valid integer value");
}

TEST(OperatorTabPage, RowsAndSectionsEdgeCases) {
    auto d = Fresh();
    std::string t = test::TabPage("V75", " ↑");
    // A row without "%" takes no running number.
    const std::string row = "1Horse 2A\tDriver 2A ↑\t40%";
    // With its "%" gone this row is skipped, so leg 2's next row takes running number 1 and reads
    // "1 Horse 2B".
    t.replace(t.find(row), row.size(), "1Horse 2A\tDriver 2A ↑\t40 ");
    // Leg 4's end marker missing: the leg gets no rows.
    t.replace(t.find("V75-5\nx"), 5, "W75-5");
    ImportTabPage(*d, t, PageGame::V75);
    EXPECT_EQ(d->HorseLabels[2][1], "1 Horse 2B");
    EXPECT_EQ(d->HorsePresent[4][1], 0);
    EXPECT_EQ(d->HorseLabels[4][1], "");
}

namespace {

// Every field an import writes, set for one horse of an earlier list.
void SeedEarlierHorse(SystemTables& d, int leg, int h) {
    // Each field gets a value that is not empty or zero, so any field left uncleared shows.
    d.HorseLabels[leg][h] = "5 Old Horse";
    d.DriverNames[leg][h] = "Old Driver";
    d.HorseExtraTexts[leg][h] = "a.125";
    d.PercentTexts[leg][h] = "31";
    d.OddsTexts[leg][h] = "10,5";
    d.OddsTextCopies[leg][h] = "10,5";
    d.HorsePresent[leg][h] = 1;
    d.HorseScratched[leg][h] = 1;
    d.LegPercentages[leg][h] = 31;
    d.HorseOdds[leg][h] = 105;
}

}  // namespace

TEST(StartListRoads, ANewListLeavesNothingOfAnEarlierHorse) {
    struct Road {
        const char* name;
        // The slot is one the new list does not fill: horse 5 of leg 2 for the pages, slot 16 for
        // the Toto paste.
        int leg, horse;  // a horse the new list does not name
        std::function<ImportReport(SystemData&)> import;
        const char* oddsText;
    } roads[] = {
        {"lines", 2, 5, [](SystemData& d) { return ImportLinePage(d, test::LinePageV75(), PageGame::V75); }, "0"},
        {"tabs", 2, 5, [](SystemData& d) { return ImportTabPage(d, test::TabPage("V75", " ↑"), PageGame::V75); }, ""},
        {"Toto 75 page", 2, 16,
         [](SystemData& d) { return PasteTotoStartListText(d, test::StartListPage(1, 2, 3, 3), 12); }, ""},
    };
    for (const Road& road : roads) {
        auto d = Fresh();
        SeedEarlierHorse(*d, road.leg, road.horse);
        // The import must succeed, or the clearing checks below would prove nothing.
        ASSERT_FALSE(road.import(*d).refused) << road.name;
        const int leg = road.leg, h = road.horse;
        EXPECT_EQ(d->HorseLabels[leg][h], "") << road.name;
        EXPECT_EQ(d->DriverNames[leg][h], "") << road.name;
        EXPECT_EQ(d->HorseExtraTexts[leg][h], "") << road.name;
        EXPECT_EQ(d->PercentTexts[leg][h], "") << road.name;
        EXPECT_EQ(d->OddsTexts[leg][h], road.oddsText) << road.name;
        EXPECT_EQ(d->HorsePresent[leg][h], 0) << road.name;
        EXPECT_EQ(d->HorseScratched[leg][h], 0) << road.name;
        EXPECT_EQ(d->LegPercentages[leg][h], 0) << road.name;
        EXPECT_EQ(d->HorseOdds[leg][h], 0) << road.name;
    }
}

// The export clears a horse it does not name but for its odds, which stay
// until an export names them, and the odds copies and extra texts of the
// other roads.
TEST(StartListRoads, TheExportKeepsTheOddsOfAHorseItDoesNotName) {
    auto d = Fresh();
    d->GameCode = "v75";
    SeedEarlierHorse(*d, 3, 6);
    // SystemPercent is seeded too, since the export also clears it.
    d->SystemPercent[3][6] = 40;
    // The fields "3;5;105" name leg 3, horse 5 and odds 105 (see the next test), so horse 6 of leg
    // 3 is not named.
    const std::string line = "2024-12-14;V75;Solvalla;S;13.12 18:00;VM;x;y;3;5;105;12;New Horse;Kusk\n";
    ASSERT_FALSE(ImportStartListExport(*d, line, "example.org").refused);
    EXPECT_EQ(d->HorseLabels[3][6], "");
    EXPECT_EQ(d->DriverNames[3][6], "");
    EXPECT_EQ(d->PercentTexts[3][6], "");
    EXPECT_EQ(d->HorsePresent[3][6], 0);
    EXPECT_EQ(d->HorseScratched[3][6], 0);
    EXPECT_EQ(d->LegPercentages[3][6], 0);
    EXPECT_EQ(d->SystemPercent[3][6], 0);
    // The unnamed horse keeps its odds, odds copy and extra text; everything else is cleared.
    EXPECT_EQ(d->OddsTexts[3][6], "10,5");
    EXPECT_EQ(d->HorseOdds[3][6], 105);
    EXPECT_EQ(d->OddsTextCopies[3][6], "10,5");
    EXPECT_EQ(d->HorseExtraTexts[3][6], "a.125");
}

TEST(OperatorLinePage, OddsOfAFetchedExportGoWithItsList) {
    auto d = Fresh();
    d->GameCode = "v75";
    const std::string line = "2024-12-14;V75;Solvalla;S;13.12 18:00;VM;x;y;3;5;105;12;Old Horse;Kusk\n";
    ASSERT_FALSE(ImportStartListExport(*d, line, "example.org").refused);
    // The export put odds 105 on leg 3, horse 5.
    ASSERT_EQ(d->HorseOdds[3][5], 105);
    ASSERT_FALSE(ImportLinePage(*d, test::LinePageV75(), PageGame::V75).refused);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 16; ++h) EXPECT_EQ(d->HorseOdds[leg][h], 0) << leg << " " << h;
}
