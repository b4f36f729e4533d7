/*
 * Tests for the teletext readers: entity decoding, splitting leg headings, and filling a
 * SystemData from start list pages and from the status page, plus the captions built from it. Each
 * test uses one SystemData and feeds it fixture pages from TeletextPageSource or StatusSource, or
 * a hand-built string. A later read in a test sees what the earlier reads left, so the order of
 * the calls matters. The last test only checks that malformed input is read without a crash, apart
 * from one status row.
 */
#include <gtest/gtest.h>

#include "core/SystemData.h"
#include "startlists/YlePages.h"
#include "StartlistImportFixtures.h"

using namespace trabol;
using trabol::test::TeletextPageSource;
using trabol::test::StatusSource;

TEST(YlePages, EntitiesAreDecodedWholeLine) {
    const std::string tail(300, 'x');
    // The 300-character tail checks that decoding runs over the whole line. The numeric apostrophe
    // entity drops out of the expected result.
    EXPECT_EQ(FromPage(DecodeHtmlEntities(ToPage("H&auml;rm&auml; &Ouml;&#39;s&aring;" + tail))), "Härmä Öså" + tail);
}

TEST(YlePages, LegHeadingsSplitAtTheFirstDoubleBlank) {
    // The first double blank splits the heading. The trailing blanks and the font tags are dropped
    // from the right half.
    LegHeadingPair h = ParseTeletextLegHeadings(ToPage("<font x>Lähtö 1 2100m  Lähtö 2 1609m         </font>"));
    EXPECT_EQ(FromPage(h.left), "Lähtö 1 2100m");
    EXPECT_EQ(FromPage(h.right), "Lähtö 2 1609m");
    // With no double blank, the left half is empty and the right half keeps only the first 23
    // characters.
    h = ParseTeletextLegHeadings(ToPage("no double blank here at all in this heading"));
    EXPECT_EQ(FromPage(h.left), "");
    EXPECT_EQ(FromPage(h.right), "no double blank here at");
}

TEST(YlePages, StartListPagesFillTheirLegs) {
    auto d = std::make_unique<SystemData>();
    std::string message;
    // Page 1 of the fixture covers legs 1 and 2, as its title "1-2" says. The left column fills
    // leg 1 and the right column fills leg 2.
    ASSERT_TRUE(ReadTeletextStartListPage(*d, 1, TeletextPageSource(true), message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(d->FirstPageLoadCount, 1);
    EXPECT_EQ(d->StartListsExist, 1);
    EXPECT_EQ(d->TeletextPageTitle, "T75 LÄHTÖLISTAT 1-2");
    EXPECT_EQ(d->RaceInfoLines[1][1], "Lähtö 1 2100m");
    EXPECT_EQ(d->RaceInfoLines[2][1], "L2 1609m auto");
    EXPECT_EQ(d->RaceInfoLines[1][2], "ryhmä A");
    EXPECT_EQ(d->RaceInfoLines[2][2], "ryhmä B");
    EXPECT_EQ(d->HorseLabels[1][1], " 1 Häst  1");
    EXPECT_EQ(d->HorseExtraTexts[1][1], "a.121");
    EXPECT_EQ(d->HorseLabels[2][12], "12 R 12");
    EXPECT_EQ(d->HorseExtraTexts[2][12], "b.12");
    EXPECT_EQ(d->HorsePresent[1][12], 1);
    // Leg 1 of the fixture has 12 horses, so start number 13 stays absent.
    EXPECT_EQ(d->HorsePresent[1][13], 0);
    EXPECT_EQ(d->HorsePresent[2][16], 0);
    EXPECT_EQ(d->HorseScratched[1][3], 1);
    EXPECT_EQ(d->HorseScratched[1][2], 0);

    // Page 4 fills leg 7 from its left side only.
    ASSERT_TRUE(ReadTeletextStartListPage(*d, 4, TeletextPageSource(true), message));
    EXPECT_EQ(d->HorseLabels[7][2], " 2 Häst  2");
    EXPECT_EQ(d->RaceInfoLines[7][1], "Lähtö 1 2100m");
    // Written as 8 - 1, this is still leg 7.
    EXPECT_EQ(d->HorseLabels[8 - 1][1], " 1 Häst  1");
}

TEST(YlePages, FirstPageWithoutStartListStopsOnceWithAMessage) {
    auto d = std::make_unique<SystemData>();
    d->StartListsExist = 1;
    d->HorseLabels[1][1] = "earlier";
    std::string message;
    // Without a start list the read fails, and leg tables and StartListsExist keep their earlier
    // values.
    EXPECT_FALSE(ReadTeletextStartListPage(*d, 1, TeletextPageSource(false), message));
    EXPECT_EQ(message, "Lähtölistat voi noutaa normaalisti torstai-lauantai välisenä aikana. "
                       "Noutaminen ei onnistu juuri nyt.");
    EXPECT_EQ(d->HorseLabels[1][1], "earlier");
    EXPECT_EQ(d->StartListsExist, 1);
    // A second completion of page 1 says nothing more.
    EXPECT_FALSE(ReadTeletextStartListPage(*d, 1, "", message));
    EXPECT_EQ(message, "");
}

TEST(YlePages, AFreeStartNumberLosesThePercentageOfAnEarlierList) {
    auto d = std::make_unique<SystemData>();
    // The seeded start number 16 is absent from both legs of page 1, so it is cleared there. Leg 3
    // belongs to another page and keeps it.
    test::SeedStartNumber16(*d);
    // Start number 13 is absent from leg 1 of the new list, so its old percentage drops to 0.
    d->LegPercentages[1][13] = 40;
    std::string message;
    ASSERT_TRUE(ReadTeletextStartListPage(*d, 1, TeletextPageSource(true), message));
    EXPECT_TRUE(test::StartNumber16Cleared(*d, 1));
    EXPECT_TRUE(test::StartNumber16Cleared(*d, 2));
    EXPECT_EQ(d->LegPercentages[1][13], 0);
    EXPECT_EQ(d->HorseLabels[3][16], "16 Old Horse");  // a leg of another page
}

TEST(YlePages, StatusPageGivesPercentagesToPresentHorses) {
    auto d = std::make_unique<SystemData>();
    std::vector<std::vector<std::string>> rows(16);
    for (int h = 1; h <= 16; ++h)
        for (int leg = 1; leg <= 7; ++leg) rows[std::size_t(h - 1)].push_back(std::to_string(leg * 10 + h % 10));
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 12; ++h) d->HorsePresent[leg][h] = 1;
    // Start number 4 runs only in legs 2 and 5: its first two values go there.
    for (int leg = 1; leg <= 7; ++leg) d->HorsePresent[leg][4] = leg == 2 || leg == 5;
    d->LegPercentages[1][13] = 77;
    ReadTeletextStatusPage(*d, StatusSource(rows));
    EXPECT_EQ(d->TeletextStatus, "TILANNE 14.12");
    EXPECT_EQ(d->PercentTexts[1][1], "11");
    EXPECT_EQ(d->LegPercentages[7][1], 71);
    EXPECT_EQ(d->PercentTexts[2][4], "14");
    EXPECT_EQ(d->PercentTexts[5][4], "24");
    EXPECT_EQ(d->PercentTexts[1][4], "  0");
    // Start numbers from 10 on keep their number cell as the unused first value.
    EXPECT_EQ(d->PercentTexts[1][10], "10");
    // Row 12's third value is 3 * 10 + 2 = 32.
    EXPECT_EQ(d->LegPercentages[3][12], 32);
    // Horse 13 is not present, so the status read leaves its 77 alone.
    EXPECT_EQ(d->LegPercentages[1][13], 77);
    EXPECT_EQ(d->PercentagesExist, 1);
    EXPECT_EQ(d->BoardReloadPending, 1);

    d->TeletextPageTitle = "T75 Vermo";
    // Each caption joins its prefix, the page title and the status, separated by five blanks.
    ImportCaptions c = TeletextCaptions(*d);
    EXPECT_EQ(c.main, "Trabol T76 v. 10.14     T75 Vermo     TILANNE 14.12");
    EXPECT_EQ(c.board, "Lähtölistat     T75 Vermo     TILANNE 14.12");
    EXPECT_EQ(c.graph, "Grafiikka     T75 Vermo     TILANNE 14.12");
}

TEST(YlePages, GarbageIsReadWithoutHarm) {
    auto d = std::make_unique<SystemData>();
    std::string message;
    std::string junk;
    for (int i = 0; i < 45; ++i) junk += (i % 3 ? "><</font0000FF000080FF<font" : "T75&auml;&#39;") + std::string(i, '<') + "\n";
    // These reads assert nothing: malformed pages must only be read without a crash.
    for (int page = 1; page <= 4; ++page) ReadTeletextStartListPage(*d, page, junk, message);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 16; ++h) d->HorsePresent[leg][h] = 1;
    ReadTeletextStatusPage(*d, junk);
    ReadTeletextStatusPage(*d, "");
    // A status row with no "<font" but a "</font": the value from character 22 on.
    PageLines buffer(21);
    buffer[13] = ToPage(std::string(21, 'x') + "42</font>" + std::string(21, 'y') + "55</font>");
    auto e = std::make_unique<SystemData>();
    // Only horse 10 of leg 1 is present, so only that cell takes a value from the buffer.
    e->HorsePresent[1][10] = 1;
    ParseTeletextStatusPage(*e, buffer);
    EXPECT_EQ(e->PercentTexts[1][10], "y55");
}
