/*
 * Drives the capture window through its buttons after a page is put on the clipboard. A line or
 * tab layout page fills `Sys()`'s tables, the board's and graph's panels and the captions, while a
 * page of the wrong game, an empty clipboard or an unreadable percentage gives one dialog message
 * and leaves the list as it was. The operator-site button goes through the open-URL hook and
 * writes the window's text area, and the help strip opens two help windows. Each test starts from
 * a fresh program, finds buttons by object name, and reads `Dialogs().messages` and the widgets to
 * see the outcome.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>

#include "StartlistImportFixtures.h"
#include "core/FormsUi.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "platform/WebAccess.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "startlists/TInfoLinux.h"
#include "startlists/TInfoOmHemtning.h"
#include "views/TGrafik.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

// `w` is taken when the fixture is built, so a test that restarts the program must fetch the
// capture window again instead of using `w`.
class CaptureWindowTest : public test::FreshProgramTest {
protected:
    void Copy(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }
    TATGBrowser* w = Forms().ATGBrowser;
};

}  // namespace

TEST_F(CaptureWindowTest, LineLayoutFillsTablesAndShowsOk) {
    // The window is shown first, so that the OK label can be seen to start hidden.
    w->Show();
    EXPECT_TRUE(w->LabelKlar->isHidden());
    Copy(test::LinePageV75());
    // Set before the import. The captions checked below name 2024-12-14.
    Sys().StartListDate = "2024-12-14";
    test::Press(Find<QPushButton>(w, "LinuxV75"));
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_EQ(Sys().HorseLabels[1][1], "1 Ultion Face");
    EXPECT_EQ(Sys().StartListsExist, 1);
    EXPECT_EQ(Sys().OwnOrderMode, 0);
    EXPECT_FALSE(w->LabelKlar->isHidden());
    EXPECT_FALSE(w->Button3->isHidden());
    EXPECT_TRUE(w->isVisible());
    // The whole board caption is compared: track, day, game and turnover.
    EXPECT_EQ(Forms().Data->caption(),
              QStringLiteral("Lähtölistat ja pelijakauma   Solvalla 2024-12-14  V75 41 234 567 kr "));
    EXPECT_TRUE(Forms().Grafik->caption().startsWith(QStringLiteral("Trabol T7 v. 10.14          V75 Solvalla")));
    EXPECT_TRUE(Forms().V75x->caption().startsWith(QStringLiteral("Trabol T7 v. 10.14          V75 Solvalla 2024-12-14")));

    // Coming back to the window hides "OK" and the way to the board again.
    w->FormActivate();
    EXPECT_TRUE(w->LabelKlar->isHidden());
    EXPECT_TRUE(w->Button3->isHidden());

    // "Siiry lähtölistaan" closes the window and shows the board.
    w->Button3->show();
    test::Press(w->Button3);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Forms().Data->isVisible());
}

// Leg 1 first gets sixteen horses and then three. Slot 16's panel, name, bar and percent label
// must be emptied, not left over from the first list.
TEST_F(CaptureWindowTest, ASixteenthHorseOfTheLastListLeavesTheBoardAndTheGraph) {
    w->Show();
    std::string sixteen = test::LinePageV75();
    std::string rows;
    // Rows 4 to 16 go before the "V75-2" heading, so they land in leg 1: 3 + 13 = 16 horses, each
    // with a driver, 4 % and odds of 9,00.
    for (int i = 4; i <= 16; ++i) rows += std::to_string(i) + "Extra " + std::to_string(i) + "\n\tDrv\t4%\t9,00\n";
    sixteen.insert(sixteen.find("V75-2\n"), rows);
    Copy(sixteen);
    test::Press(Find<QPushButton>(w, "LinuxV75"));
    TData* board = Forms().Data;
    TGrafik* graph = Forms().Grafik;
    ASSERT_EQ(Sys().HorsePresent[1][16], 1);
    EXPECT_FALSE(board->HorsePanel[1][16]->isHidden());
    EXPECT_EQ(graph->Bar[1][16]->width(), 4);

    Copy(test::LinePageV75());
    test::Press(Find<QPushButton>(w, "LinuxV75"));
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_TRUE(board->HorsePanel[1][16]->isHidden());
    EXPECT_EQ(graph->NameLabel[1][16]->text(), "");
    EXPECT_EQ(graph->Bar[1][16]->width(), 0);
    EXPECT_FALSE(graph->PercentLabel[1][16]->isVisible());
}

TEST_F(CaptureWindowTest, WrongGameIsRefusedAndChangesNothing) {
    w->Show();
    Copy(test::LinePageV75());
    // A V75 page through the GS75 button gives exactly one message. The list, the game code and
    // the OK label stay as in a fresh program.
    test::Press(Find<QPushButton>(w, "LinuxGS75"));
    ASSERT_EQ(Dialogs().messages.size(), 1);
    EXPECT_EQ(Dialogs().messages[0], QStringLiteral("Tämä on GS75 peliä varten. Noudata ohjeita 1-5."));
    EXPECT_EQ(Sys().StartListsExist, 0);
    EXPECT_EQ(Sys().GameCode, "");
    EXPECT_TRUE(w->LabelKlar->isHidden());

    Dialogs().clear();
    // An empty clipboard through the V75 tab button is refused with its own message, and the
    // window stays open.
    QApplication::clipboard()->clear();
    test::Press(Find<QPushButton>(w, "KnV75"));
    ASSERT_EQ(Dialogs().messages.size(), 1);
    EXPECT_EQ(Dialogs().messages[0], QStringLiteral("Den här delen är för V75. Följ ordningen 1-4."));
    EXPECT_TRUE(w->isVisible());
}

// Unlike the line layout, which leaves the capture window open, a tab layout import closes it and
// shows the board.
TEST_F(CaptureWindowTest, TabLayoutClosesTheWindowAndShowsTheBoard) {
    w->Show();
    Copy(test::TabPage("GS75", ""));
    test::Press(Find<QPushButton>(w, "KnGS75"));
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_EQ(Sys().GameCode, "gs75");
    EXPECT_EQ(Sys().LegPercentages[1][2], 70);
    // The board's refill took the reload request.
    EXPECT_EQ(Sys().BrowserBoardReloadPending, 0);
    EXPECT_EQ(Sys().BoardFilled, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Forms().Data->isVisible());
    // The tab layout's board caption is in other words than the line layout's and ends with the
    // turnover in capitals.
    EXPECT_EQ(Forms().Data->caption(), QStringLiteral("Startlistor, streck och odds för GS75 SOLVALLA 2024-12-07       41 234 567 KR"));
    EXPECT_TRUE(Forms().V75x->caption().startsWith(QStringLiteral("Trabol för V75 v. 10.14          GS75 SOLVALLA 2024-12-07")));
}

TEST_F(CaptureWindowTest, OperatorSiteOpensInTheWebBrowser) {
    QStringList opened;
    // The hook records the address instead of opening a browser. It is reset right after, because
    // the lambda holds `opened` by reference, and that list ends with the test.
    SetOpenUrlHook([&](const QString& url) { opened << url; return true; });
    test::Press(Find<QPushButton>(w, "Button1"));
    SetOpenUrlHook(nullptr);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith(QStringLiteral("https://")));
    EXPECT_EQ(opened[0].count('/'), 2);  // the host alone, without a path
}

TEST_F(CaptureWindowTest, HelpWindowsOpenFromTheStrip) {
    test::Press(Find<QPushButton>(w, "KnappLinuxHelp"));
    EXPECT_TRUE(Forms().InfoLinux->isVisible());
    EXPECT_EQ(Forms().InfoLinux->caption(), QStringLiteral("Linux"));
    EXPECT_TRUE(Find<QPlainTextEdit>(Forms().InfoLinux, "Memo1")->toPlainText().startsWith("Ohje Linuxiin"));
    // The help for fetching the lists opens from `Label15`, a plain widget, pressed like a button.
    test::Press(Find<QWidget>(w, "Label15"));
    EXPECT_TRUE(Forms().InfoOmHemtning->isVisible());
    EXPECT_EQ(Forms().InfoOmHemtning->caption(), QStringLiteral("Lähtölistat"));
    EXPECT_TRUE(Find<QPlainTextEdit>(Forms().InfoOmHemtning, "Memo1")
                    ->toPlainText()
                    .contains("Tiedot noudetaan järjestyksessä Hevonen-Ohjastaja-V75%/GS75%-voittajakerroin = V-kerroin."));
}

TEST_F(CaptureWindowTest, OpenedFromTheBoardAndTheMainWindow) {
    Forms().Data->Button1Click();
    EXPECT_TRUE(w->isVisible());
    // Hidden between the two opens, so the second one is seen to show it again.
    w->hide();
    test::Press(Find<QPushButton>(Forms().V75x, "Button34"));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(CaptureWindowTest, TabLayoutReadsDecimalPercentagesAndRefusesAnUnreadablePageWhole) {
    TData* board = Forms().Data;
    // Legs 1 to 7, horses 1 and 2: used to see that a refused page leaves the board's horses
    // shown.
    auto everyHorseShown = [board] {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 2; ++h)
                if (board->HorsePanel[leg][h]->isHidden()) return false;
        return true;
    };
    w->Show();
    std::string page = test::TabPage("V75", " ↑");
    // Leg 4's first "40%" becomes "7,5%". The board label and the stored percentage both read 8.
    page.replace(page.find("\t40%", page.find("V75-4\n")), 4, "\t7,5%");
    Copy(page);
    test::Press(Find<QPushButton>(w, "KnV75"));
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_TRUE(everyHorseShown());
    EXPECT_EQ(board->PLabel[4][1]->text(), "8");
    EXPECT_EQ(Sys().LegPercentages[4][1], 8);

    // A percentage that is no number at all: the page is refused whole.
    w->Show();
    // Leg 6's "60%" becomes "6 0%", which is no number.
    page.replace(page.find("\t60%", page.find("V75-6\n")), 4, "\t6 0%");
    // Leg 1's first 23 % becomes 21 %, so that any part of the page taken before the refusal would
    // show: the 23 read afterwards proves nothing was taken.
    page.replace(page.find("\t23%"), 4, "\t21%");
    Copy(page);
    test::Press(Find<QPushButton>(w, "KnV75"));
    EXPECT_EQ(Dialogs().messages, QStringList{QStringLiteral("'6 0' is not a valid integer value")});
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(everyHorseShown());
    EXPECT_EQ(Sys().LegPercentages[1][1], 23);
    EXPECT_EQ(board->PLabel[1][1]->text(), "23");
}

TEST_F(CaptureWindowTest, TheTextAreaSaysOnlyWhatTheProgramKnows) {
    // A browser that started may still show nothing: the text holds either
    // way and keeps the address in view; one that did not start is named.
    bool opens = true;
    // The hook's answer follows `opens`, which is switched between the two presses.
    SetOpenUrlHook([&](const QString&) { return opens; });
    auto* area = Find<QTextBrowser>(w, "WebBrowser1");
    test::Press(Find<QPushButton>(w, "Button1"));
    EXPECT_EQ(area->toPlainText(), PageToBrowserText(OperatorSite()));
    opens = false;
    test::Press(Find<QPushButton>(w, "Button1"));
    SetOpenUrlHook(nullptr);
    EXPECT_TRUE(area->toPlainText().contains(QStringLiteral("Selainta ei voitu avata."))) << area->toPlainText().toStdString();
    EXPECT_TRUE(area->toPlainText().contains(OperatorSite()));
}

// "V-kerroin" shows the odds alone: neither the tab nor the "%" that a page
// of the line layout leaves before them (nor the tab that ends a field of
// one decimal in the tab layout), with the user's separator; the stored
// odds texts stay as the page gave them.
TEST_F(CaptureWindowTest, TheBoardShowsTheOddsWithoutThePagesCharacters) {
    struct Odds {
        int leg, h;
        const char* shown;
    };
    const struct Case {
        const char* name;
        std::string page;
        const char* button;
        std::vector<Odds> odds;
    } cases[] = {
        {"line layout", test::LinePageV75(), "LinuxV75",
         {{1, 1, "4,35"}, {1, 2, "12,80"}, {1, 3, "EJ"}, {2, 1, "2,10"}, {7, 2, "1,55"}}},
        {"tab layout", test::TabPage("GS75", ""), "KnGS75", {{1, 1, "4,35"}, {1, 2, "4,5"}, {1, 3, "EJ"}, {2, 1, "2,10"}}},
    };
    // The program is restarted with each decimal separator. The expected odds text has its ','
    // replaced to match.
    for (char separator : {',', '.'}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", separator " + separator);
            test::FreshProgram(separator);
            // Fetched after the restart rather than taken from `w`.
            TATGBrowser* capture = Forms().ATGBrowser;
            capture->Show();
            Copy(c.page);
            test::Press(Find<QPushButton>(capture, c.button));
            ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
            TData* board = Forms().Data;
            board->Show();
            board->CBRank->setChecked(true);
            for (const Odds& o : c.odds) {
                const QString shown = QString::fromUtf8(o.shown).replace(',', QChar(separator));
                EXPECT_EQ(board->OLabel[o.leg][o.h]->text().toStdString(), shown.toStdString()) << o.leg << "," << o.h;
                EXPECT_TRUE(board->OLabel[o.leg][o.h]->isVisible());
            }
            // Every odds label of all 7 legs and 15 horses must hold only printable characters and
            // no '%', so no tab or percent sign of the page reaches the board.
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h)
                    for (QChar ch : board->OLabel[leg][h]->text())
                        EXPECT_TRUE(ch.isPrint() && ch != '%') << leg << "," << h << ": U+" << std::hex << int(ch.unicode());
        }
    }
    // Stored as the page gave them.
    EXPECT_EQ(Sys().OddsTexts[1][2], "4,5\t");
    // The line page is imported directly, without the window. Its stored odds keep the "%" and tab
    // the page puts before them.
    test::FreshProgram();
    ASSERT_FALSE(ImportLinePage(Sys(), test::LinePageV75(), PageGame::V75).refused);
    EXPECT_EQ(Sys().OddsTexts[1][1], "%\t4,35");
    EXPECT_EQ(Sys().OddsTexts[2][1], "%\t2,10");
}
