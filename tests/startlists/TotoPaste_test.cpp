#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "StartlistImportFixtures.h"
#include "startlists/PastedToto.h"
#include "startlists/YlePages.h"

using namespace trabol;
using trabol::test::Pad;
using trabol::test::StartListPage;

namespace {

// A distribution row: start number in columns 2-3, leg t's percentage in
// columns 5t+3 and 5t+4.
std::string DistributionRow(int n, int first) {
    std::string row = Pad(n < 10 ? "  " + std::to_string(n) : " " + std::to_string(n), 7);
    for (int leg = 1; leg <= 7; ++leg) {
        const int v = (first + leg) % 100;
        row += Pad(v < 10 ? " " + std::to_string(v) : std::to_string(v), 5);
    }
    return row;
}

std::string DistributionPage(int linesAbove) {
    std::string t;
    for (int i = 0; i < linesAbove; ++i) t += "YLE TEKSTI-TV 462\n";
    t += " TOTO75-PELIN PELIJAKAUMA la 14.12.\n";
    t += "  Nro  1.   2.   3.   4.   5.   6.   7.\n";
    for (int n = 1; n <= 15; ++n) t += DistributionRow(n, n * 3) + "\n";
    t += " 16   1    1    1    1    1    1    1\n";
    return t;
}

}  // namespace

TEST(TotoDistribution, ReadsEveryLegOfStartNumbersOneToFifteen) {
    auto d = std::make_unique<SystemData>();
    ImportReport r = PasteTotoDistributionText(*d, DistributionPage(3));
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(d->PercentTexts[1][1], " 4");
    EXPECT_EQ(d->PercentTexts[7][1], "10");
    EXPECT_EQ(d->PercentTexts[2][15], "47");
    // Start number 16 is never read.
    EXPECT_EQ(d->PercentTexts[1][16], "  0");
}

TEST(TotoDistribution, ShortRowsAndMarkerFarDown) {
    auto d = std::make_unique<SystemData>();
    PasteTotoDistributionText(*d, "TOTO75-PELIN\n  3    12   40\n");
    EXPECT_EQ(d->PercentTexts[1][3], "12");
    EXPECT_EQ(d->PercentTexts[2][3], "40");
    EXPECT_EQ(d->PercentTexts[3][3], "");

    // Ten lines above the marker still work, eleven do not.
    EXPECT_FALSE(PasteTotoDistributionText(*d, DistributionPage(10)).refused);
    auto e = std::make_unique<SystemData>();
    ImportReport r = PasteTotoDistributionText(*e, DistributionPage(11));
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.refusal, "Fel i kopieringen.");
    EXPECT_EQ(e->PercentTexts[1][1], "  0");
    EXPECT_TRUE(PasteTotoDistributionText(*e, "").refused);
}

TEST(TotoStartList, FirstPageFillsBothLegsTrackAndDate) {
    auto d = std::make_unique<SystemData>();
    d->LegHeadings[3] = "from before";
    ImportReport r = PasteTotoStartListText(*d, "Teksti-TV\n" + StartListPage(1, 2, 12, 14), 12);
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(d->TrackName, "Vermo ");
    EXPECT_EQ(d->BetFileDate, "14.12");
    EXPECT_EQ(d->HorseLabels[1][1], " 1 Left Horse 1    ");  // the whole column part
    EXPECT_EQ(d->HorseLabels[1][12], "12 Left Horse 12   ");
    EXPECT_EQ(d->HorsePresent[1][12], 1);
    EXPECT_EQ(d->HorsePresent[1][13], 0);
    // Only the right column names horses 13 and 14.
    EXPECT_EQ(d->HorseLabels[2][14], "14 Right Horse 14  Kuski");
    EXPECT_EQ(d->HorsePresent[2][14], 1);
    EXPECT_EQ(d->HorseLabels[2][1], " 1 Right Horse 1  Kuski");
    EXPECT_EQ(d->RaceInfoLines[3][1], "from before");
    EXPECT_EQ(d->StartListGame, "Toto 75");
    EXPECT_EQ(d->StartListsExist, 1);
    EXPECT_EQ(d->StartListEverImported, 1);
    EXPECT_EQ(d->BoardReloadPending, 1);
    EXPECT_EQ(d->OwnOrderMode, 0);
}

TEST(TotoStartList, LastPageReadsTheWholeRowIntoLegSeven) {
    auto d = std::make_unique<SystemData>();
    std::string page = StartListPage(7, 8, 3, 3);
    ASSERT_FALSE(PasteTotoStartListText(*d, page, 7).refused);
    EXPECT_EQ(d->HorseLabels[7][2], " 2 Left Horse 2     2 Right Horse 2  Kuski");
    EXPECT_EQ(d->TrackName, "");
}

TEST(TotoStartList, RepeatedPasteKeepsOtherStartNumbers) {
    auto d = std::make_unique<SystemData>();
    PasteTotoStartListText(*d, StartListPage(3, 4, 10, 10), 34);
    PasteTotoStartListText(*d, StartListPage(3, 4, 5, 5), 34);
    EXPECT_EQ(d->HorsePresent[3][9], 1);
    EXPECT_EQ(d->HorseLabels[3][9], " 9 Left Horse 9    ");
}

TEST(TotoStartList, APageClearsStartNumber16OfItsLegs) {
    auto d = std::make_unique<SystemData>();
    test::SeedStartNumber16(*d);
    ASSERT_FALSE(PasteTotoStartListText(*d, StartListPage(3, 4, 9, 9), 34).refused);
    EXPECT_TRUE(test::StartNumber16Cleared(*d, 3));
    EXPECT_TRUE(test::StartNumber16Cleared(*d, 4));
    EXPECT_EQ(d->HorseLabels[5][16], "16 Old Horse");  // a leg of another page
    ASSERT_FALSE(PasteTotoStartListText(*d, StartListPage(7, 8, 9, 0), 7).refused);
    EXPECT_TRUE(test::StartNumber16Cleared(*d, 7));
}

TEST(TotoStartList, APageWithoutAnyRowChangesNothing) {
    auto d = std::make_unique<SystemData>();
    test::SeedStartNumber16(*d);
    const auto before = std::make_unique<SystemData>(*d);
    ImportReport r = PasteTotoStartListText(*d, StartListPage(1, 2, 0, 0), 12);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.refusal, "Fel i listan.");
    EXPECT_TRUE(static_cast<const SystemTables&>(*d) == static_cast<const SystemTables&>(*before));
}

TEST(TotoStartList, BadPagesChangeNothing) {
    auto d = std::make_unique<SystemData>();
    struct Case {
        std::string text;
        int page;
    } cases[] = {
        {"", 12},
        {std::string(11, '\n') + StartListPage(1, 2, 3, 3), 12},
        // The heading of the right leg is missing.
        {StartListPage(1, 3, 3, 3), 12},
    };
    for (const Case& c : cases) {
        ImportReport r = PasteTotoStartListText(*d, c.text, c.page);
        EXPECT_TRUE(r.refused);
        EXPECT_EQ(r.refusal, "Fel i listan.");
        EXPECT_EQ(d->StartListsExist, 0);
        EXPECT_EQ(d->HorseLabels[1][1], "");
    }
}

TEST(TotoStartList, Captions) {
    auto d = std::make_unique<SystemData>();
    d->StartListTrack = "";
    d->StartListDate = "";
    PasteTotoStartListText(*d, StartListPage(1, 2, 1, 1), 12);
    ImportCaptions c = TotoCaptions(*d, "x.fi");
    // The page's own day, without a track: the page names none the captions take.
    EXPECT_EQ(c.board, "Lähtölistat ja pelijakauma    14.12  ");
    EXPECT_EQ(c.graph, "Trabol T7 v. 10.14" + std::string(10, ' ') + "Toto 75  14.12  ");
    EXPECT_EQ(c.main, "Trabol T7 v. 10.14" + std::string(10, ' ') + "Toto 75  14.12" + std::string(10, ' ') + "x.fi");
}

// The pasted percentages are the ones the order and the estimates compute
// with; the flags say so once every leg has some.
TEST(TotoDistribution, GivesThePercentagesToComputeWith) {
    auto d = std::make_unique<SystemData>();
    ASSERT_FALSE(PasteTotoDistributionText(*d, "TOTO75-PELIN\n  3    12   40\n 15   --    7\n").refused);
    EXPECT_EQ(d->LegPercentages[1][3], 12);
    EXPECT_EQ(d->LegPercentages[2][3], 40);
    EXPECT_EQ(d->LegPercentages[1][15], 0);  // "--": a scratched horse
    EXPECT_EQ(d->LegPercentages[2][15], 7);
    EXPECT_EQ(d->LegPercentages[3][3], 0);
    // Legs 3 to 7 have none yet.
    EXPECT_EQ(d->AllLegsHavePercentages, 0);
    EXPECT_EQ(d->PercentagesExist, 0);

    ASSERT_FALSE(PasteTotoDistributionText(*d, DistributionPage(0)).refused);
    EXPECT_EQ(d->LegPercentages[1][1], 4);
    EXPECT_EQ(d->LegPercentages[2][15], 47);
    EXPECT_EQ(d->LegPercentages[1][16], 0);
    EXPECT_EQ(d->AllLegsHavePercentages, 1);
    EXPECT_EQ(d->PercentagesExist, 1);
}

// The first Toto 75 page after a list of another source clears that list
// whole; a page refused keeps it; a list of the Toto 75 pages, pasted or from
// teletext, is added to, as the pages add to each other, also when it was
// saved and loaded again: its saved caption tells where it came from.
TEST(TotoSet, TheFirstPageAfterAnotherSourcesListClearsIt) {
    const std::function<void(SystemData&)> tabList = [](SystemData& d) {
        ASSERT_FALSE(ImportTabPage(d, test::TabPage("GS75", ""), PageGame::GS75).refused);
        d.HorseExtraTexts[2][2] = "extra";
    };
    const std::function<void(SystemData&)> lineList = [](SystemData& d) {
        ASSERT_FALSE(ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused);
    };
    const std::function<void(SystemData&)> teletextList = [](SystemData& d) {
        std::string message;
        for (int page = 1; page <= 4; ++page)
            ASSERT_TRUE(ReadTeletextStartListPage(d, page, test::TeletextPageSource(true), message));
    };
    const std::function<void(SystemData&)> totoList = [](SystemData& d) {
        ASSERT_FALSE(PasteTotoStartListText(d, StartListPage(1, 2, 3, 3), 12).refused);
        ASSERT_FALSE(PasteTotoStartListText(d, StartListPage(5, 6, 2, 2), 56).refused);
    };
    // The list saved with the captions its import gave the windows, then
    // loaded again.
    const auto reloaded = [](std::function<void(SystemData&)> bring,
                             std::function<ImportCaptions(const SystemData&)> captions) {
        return [=](SystemData& d) {
            bring(d);
            const ImportCaptions c = captions(d);
            SystemFileWindowState window;
            window.mainCaption = c.main;
            window.boardCaption = c.board;
            window.graphCaption = c.graph;
            LoadedSystem loaded;
            ASSERT_TRUE(ReadSystemFile(WriteSystemFile(d, window), d, loaded).ok());
            ApplyLoadedSystem(d, loaded);
        };
    };
    const std::string maker = "www.example.fi";
    const struct Road {
        const char* name;
        std::function<void(SystemData&)> bring;
        bool cleared;
    } roads[] = {
        {"GS75 tab layout", tabList, true},
        {"V75 line layout", lineList, true},
        {"a loaded system of no import", reloaded(tabList, [](const SystemData&) { return ImportCaptions{}; }), true},
        {"a loaded GS75 list", reloaded(tabList, [&](const SystemData& d) { return TabPageCaptions(d, maker); }), true},
        {"a loaded V75 list", reloaded(lineList, [&](const SystemData& d) { return LinePageCaptions(d, maker); }), true},
        {"Toto 75 teletext pages", teletextList, false},
        {"loaded Toto 75 teletext pages", reloaded(teletextList, [](const SystemData& d) { return TeletextCaptions(d); }),
         false},
        {"a loaded Toto 75 set", reloaded(totoList, [&](const SystemData& d) { return TotoCaptions(d, maker); }), false},
    };
    const struct Page {
        const char* name;
        std::function<ImportReport(SystemData&, const std::string&)> paste;
        std::string text;
    } pages[] = {
        {"distribution", [](SystemData& d, const std::string& t) { return PasteTotoDistributionText(d, t); },
         "TOTO75-PELIN\n  1    33   44\n"},
        {"L 3-4", [](SystemData& d, const std::string& t) { return PasteTotoStartListText(d, t, 34); },
         StartListPage(3, 4, 1, 1)},
    };
    for (const Road& road : roads) {
        for (const Page& page : pages) {
            SCOPED_TRACE(std::string(road.name) + ", then " + page.name);
            auto d = std::make_unique<SystemData>();
            road.bring(*d);
            const auto before = std::make_unique<SystemTables>(*d);

            for (const char* bad : {"no page at all", "TOTO75-PELIN\n  Nro   1.   2.\n", " Lähtölistat Vermo (12)\n"}) {
                ImportReport r = page.paste(*d, bad);
                ASSERT_TRUE(r.refused) << bad;
                EXPECT_TRUE(static_cast<const SystemTables&>(*d) == *before) << bad;
            }

            ASSERT_FALSE(page.paste(*d, page.text).refused);
            EXPECT_EQ(d->ListSource, StartListSource::Toto75);
            if (!road.cleared) {
                // Legs the page does not name keep their horses and race texts.
                ASSERT_NE(before->HorseLabels[1][2], "");
                for (int leg : {1, 2, 5, 6}) {
                    for (int h = 1; h <= 16; ++h) {
                        EXPECT_EQ(d->HorseLabels[leg][h], before->HorseLabels[leg][h]) << leg << "," << h;
                        EXPECT_EQ(d->HorsePresent[leg][h], before->HorsePresent[leg][h]) << leg << "," << h;
                        EXPECT_EQ(d->HorseExtraTexts[leg][h], before->HorseExtraTexts[leg][h]) << leg << "," << h;
                    }
                    // Line 1 is the heading, which every start-list page writes anew.
                    for (int line = 2; line <= 10; ++line)
                        EXPECT_EQ(d->RaceInfoLines[leg][line], before->RaceInfoLines[leg][line]) << leg << "," << line;
                }
                EXPECT_EQ(d->TrackName, before->TrackName);
                // A list of no day (the teletext pages') takes the day of a page that names one.
                const bool namesDay = before->StartListDate.empty() && page.text != pages[0].text;
                EXPECT_EQ(d->BetFileDate, namesDay ? "14.12" : before->BetFileDate);
                continue;
            }
            for (int leg = 1; leg <= 7; ++leg) {
                for (int h = 2; h <= 16; ++h) {
                    EXPECT_EQ(d->HorseLabels[leg][h], "") << leg << "," << h;
                    EXPECT_EQ(d->DriverNames[leg][h], "") << leg << "," << h;
                    EXPECT_EQ(d->OddsTexts[leg][h], "") << leg << "," << h;
                    EXPECT_EQ(d->OddsTextCopies[leg][h], "") << leg << "," << h;
                    EXPECT_EQ(d->PercentTexts[leg][h], "") << leg << "," << h;
                    EXPECT_EQ(d->LegPercentages[leg][h], 0) << leg << "," << h;
                    EXPECT_EQ(d->HorseScratched[leg][h], 0) << leg << "," << h;
                    EXPECT_EQ(d->HorseExtraTexts[leg][h], "") << leg << "," << h;
                    EXPECT_EQ(d->HorsePresent[leg][h], 0) << leg << "," << h;
                }
                EXPECT_EQ(d->LegHeadings[leg], "") << leg;
                for (int line = 1; line <= 10; ++line) EXPECT_EQ(d->RaceInfoLines[leg][line], "") << leg;
            }
            EXPECT_EQ(d->StartListTrack, "");
            // The first page of the set names its day, whichever page it is.
            EXPECT_EQ(d->StartListDate, page.text == pages[0].text ? "" : "14.12");
            EXPECT_EQ(d->TurnoverText, "");
            EXPECT_EQ(d->StartListGame, "Toto 75");
            EXPECT_EQ(d->AllLegsHavePercentages, 0);

            // A further page adds to the first.
            ASSERT_FALSE(PasteTotoStartListText(*d, StartListPage(1, 2, 2, 2), 12).refused);
            ASSERT_FALSE(PasteTotoDistributionText(*d, "TOTO75-PELIN\n  2    21   22\n").refused);
            EXPECT_EQ(d->HorseLabels[1][2], " 2 Left Horse 2    ");
            EXPECT_EQ(d->LegPercentages[1][2], 21);
            if (page.text == pages[0].text) EXPECT_EQ(d->LegPercentages[2][1], 44);
            else EXPECT_EQ(d->HorseLabels[3][1], " 1 Left Horse 1    ");
        }
    }
}

// Every page reads its heading's day in whatever form the page writes it:
// the first word that is a day and a month of the calendar, a time or a
// track with a point in its name being none; a heading of no such word
// names no day.
TEST(TotoSet, EveryPageReadsTheDayOfItsHeading) {
    const struct Case {
        const char* heading;
        const char* day;
    } cases[] = {
        {"la 14.12.", "14.12"},
        {"14.12.2024", "14.12"},
        {"lauantai 14.12", "14.12"},
        {"klo 18.05 la 14.12.", "14.12"},
        {"(la 4.1.)", "4.1"},
        {"la 31.2.", ""},
        {"", ""},
        {"la 14.12.26", "14.12"},
        // A clock time, written with a point as Finnish writes it, is no day.
        {"klo 18.05", ""},
        {"klo 9.30", ""},
        {"KLO 18.05", ""},
        {"(klo 18.05)", ""},
        {"14.12 klo 18.05", "14.12"},
        {"klo 18.05 la 14.12", "14.12"},
        {"kello 18.05 14.12", "14.12"},
        // The clock word written short with its point, and the Swedish one.
        {"klo. 18.05", ""},
        {"KELLO. 9.30", ""},
        {"(klo. 18.05)", ""},
        {"kl. 18.05", ""},
        {"kl 9.30", ""},
        {"14.12. kl. 18.05", "14.12"},
        {"klo. 18.05 la 14.12", "14.12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        auto d = std::make_unique<SystemData>();
        ASSERT_FALSE(
            PasteTotoDistributionText(*d, std::string(" TOTO75-PELIN PELIJAKAUMA ") + c.heading + "\n  1    33   44\n").refused);
        EXPECT_EQ(d->StartListDate, c.day) << "Pros.";

        auto e = std::make_unique<SystemData>();
        const std::string page = test::ReplacedAll(StartListPage(3, 4, 2, 2), " Lähtölistat Vermo (15) la 14.12.",
                                                   std::string(" Lähtölistat St. Michel (15) ") + c.heading);
        ASSERT_FALSE(PasteTotoStartListText(*e, page, 34).refused);
        EXPECT_EQ(e->StartListDate, c.day) << "L 3-4";
        EXPECT_EQ(e->BetFileDate, c.day) << "L 3-4";
    }
}

// A heading is read in time of its length: a word of a million and a half
// "(" before the day (a page within the paste's bound) reads its day at
// once, where a reader that strips one "(" at a time took over a minute.
TEST(TotoSet, AHeadingOfAnyLengthIsReadAtOnce) {
    const std::string heading = " Lähtölistat Vermo (15) la " + std::string(1'500'000, '(') + "14.12.";
    const std::string page = test::ReplacedAll(StartListPage(3, 4, 2, 2), " Lähtölistat Vermo (15) la 14.12.", heading);
    ASSERT_LT(page.size(), kPageTextLimit);
    auto d = std::make_unique<SystemData>();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_FALSE(PasteTotoStartListText(*d, page, 34).refused);
    // Far past what a linear read takes anywhere, far short of the old read.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(d->StartListDate, "14.12");
}

// "L 1-2" names the race of leg 1 on the day's card in its column headings,
// before "T75-1"; the bet file is offered it as its first leg.
TEST(TotoStartList, TheFirstPageNamesTheRaceOfItsFirstLeg) {
    const struct {
        const char* heading;  // the left column's heading, in place of "T75-1 2100 m"
        int race;
    } cases[] = {
        {"Lähtö 3 T75-1 2100", 3}, {"Lähtö 12 T75-1", 12}, {"T75-1 2100 m", 0},
        {"Lähtö x T75-1", 0},        {"Lähtö T75-1", 0},     {"Lähtö 123 T75-1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        auto d = std::make_unique<SystemData>();
        // The heading fills the left column's 19 characters, as the page's does.
        std::string heading = c.heading;
        const auto chars = std::count_if(heading.begin(), heading.end(), [](char ch) { return (ch & 0xC0) != 0x80; });
        heading.append(std::size_t(19 - chars), ' ');
        const std::string page = test::ReplacedAll(StartListPage(1, 2, 3, 3), "T75-1 2100 m       ", heading);
        ASSERT_FALSE(PasteTotoStartListText(*d, page, 12).refused);
        EXPECT_EQ(d->TotoFirstLegRace, c.race);
        EXPECT_EQ(ListFirstLegRace(*d), c.race);
        // Another page of the set names none and keeps it.
        ASSERT_FALSE(PasteTotoStartListText(*d, StartListPage(3, 4, 3, 3), 34).refused);
        EXPECT_EQ(ListFirstLegRace(*d), c.race);
    }
}
