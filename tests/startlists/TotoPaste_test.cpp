#include <gtest/gtest.h>

#include "core/SystemData.h"
#include "startlists/PastedToto.h"
#include "StartlistImportFixtures.h"

using namespace trabol;

namespace {

std::string Pad(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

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

// A start-list page with two legs side by side; the right column begins at
// character 21.
std::string StartListPage(int left, int right, int leftHorses, int rightHorses) {
    std::string t = " Lähtölistat Vermo (15) la 14.12.\n";
    t += "\n";
    t += " " + Pad("T75-" + std::to_string(left) + " 2100 m", 19) + "Lähtö " + std::to_string(right) + " T75-" +
         std::to_string(right) + " 1609 m\n";
    t += "\n";
    t += " " + Pad(" 1 NOT READ", 19) + " 1 NOT READ\n";
    for (int n = 1; n <= std::max(leftHorses, rightHorses); ++n) {
        const std::string num = n < 10 ? " " + std::to_string(n) : std::to_string(n);
        std::string row = " " + Pad(n <= leftHorses ? num + " Left Horse " + std::to_string(n) : "", 19);
        if (n <= rightHorses) row += num + " Right Horse " + std::to_string(n) + "  Kuski";
        t += row + "\n";
    }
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
    EXPECT_EQ(c.board, "Lähtölistat ja pelijakauma" + std::string(6, ' '));
    EXPECT_EQ(c.graph, "Trabol T7 v. 10.14" + std::string(10, ' ') + "Toto 75" + std::string(4, ' '));
    EXPECT_EQ(c.main, "Trabol T7 v. 10.14" + std::string(10, ' ') + "Toto 75" + std::string(12, ' ') + "x.fi");
}
