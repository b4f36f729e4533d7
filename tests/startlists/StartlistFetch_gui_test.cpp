/*
 * Tests the program's own start-list fetches and clipboard pastes through its windows. A local
 * test HTTP server stands in for the export and teletext sites, and a hook records URLs instead of
 * opening them. Each test clicks a button or calls a fetch, then checks the system tables, window
 * captions, dialog messages and the requests the server saw. The teletext fetch is asynchronous:
 * its page loaders fire one after another. A test therefore spies on DownloadComplete of the
 * loader that should end the chain, waits, and processes events before checking.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "StartlistHttpServer.h"
#include "StartlistImportFixtures.h"
#include "another_race.h"
#include "output/BetFileFixture.h"
#include "race_view.h"
#include "core/FormsUi.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "platform/HttpGet.h"
#include "platform/PageLoader.h"
#include "platform/WebAccess.h"
#include "reduction/TUtdelningen.h"
#include "startlists/OperatorPage.h"
#include "startlists/StartListFetchUi.h"
#include "startlists/TATG.h"
#include "startlists/TData.h"
#include "startlists/YlePages.h"
#include "views/TGrafik.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

// Declared ahead because FetchTest's members build pages with them before their definitions below.
QByteArray TeletextPage(const char* title, int horses);
QByteArray StatusPage();
QByteArray ExportLine(int leg, int nr, const char* name);

// Every test starts from a fresh program; SetUp only points both sites at this test's server and
// installs the URL hook.
class FetchTest : public test::FreshProgramTest {
protected:
    void SetUp() override {
        SetExportSiteForTests(server.Base());
        SetTeletextSiteForTests(server.Base());
        // Returning true reports the open as done, so nothing leaves the test;
        // TotoPastesFromTheClipboard checks what was recorded.
        SetOpenUrlHook([this](const QString& url) { opened << url; return true; });
    }
    // The five teletext pages, with this many horses a leg on pages 1 to 4.
    void ServeTeletext(int page1, int page2, int page3, int page4) {
        // Pages 1 to 4 carry the legs two by two (leg 7 alone), and page 5 is the status page that
        // brings the percentages.
        server.Set(TeletextPagePath(1), TeletextPage("T75 Vermo 1-2", page1));
        server.Set(TeletextPagePath(2), TeletextPage("T75 Vermo 3-4", page2));
        server.Set(TeletextPagePath(3), TeletextPage("T75 Vermo 5-6", page3));
        server.Set(TeletextPagePath(4), TeletextPage("T75 Vermo 7", page4));
        server.Set(TeletextPagePath(5), StatusPage());
    }
    // The two roads by which the program fetches a list itself.
    struct FetchRoad {
        const char* name;
        std::function<void()> fetch;
    };
    // Each road sets its own server content before fetching, so it can run straight after
    // test::FreshProgram and SetUp.
    std::vector<FetchRoad> FetchRoads() {
        return {
            {"export",
             [this] {
                 server.Set("/tsexport.txt",
                            ExportLine(1, 1, "Alfa") + ExportLine(1, 2, "Beta") + ExportLine(2, 3, "Gamma"));
                 // The export lines are all GS75, so the game is set to match; otherwise the fetch
                 // refuses the file, as ExportFetchFailuresChangeOnlyTheGameName shows.
                 Sys().GameCode = "gs75";
                 Forms().Data->Button23Click();
             }},
            {"teletext",
             [this] {
                 ServeTeletext(10, 9, 8, 12);
                 // The spy is made before the click so the last load's signal cannot be missed;
                 // loader 5 loads the status page, the last in the chain.
                 QSignalSpy last(Forms().ATGForm->WebBrowser[5], &PageLoader::DownloadComplete);
                 Find<QPushButton>(Forms().V75x, "Button35")->click();
                 ASSERT_TRUE(last.wait(20000));
                 // Lets the handling queued behind the final download run before the caller checks
                 // anything.
                 QApplication::processEvents();
             }},
        };
    }
    test::StartlistHttpServer server;
    QStringList opened;
};

// For example, ExportLine(1, 2, "Beta") gives "...;x;y;1;2;250;30;Beta;Kusk\r\n", which the export
// fetch turns into HorseLabels[1][2] " 2 Beta" and track Jägersro.
QByteArray ExportLine(int leg, int nr, const char* name) {
    return QByteArray("2024-12-14;GS75;Jägersro;S;13.12 18:00;AM;x;y;") + QByteArray::number(leg) + ";" +
           QByteArray::number(nr) + ";250;30;" + name + ";Kusk\r\n";
}

// A start-list page of the teletext service with `horses` rows per leg.
QByteArray TeletextPage(const char* title, int horses) {
    // Twenty <meta> lines come before the title, then the distance line, then 16 rows of two
    // columns: the left column is the odd leg, the right the even one.
    QByteArray t;
    for (int i = 0; i < 20; ++i) t += "<meta>\n";
    t += QByteArray("<font color=\"#000000\">") + title + "</big>\n\n\n";
    t += "<font color=\"#000000\">L1 2100m  L2 1609m" + QByteArray(20, ' ') + "\n\n";
    for (int h = 1; h <= 16; ++h) {
        // Numbers below 10 get a leading space so both columns line up, e.g. h=9 gives " 9
        // H&auml;st", read as " 9 Häst".
        const QByteArray n = (h < 10 ? " " : "") + QByteArray::number(h);
        const QByteArray name = h <= horses ? n + " H&auml;st" : QByteArray("   ");
        // Rows past `horses` are blank cells, so with horses=9 row 10 brings no horse to either
        // leg on that page.
        const QByteArray right = h <= horses ? name + " B" : QByteArray("   ");
        t += "<pre><font color=\"#000000\">" + name + "</font>   <font color=\"#000000\">" + right + "</font>\n";
    }
    return t;
}

// The heading gives the day 14.12 that the captions show; each number's row ends with seven yellow
// cells, leg*10+h, so number 2 reads 12, 22, ... 72.
QByteArray StatusPage() {
    QByteArray t;
    for (int i = 0; i < 20; ++i) t += "<meta>\n";
    t += "TOTO75 TILANNE 14.12. 18.00\n\n\n";
    for (int h = 1; h <= 16; ++h) {
        // A blank line splits the rows before number 9, and only rows 1 to 9 carry the extra "--"
        // cell; the reader must skip both to land on the right values.
        if (h == 9) t += "\n";
        QByteArray row = "<font color=\"#FFFFFF\">" + QByteArray::number(h) + "</font>";
        if (h <= 9) row += "<font color=\"#FFFFFF\">--</font>";
        for (int leg = 1; leg <= 7; ++leg) row += "<font color=\"#FFFF00\">" + QByteArray::number(leg * 10 + h) + "</font>";
        t += row + "\n";
    }
    return t;
}

}  // namespace

// The server records each request as path|User-Agent|Accept, which the first expectation checks.
TEST_F(FetchTest, HttpGetSendsTheClientHeadersAndDecodesTheBody) {
    server.Set("/a.txt", "Jägersro");
    // The body here is the single byte 0xE4, ä in Latin-1, served as text/plain; HttpGet still
    // returns "Jägersro".
    server.Set("/b.txt", "J\xe4gersro", 200, "text/plain");
    HttpGetResult r = HttpGet(server.Base() + "/a.txt");
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body, QStringLiteral("Jägersro"));
    EXPECT_EQ(server.requests.value(0), QStringLiteral("/a.txt|Mozilla/3.0 (compatible; Indy Library)|text/html, */*"));
    EXPECT_EQ(HttpGet(server.Base() + "/b.txt").body, QStringLiteral("Jägersro"));
    // A missing path and a malformed address both give ok false rather than an empty body.
    EXPECT_FALSE(HttpGet(server.Base() + "/missing.txt").ok);
    EXPECT_FALSE(HttpGet(QStringLiteral("not an address")).ok);
}

// Leg 4 has only its horse 1 here, so RaceInfoLines[4][1] shows that the leg's info line is filled
// even for a lone horse.
TEST_F(FetchTest, ExportFetchFillsTablesAndCaptions) {
    server.Set("/tsexport.txt", ExportLine(1, 1, "Alfa") + ExportLine(1, 2, "Beta") + ExportLine(4, 1, "Gamma"));
    Sys().GameCode = "gs75";
    Forms().Data->Button23Click();
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_EQ(Sys().GameCode, "gs75");
    EXPECT_EQ(Sys().StartListGame, "GS75");
    EXPECT_EQ(Sys().HorseLabels[1][2], " 2 Beta");
    EXPECT_EQ(Sys().DriverNames[1][2], "Kusk");
    EXPECT_EQ(Sys().RaceInfoLines[4][1], "2140m A");
    EXPECT_EQ(Sys().StartListTrack, "Jägersro");
    EXPECT_EQ(Forms().Data->caption(),
              QStringLiteral("Startlistor, streck och odds hämtade 13.12 18:00    GS75 Jägersro 2024-12-14"));
    EXPECT_EQ(Forms().Grafik->caption(),
              QStringLiteral("Startlistor och procent hämtade 13.12 18:00    GS75  Jägersro  2024-12-14"));
    EXPECT_TRUE(Forms().V75x->caption().startsWith(QStringLiteral("Trabol T7  v. 10.14          GS75 Jägersro")));

    // The main window's hidden GS75 button runs the same fetch.
    Sys().HorseLabels[1][2].clear();
    Find<QPushButton>(Forms().V75x, "Button47")->click();
    EXPECT_EQ(Sys().HorseLabels[1][2], " 2 Beta");

    // So do the graph window's hidden game buttons, each setting its game.
    Sys().HorseLabels[1][2].clear();
    Find<QPushButton>(Forms().Grafik, "Button47")->click();
    EXPECT_EQ(Sys().HorseLabels[1][2], " 2 Beta");
    Find<QPushButton>(Forms().Grafik, "Button3")->click();
    // Button3 sets the V75 game and hides itself.
    EXPECT_EQ(Sys().GameCode, "v75");
    EXPECT_TRUE(Find<QPushButton>(Forms().Grafik, "Button3")->isHidden());
}

// Each failure leaves the horses as they were; only StartListGame follows the current game code,
// as the first case shows.
TEST_F(FetchTest, ExportFetchFailuresChangeOnlyTheGameName) {
    Sys().GameCode = "v75";
    Sys().HorseLabels[1][1] = "keep";
    FetchStartListExport();
    ASSERT_EQ(Dialogs().messages.size(), 1);
    EXPECT_EQ(Dialogs().messages[0], QStringLiteral("Filen med startlistor saknas."));
    EXPECT_EQ(Sys().StartListGame, "V75");

    Dialogs().clear();
    // A GS75 line while the game is V75 is a file for the wrong game: it is refused with its own
    // message, and StartListsExist stays 0.
    server.Set("/tsexport.txt", ExportLine(1, 1, "Alfa"));
    FetchStartListExport();
    ASSERT_EQ(Dialogs().messages.size(), 1);
    EXPECT_TRUE(Dialogs().messages[0].startsWith(QStringLiteral("Listorna till programmet finns inte ännu för V75")));
    EXPECT_EQ(Sys().HorseLabels[1][1], "keep");
    EXPECT_EQ(Sys().StartListsExist, 0);

    // An error page that names the game but lists no horse.
    Dialogs().clear();
    server.Set("/tsexport.txt", "<html><title>V75: 500 Internal Server Error</title></html>\n");
    FetchStartListExport();
    EXPECT_EQ(Dialogs().messages, QStringList{QStringLiteral("Filen med startlistor saknas.")});
    EXPECT_EQ(Sys().HorseLabels[1][1], "keep");
    EXPECT_EQ(Sys().StartListsExist, 0);
    EXPECT_EQ(Sys().StartListEverImported, 0);
}

// Five requests, one per page, and every loader offline afterwards show the chain ran once
// through, in order, and ended.
TEST_F(FetchTest, TeletextChainLoadsFivePagesOneAfterTheOther) {
    ServeTeletext(10, 9, 8, 12);
    TATG* work = Forms().ATGForm;
    QSignalSpy last(work->WebBrowser[5], &PageLoader::DownloadComplete);
    Find<QPushButton>(Forms().V75x, "Button35")->click();
    ASSERT_TRUE(last.wait(20000));
    QApplication::processEvents();
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_EQ(Sys().GameKind, 1);
    EXPECT_EQ(Sys().HorseLabels[1][10], "10 Häst");
    EXPECT_EQ(Sys().HorseLabels[4][9], " 9 Häst B");
    // Page 3 serves 8 horses for legs 5 and 6, so number 9 is absent there; page 4 serves 12 for
    // leg 7.
    EXPECT_EQ(Sys().HorsePresent[6][9], 0);
    EXPECT_EQ(Sys().HorsePresent[7][12], 1);
    EXPECT_EQ(Sys().RaceInfoLines[2][1], "L2 1609m");
    // Start number 2 runs in every leg: values 1..7 of its status row.
    EXPECT_EQ(Sys().LegPercentages[1][2], 12);
    EXPECT_EQ(Sys().LegPercentages[7][2], 72);
    EXPECT_EQ(Sys().PercentagesExist, 1);
    EXPECT_EQ(Sys().StartListsExist, 1);
    EXPECT_EQ(Forms().Data->caption(), QStringLiteral("Lähtölistat     T75 Vermo 7     TILANNE 14.12"));
    for (int page = 1; page <= 5; ++page) EXPECT_TRUE(work->WebBrowser[std::size_t(page)]->offline());
    EXPECT_EQ(server.requests.size(), 5);
    // The busy cursor set for the fetch must be restored at its end.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The chain ends at page 1 here, so the spy waits on loader 1; a single request proves no later
// page was fetched.
TEST_F(FetchTest, TeletextChainStopsWhenThereIsNoStartList) {
    server.Set(TeletextPagePath(1), "<html>Ei sivua</html>\n");
    Sys().StartListsExist = 1;
    QSignalSpy first(Forms().ATGForm->WebBrowser[1], &PageLoader::DownloadComplete);
    Forms().V75x->FetchStartLists();
    ASSERT_TRUE(first.wait(20000));
    QApplication::processEvents();
    ASSERT_EQ(Dialogs().messages.size(), 1);
    EXPECT_TRUE(Dialogs().messages[0].startsWith(QStringLiteral("Lähtölistat voi noutaa normaalisti")));
    EXPECT_EQ(server.requests.size(), 1);
    // The earlier StartListsExist value survives the refused fetch.
    EXPECT_EQ(Sys().StartListsExist, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FetchTest, TeletextPagesWithoutAnyHorseChangeNothing) {
    for (int page = 1; page <= 4; ++page) server.Set(TeletextPagePath(page), TeletextPage("T75 Vermo", 0));
    server.Set(TeletextPagePath(5), StatusPage());
    SystemData& d = Sys();
    ASSERT_FALSE(ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused);
    // The snapshot of the tables before the fetch, taken after a V75 line page was imported.
    const auto before = std::make_unique<SystemTables>(d);
    QSignalSpy last(Forms().ATGForm->WebBrowser[5], &PageLoader::DownloadComplete);
    Forms().V75x->FetchStartLists();
    ASSERT_TRUE(last.wait(20000));
    QApplication::processEvents();
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8(kTeletextNotAvailable)});
    EXPECT_EQ(d.HorseLabels[1][1], "1 Ultion Face");
    EXPECT_TRUE(d.HorsePresent == before->HorsePresent);
    EXPECT_TRUE(d.LegPercentages == before->LegPercentages);
    EXPECT_EQ(d.StartListsExist, before->StartListsExist);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A teletext page past the bound of a page stops the chain unread, and the
// lists stay as they were, also those the earlier pages brought.
TEST_F(FetchTest, ATeletextPagePastItsBoundChangesNothing) {
    // Page 3 tests a start-list page over the limit, page 5 the status page; the pad makes each
    // exactly kPageTextLimit + 1 bytes.
    for (int tooLong : {3, 5}) {
        SCOPED_TRACE(tooLong);
        ServeTeletext(10, 9, 8, 12);
        QByteArray page = tooLong == 5 ? StatusPage() : TeletextPage("T75 Vermo 5-6", 8);
        page += QByteArray(qsizetype(kPageTextLimit) + 1 - page.size(), ' ');
        server.Set(TeletextPagePath(tooLong), page);
        SystemData& d = Sys();
        ASSERT_FALSE(ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused);
        // Copies only the SystemTables part of the program's data, which holds every table
        // compared below.
        const SystemTables before = d;
        Dialogs().clear();
        // The chain stops at the oversized page, so that page's loader is the one to wait for.
        QSignalSpy stopped(Forms().ATGForm->WebBrowser[std::size_t(tooLong)], &PageLoader::DownloadComplete);
        Forms().V75x->FetchStartLists();
        ASSERT_TRUE(stopped.wait(20000));
        QApplication::processEvents();
        EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8(kTeletextNotAvailable)});
        EXPECT_TRUE(d.HorseLabels == before.HorseLabels);
        EXPECT_TRUE(d.HorsePresent == before.HorsePresent);
        EXPECT_TRUE(d.LegPercentages == before.LegPercentages);
        EXPECT_TRUE(d.RaceInfoLines == before.RaceInfoLines);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(FetchTest, TotoPastesFromTheClipboard) {
    // Opening the teletext page goes through the hook, so only the recorded URL is checked.
    Forms().Data->Button21Click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], server.Base() + "/tekstitv/txt/460_0001.htm");
    Dialogs().clear();

    // The right leg's column begins at character 21.
    auto row = [](const QString& left, const QString& right) { return (" " + left).leftJustified(20) + right + "\n"; };
    QApplication::clipboard()->setText(" Lähtölistat Vermo (15) la 14.12.\n\n" + row("T75-1 2100 m", "Lähtö 2 T75-2") + "\n" +
                                       row(" 1 NOT READ", " 1 NOT READ") + row(" 1 Ahti", " 1 Bertta") +
                                       row(" 2 Cecilia", ""));
    Forms().Data->Button24Click();
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    // Code 12 is the page of legs 1 and 2, read from the T75-1 and T75-2 headings.
    EXPECT_EQ(Sys().PastePageCode, 12);
    EXPECT_EQ(Sys().HorseLabels[1][2], " 2 Cecilia         ");
    EXPECT_EQ(Sys().HorseLabels[2][1], " 1 Bertta");
    EXPECT_EQ(Sys().BetFileDate, "14.12");
    EXPECT_EQ(Sys().StartListGame, "Toto 75");
    EXPECT_TRUE(Forms().Grafik->caption().startsWith(QStringLiteral("Trabol T7 v. 10.14          Toto 75")));

    QApplication::clipboard()->setText(QStringLiteral("nothing to see"));
    Forms().Data->Button27Click();
    Forms().Data->Button28Click();
    // Button27 reports a bad list and Button28 a bad copy when the clipboard holds neither.
    EXPECT_EQ(Dialogs().messages, (QStringList{"Fel i listan.", "Fel i kopieringen."}));

    Dialogs().clear();
    QApplication::clipboard()->setText(QStringLiteral("TOTO75-PELIN\n  2    33   44\n"));
    Forms().Data->Button28Click();
    EXPECT_TRUE(Dialogs().messages.isEmpty());
    // The distribution row "2 33 44" gives number 2 its leg 1 value 33.
    EXPECT_EQ(Sys().PercentTexts[1][2], "33");

    // A paste past the bound of a paste is refused whole, and changes nothing.
    QApplication::clipboard()->setText(QStringLiteral("TOTO75-PELIN\n  2    55   66\n") +
                                       QString(qsizetype(kPageTextLimit), QLatin1Char(' ')));
    Forms().Data->Button28Click();
    EXPECT_EQ(Dialogs().messages, QStringList{"Fel i kopieringen."});
    EXPECT_EQ(Sys().PercentTexts[1][2], "33");
}

TEST_F(FetchTest, LaskeKeepsTheFinnishGameOfEveryFinnishList) {
    // Four horses a leg is enough for the teletext road to succeed.
    ServeTeletext(4, 4, 4, 4);
    auto row = [](const QString& left, const QString& right) { return (" " + left).leftJustified(20) + right + "\n"; };
    struct Road {
        const char* name;
        std::function<void()> bring;
    } roads[] = {
        {"Toto 75 start list",
         [&] {
             QApplication::clipboard()->setText(" Lähtölistat Vermo (15) la 14.12.\n\n" + row("T75-1 2100 m", "Lähtö 2 T75-2") +
                                                "\n" + row(" 1 NOT READ", " 1 NOT READ") + row(" 1 Ahti", " 1 Bertta"));
             Forms().Data->Button24Click();
         }},
        {"Toto 75 distribution",
         [] {
             QApplication::clipboard()->setText(QStringLiteral("TOTO75-PELIN\n  2    33   44\n"));
             Forms().Data->Button28Click();
         }},
        {"teletext",
         [] {
             QSignalSpy last(Forms().ATGForm->WebBrowser[5], &PageLoader::DownloadComplete);
             Forms().V75x->FetchStartLists();
             ASSERT_TRUE(last.wait(20000));
             QApplication::processEvents();
         }},
    };
    SystemData& d = Sys();
    TUtdelningen* u = Forms().Utdelningen;
    for (const Road& road : roads) {
        // Each road starts from a V75 list, so the payout window shows the V75 label before the
        // Finnish list arrives.
        ASSERT_FALSE(ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused);
        u->FormActivate();
        ASSERT_EQ(u->Label7->caption(), QStringLiteral("V75, 7 oikein [€]"));
        road.bring();
        // Stands for the user choosing the Finnish game after the list arrived.
        d.GameKind = 1;  // the user plays the Finnish game
        u->FormActivate();
        // Button1 must keep kind 1 and must not restore a Swedish game code left by the earlier
        // V75 list.
        u->Button1->click();
        EXPECT_EQ(d.GameKind, 1) << road.name;
        EXPECT_NE(d.GameCode, "v75") << road.name;
        EXPECT_NE(d.GameCode, "gs75") << road.name;
        EXPECT_EQ(u->Label7->caption(), QStringLiteral("Jakauma 7 oikein [€]")) << road.name;
    }
}

TEST_F(FetchTest, ARefusedTeletextFetchLeavesTheGame) {
    struct Case {
        const char* name;
        // Each case ends its chain at a different page, so the spy waits on that page's loader.
        int lastPage;  // the page whose load ends the fetch
        QByteArray startListPage;
    } cases[] = {
        {"no start list on the first page", 1, "<html>Ei sivua</html>\n"},
        {"pages without any horse", 5, TeletextPage("T75 Vermo", 0)},
    };
    SystemData& d = Sys();
    ASSERT_FALSE(ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused);
    for (const Case& c : cases) {
        for (int page = 1; page <= 4; ++page) server.Set(TeletextPagePath(page), c.startListPage);
        server.Set(TeletextPagePath(5), StatusPage());
        // Kind 2 with code v75 from the imported list; a refused fetch must leave both as they
        // were.
        d.GameKind = 2;
        QSignalSpy last(Forms().ATGForm->WebBrowser[std::size_t(c.lastPage)], &PageLoader::DownloadComplete);
        Forms().V75x->FetchStartLists();
        ASSERT_TRUE(last.wait(20000)) << c.name;
        QApplication::processEvents();
        EXPECT_EQ(d.GameKind, 2) << c.name;
        EXPECT_EQ(d.GameCode, "v75") << c.name;
        EXPECT_EQ(d.HorseLabels[1][1], "1 Ultion Face") << c.name;
    }
}

// The export and the teletext pages name their own list on the main window,
// the board and the graph window, whatever race the program held before.
TEST_F(FetchTest, TheFetchesNameTheirOwnListOnAllThreeWindows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const test::AnotherRace others[] = {test::AnotherRace::Gs75, test::AnotherRace::Toto75};
    for (const FetchRoad& road : FetchRoads()) {
        QStringList afresh;
        // Run 0 is the fresh program, so `afresh` holds its captions before runs 1 and 2, after a
        // GS75 and a Toto 75 race, are compared with them.
        for (int before = 0; before <= 2; ++before) {
            SCOPED_TRACE(std::string(road.name) + (before == 0 ? " afresh" : " after another race"));
            test::FreshProgram();
            // test::FreshProgram starts the program anew, and SetUp points the sites at the server
            // again for it.
            SetUp();
            if (before > 0) test::ShowAnotherRace(dir.path(), others[before - 1]);
            road.fetch();
            EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
            const QStringList shown = {Forms().V75x->caption(), Forms().Data->caption(), Forms().Grafik->caption()};
            if (before == 0) afresh = shown;
            else EXPECT_EQ(shown.join("\n").toStdString(), afresh.join("\n").toStdString());
        }
    }
}

// A system of a fetched list, saved and loaded afresh and after another
// race, shows and writes the same race.
TEST_F(FetchTest, ASystemOfAFetchedListLoadsAlikeAfreshAndAfterAnotherRace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int run = 0;
    for (const FetchRoad& road : FetchRoads()) {
        SCOPED_TRACE(road.name);
        test::FreshProgram();
        SetUp();
        road.fetch();
        ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        // A one-row coupon gives the saved system something to write, so the later checks compare
        // more than an empty system.
        test::AddCoupon(Sys(), test::SingleRowCoupon(1));
        // Each road saves to its own .Tr7 file in the temporary directory.
        const QString saved = dir.filePath(QStringLiteral("%1.Tr7").arg(QString::fromUtf8(road.name)));
        test::SaveSystemAs(saved);
        test::ExpectTheSameRaceInEveryStart(dir.path(), saved, run);
    }
}
