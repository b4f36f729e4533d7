// The board, its print and csv, the graph windows and the payout
// distribution after a system is loaded: the loaded race, whatever list the
// program showed before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/FormsUi.h"
#include "core/ListGame.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "core/system_fixture.h"
#include "another_race.h"
#include "gui_support.h"
#include "platform/QtPrintSurface.h"
#include "platform/RecordingSurface.h"
#include "reduction/TUtdelningen.h"
#include "startlists/BoardPrint.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "startlists/TF22.h"
#include "views/TGraf1.h"
#include "views/TGraf4.h"
#include "views/TA3.h"
#include "views/TGrafik.h"
#include "views/TStartlista2.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A V75 page of another day than the fixtures' lists: other horses, drivers
// and percentages at the same start numbers.
std::string SavedDaysPage() {
    std::string page = test::TabPage("V75", "");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"Horse ", "Steed "},
                                   {"Ultion Face", "Ocean Wind"},
                                   {"Brave Heart", "Quiet Storm"},
                                   {"Driver ", "Kusk "},
                                   {"40%", "35%"},
                                   {"60%", "65%"},
                                   {"BRONSDIVISIONEN", "GULDDIVISIONEN"}})
        page = ReplaceAll(page, from, to);
    return page;
}

// One horse row of the board as the user sees it.
struct BoardRow {
    QString name, driver, odds, percent;
    bool shown = false, struck = false;
    bool operator==(const BoardRow&) const = default;
};

void PrintTo(const BoardRow& r, std::ostream* os) {
    *os << "{" << r.name.toStdString() << "|" << r.driver.toStdString() << "|" << r.odds.toStdString() << "|"
        << r.percent.toStdString() << "|" << r.shown << r.struck << "}";
}

BoardRow RowOf(int leg, int h) {
    const TData* board = Forms().Data;
    BoardRow r;
    r.name = board->HLabel[leg][h]->text();
    if (board->KLabel[leg][h]) r.driver = board->KLabel[leg][h]->text();
    // Start number 16 has no odds on the board.
    if (h < kHorses) r.odds = board->OLabel[leg][h]->text();
    r.percent = board->PLabel[leg][h]->text();
    r.shown = !board->HorsePanel[leg][h]->isHidden();
    r.struck = board->HLabel[leg][h]->font().strikeOut();
    return r;
}

class BoardAfterLoad : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A page read by the capture window, as the user copies it there.
    static void Capture(const std::string& page, const char* button) {
        TATGBrowser* capture = Forms().ATGBrowser;
        capture->Show();
        QApplication::clipboard()->setText(QString::fromStdString(page));
        test::Press(Find<QPushButton>(capture, button));
        ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        capture->Close();
    }

    void Save() {
        Dialogs().fileNames = {path()};
        Find<QPushButton>(Forms().V75x, "Button9")->click();
    }
    void Load() {
        Dialogs().fileNames = {path()};
        Find<QPushButton>(Forms().V75x, "Button8")->click();
        ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    }
    QString path() const { return dir.filePath(QStringLiteral("toinen_paiva.Tr7")); }

    QTemporaryDir dir;
};

// The saved day's list on a board that showed it, other lists of the same
// run, another race worked on, or nothing.
struct Before {
    const char* name;
    bool newRun;
    std::string page;       // imported in the new run before the load
    const char* button;
    test::StartState state = test::StartState::Afresh;
};

const Before kBefore[] = {
    {"the saved list itself, in the same run", false, "", nullptr},
    {"a program started afresh", true, "", nullptr},
    {"a GS75 list of the tab layout", true, test::TabPage("GS75", ""), "KnGS75"},
    {"a V75 list of the line layout", true, test::LinePageV75(), "LinuxV75"},
    {"a GS75 race worked on", true, "", nullptr, test::StartState::AfterGs75Race},
    {"a Toto 75 race worked on", true, "", nullptr, test::StartState::AfterTotoRace},
};

}  // namespace

TEST_F(BoardAfterLoad, TheBoardShowsTheLoadedListWhateverItShowedBefore) {
    for (const Before& b : kBefore) {
        SCOPED_TRACE(b.name);
        test::FreshProgram();
        Capture(SavedDaysPage(), "KnV75");
        SystemData& d = Sys();
        test::SetMark(d, 2, 1, 1);
        TData* board = Forms().Data;
        board->Show();
        BoardRow saved[8][17];
        QString headings[8];
        for (int leg = 1; leg <= kLegs; ++leg) {
            headings[leg] = board->S[leg]->text();
            for (int h = 1; h <= kHorses; ++h) saved[leg][h] = RowOf(leg, h);
        }
        ASSERT_EQ(saved[1][1].name.toStdString(), "1 Ocean Wind");
        ASSERT_FALSE(saved[1][1].driver.isEmpty());
        Save();

        if (b.newRun) test::StartIn(b.state, dir.path());
        if (b.button) Capture(b.page, b.button);
        board = Forms().Data;
        board->Show();
        Load();

        const bool sameList = !b.newRun;
        for (int leg = 1; leg <= kLegs; ++leg) {
            EXPECT_EQ(board->S[leg]->text(), headings[leg]) << leg;
            for (int h = 1; h <= kHorses; ++h) {
                BoardRow expected = saved[leg][h];
                if (!sameList) expected.driver = expected.odds = QString();
                EXPECT_EQ(RowOf(leg, h), expected) << leg << "," << h;
            }
        }
    }
}

// The csv and the print of the loaded system: its horses under its own leg
// headings, no fetch time, no odds or points of the list shown before.
TEST_F(BoardAfterLoad, TheCsvAndThePrintCarryNothingOfTheEarlierList) {
    RecordingSurface printer;
    for (const Before& b : kBefore) {
        if (!b.button && b.state == test::StartState::Afresh) continue;
        SCOPED_TRACE(b.name);
        test::FreshProgram();
        Capture(SavedDaysPage(), "KnV75");
        SystemData& d = Sys();
        d.StartListFetchedAt.clear();   // the tab layout names no time
        const std::vector<std::string> savedCsv = BoardCsvLines(d);
        Save();

        test::StartIn(b.state, dir.path());
        if (b.button) Capture(b.page, b.button);
        d.HorsePoints[1][1] = 9;   // a points file of the earlier list
        if (b.button) {
            ASSERT_NE(d.StartListFetchedAt + d.DriverNames[1][1], "");
        }
        Load();

        std::vector<std::string> csv = BoardCsvLines(d);
        ASSERT_EQ(csv.size(), savedCsv.size());
        // The track is the bet file's, set by the load elsewhere.
        for (std::size_t i = 1; i < csv.size(); ++i) {
            // The odds are not kept in the file.
            std::string expected = savedCsv[i];
            if (!expected.starts_with("\"\"") && std::count(expected.begin(), expected.end(), ',') == 5) {
                std::size_t odds = 0;
                for (int comma = 0; comma < 3; ++comma) odds = expected.find(',', odds) + 1;
                expected.replace(odds, expected.find(',', odds) - odds, "\"0\"");
            }
            EXPECT_EQ(csv[i], expected) << "line " << i + 1;
        }

        SetPrinter(&printer);
        printer.Clear();
        Forms().Data->Button13Click();
        SetPrinter(nullptr);
        ASSERT_EQ(printer.Documents(), 1);
        for (const PrintOp& op : printer.Texts()) {
            EXPECT_EQ(op.text.find("16:20"), std::string::npos) << op.text;
            EXPECT_EQ(op.text.find("BRONSDIVISIONEN"), std::string::npos) << op.text;
            EXPECT_EQ(op.text.find("Bronsdivisionen"), std::string::npos) << op.text;
        }
    }
}

// A Finnish system and a GS75 one loaded after a V75 list was shown on the
// graph windows and its payout distribution worked out.
TEST_F(BoardAfterLoad, TheGraphAndPayoutWindowsDescribeTheLoadedSystem) {
    const struct {
        const char* game;
        const char* legHeading;     // of leg 4 on the graph window
        const char* legCaption;     // of the leg 4 window
    } cases[] = {
        {kFinnishGameCode, "", "75-4"},
        {kGs75GameCode, "GS75-4", "GS75-4   Lähtö 4   2100 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        test::FreshProgram();
        SystemData& d = Sys();
        SetListGame(d, c.game);
        for (int leg = 1; leg <= kLegs; ++leg) {
            d.RaceInfoLines[leg][1] = "Lähtö " + std::to_string(leg);
            d.RaceInfoLines[leg][2] = "2100 m";
            for (int h = 1; h <= 2; ++h) {
                d.HorseLabels[leg][h] = " " + std::to_string(h) + " Suomenhevonen";
                d.HorsePresent[leg][h] = 1;
            }
        }
        d.StartListsExist = 1;
        Save();

        test::FreshProgram();
        d.StartListDate = "2024-12-14";
        Capture(test::LinePageV75(), "LinuxV75");
        TGrafik* graph = Forms().Grafik;
        graph->Show();
        TGraf4* leg4 = Forms().Graf4;
        leg4->Show();
        leg4->FormActivate();
        ASSERT_TRUE(leg4->caption().startsWith("V75-4"));
        // The leg lists beside the main and the reduce window stand open.
        TStartlista2* list2 = Forms().Startlista2;
        list2->Show();
        list2->FormActivate();
        TA3* view3 = Forms().A3;
        view3->Show();
        view3->FormActivate();
        ASSERT_EQ(list2->HorseLabel[1]->text().toStdString(), "1 Horse 2A");
        TUtdelningen* payout = Forms().Utdelningen;
        payout->Show();
        payout->Button1->click();
        ASSERT_GT(payout->folkestapel[1]->width() + payout->folkestapel[2]->width(), 0);
        Load();

        graph->FormActivate();
        leg4->FormActivate();
        EXPECT_EQ(graph->LAvd[4]->text().toStdString(), c.legHeading);
        EXPECT_EQ(graph->Prop[4][1]->text().toStdString(), "Lähtö 4");
        EXPECT_EQ(graph->NameLabel[4][1]->text().toStdString(), " 1 Suomenhevonen");
        EXPECT_EQ(leg4->caption().toStdString(), c.legCaption);
        EXPECT_EQ(Forms().Graf1->caption().left(3).toStdString(), std::string(c.legCaption).substr(0, 3));
        EXPECT_EQ(list2->HorseLabel[1]->text().toStdString(), " 1 Suomenhevonen");
        EXPECT_EQ(view3->HorseLabel[2]->text().toStdString(), " 2 Suomenhevonen");
        for (int k = 1; k <= 15; ++k) {
            EXPECT_EQ(payout->folkestapel[k]->width(), 0) << k;
            EXPECT_EQ(payout->LFP[k]->caption().toStdString(), "") << k;
            EXPECT_EQ(payout->LSP[k]->caption().toStdString(), "") << k;
        }
        for (Form* w : std::initializer_list<Form*>{leg4, graph, list2, view3}) w->Close();
        payout->Close();
    }
}

// A leg pop-up open on the earlier list closes at the load, and the board
// shows the loaded list all the same.
TEST_F(BoardAfterLoad, AnOpenLegPopupClosesAndTheBoardIsRefilled) {
    Capture(SavedDaysPage(), "KnV75");
    Save();
    test::FreshProgram();
    Capture(test::TabPage("GS75", ""), "KnGS75");
    TData* board = Forms().Data;
    board->Show();
    board->KavdClick(2);
    ASSERT_EQ(Sys().LegPopupOpen[2], 1);
    ASSERT_TRUE(Forms().F22->isVisible());
    Load();
    EXPECT_EQ(Sys().LegPopupOpen[2], 0);
    EXPECT_FALSE(Forms().F22->isVisible());
    EXPECT_EQ(board->HLabel[2][1]->text().toStdString(), "1 Steed 2A");
    EXPECT_EQ(board->KLabel[2][1]->text().toStdString(), "");
}
