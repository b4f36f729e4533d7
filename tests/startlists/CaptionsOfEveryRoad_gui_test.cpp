// Every road that brings a list names that list, its game and its turnover,
// on the main window, the board and the graph window, and names no list
// brought before it; a save writes those captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "another_race.h"
#include "StartlistImportFixtures.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "startlists/ImportRefreshUi.h"
#include "startlists/OperatorPage.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;

void Copy(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }

struct Captions {
    std::string main, board, graph;
    bool operator==(const Captions&) const = default;
};

void PrintTo(const Captions& c, std::ostream* os) {
    *os << "\n  main:  \"" << c.main << "\"\n  board: \"" << c.board << "\"\n  graph: \"" << c.graph << "\"";
}

// The window titles as the user reads them.
Captions Shown() {
    return {Forms().V75x->caption().toStdString(), Forms().Data->caption().toStdString(),
            Forms().Grafik->caption().toStdString()};
}

struct Road {
    const char* name;
    std::function<void()> bring;
};

const Road kRoads[] = {
    {"V75 line layout",
     [] {
         Copy(test::LinePageV75());
         test::Press(Forms().ATGBrowser->LinuxV75);
     }},
    {"GS75 tab layout",
     [] {
         Copy(test::TabPage("GS75", ""));
         test::Press(Forms().ATGBrowser->KnGS75);
     }},
    {"V75 tab layout",
     [] {
         Copy(test::TabPage("V75", ""));
         test::Press(Forms().ATGBrowser->KnV75);
     }},
    {"Toto 75 set",
     [] {
         // A set of another day held asks once before it goes.
         const QStringList asked = test::QuestionOfTotoPage("14.12");
         test::PasteTotoSet(test::TotoSetPage);
         EXPECT_EQ(Dialogs().messages, asked);
         Dialogs().messages.clear();
     }},
};

struct Before {
    const char* name;
    std::function<void(const QString& folder)> show;
};

const Before kBefore[] = {
    {"afresh", [](const QString&) {}},
    {"after a GS75 race", [](const QString& folder) { test::ShowAnotherRace(folder, test::AnotherRace::Gs75); }},
    {"after a Toto 75 race", [](const QString& folder) { test::ShowAnotherRace(folder, test::AnotherRace::Toto75); }},
    // A list with its pool turnover on the captions.
    {"after a V75 list of the line layout",
     [](const QString&) {
         Copy(test::LinePageV75());
         test::Press(Forms().ATGBrowser->LinuxV75);
         Forms().Grafik->Show();
     }},
};

class CaptionsOfEveryRoad : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The program started afresh and brought into `before`'s state.
    void Start(const Before& before) {
        test::FreshProgram();
        before.show(dir.path());
    }
    QTemporaryDir dir;
};

TEST_F(CaptionsOfEveryRoad, EveryRoadNamesItsOwnListOnAllThreeWindows) {
    for (const Road& road : kRoads) {
        Captions afresh;
        for (const Before& before : kBefore) {
            SCOPED_TRACE(std::string(road.name) + " " + before.name);
            Start(before);
            road.bring();
            EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
            const Captions shown = Shown();
            if (afresh.main.empty()) afresh = shown;
            else EXPECT_EQ(shown, afresh);

            // A save writes the captions shown.
            const QString saved = dir.filePath(QStringLiteral("tallennettu.Tr7"));
            Dialogs().fileNames = {saved};
            test::Press(Find<QPushButton>(Forms().V75x, "Button9"));
            std::vector<std::string> lines;
            ASSERT_TRUE(ReadTextLines(saved.toStdString(), lines, kSmallFileLimit));
            for (const std::string& caption : {shown.main, shown.board, shown.graph})
                EXPECT_NE(std::find(lines.begin(), lines.end(), caption), lines.end()) << caption;
        }
    }
}

// The tab layout names its list on the graph window as the line layout
// does, with the turnover its page gives; the board's label names the order
// the board is sorted in.
TEST_F(CaptionsOfEveryRoad, TheTabLayoutNamesItsListAndTurnoverOnTheGraphWindow) {
    for (const Before& before : kBefore) {
        SCOPED_TRACE(before.name);
        Start(before);
        Copy(test::TabPage("V75", ""));
        test::Press(Forms().ATGBrowser->KnV75);
        EXPECT_EQ(Forms().Grafik->caption().toStdString(),
                  "Trabol T7 v. 10.14          V75 SOLVALLA 2024-12-07  41 234 567 KR");
        EXPECT_EQ(Forms().Data->caption().toStdString(),
                  "Startlistor, streck och odds för V75 SOLVALLA 2024-12-07       41 234 567 KR");
        // The board is sorted by percentage, and its label says so.
        EXPECT_EQ(Forms().Data->Lordning->text().toStdString(), "prosentti");
    }
}

// A tab page without a turnover names none, whatever the list before it
// had.
TEST_F(CaptionsOfEveryRoad, ATabPageWithoutTurnoverNamesNone) {
    Copy(test::LinePageV75());
    test::Press(Forms().ATGBrowser->LinuxV75);
    ASSERT_TRUE(Forms().Data->caption().contains(QStringLiteral("41 234 567 kr")));
    Copy(test::ReplacedAll(test::TabPage("GS75", ""), "OMSÄTTNING 41 234 567 KR", "OMSÄTTNING"));
    test::Press(Forms().ATGBrowser->KnGS75);
    EXPECT_EQ(Forms().Data->caption().toStdString(), "Startlistor, streck och odds för GS75 SOLVALLA 2024-12-07       ");
    EXPECT_EQ(Forms().Grafik->caption().toStdString(), "Trabol T7 v. 10.14          GS75 SOLVALLA 2024-12-07  ");
}

// A road writes all three captions, an empty one as the others: no window
// goes on naming the list brought before.
TEST_F(CaptionsOfEveryRoad, AnEmptyCaptionIsWrittenLikeTheOthers) {
    const Captions kWritten[] = {{"", "lauta", "grafiikka"}, {"pää", "", "grafiikka"}, {"pää", "lauta", ""}};
    for (const Before& before : kBefore) {
        for (const Captions& written : kWritten) {
            SCOPED_TRACE(std::string(before.name) + ":" + ::testing::PrintToString(written));
            Start(before);
            ApplyImportCaptions(ImportCaptions{written.main, written.board, written.graph});
            EXPECT_EQ(Shown(), written);
        }
    }
}

}  // namespace
}  // namespace trabol
