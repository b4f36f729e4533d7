// The day the main window, the board and the graph window name after a list
// is brought in: the list's own, whether the program was started afresh or
// held another list for which a bet file was written; and after a load the
// saved day, whatever list was held before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "StartlistImportFixtures.h"
#include "another_race.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "output/BetFileFixture.h"
#include "output/TATGFilform.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;

void Copy(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }

// Each test restarts the program in `dir` once for every start state, so every case begins with
// the held list and bet file that start state sets up, never with what the previous case left.
class ListDateTest : public test::FreshProgramTest {
protected:
    // If the temporary directory could not be made, `Path` and `StartIn` would point nowhere, so
    // the test stops here.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // The file name must be queued before the press, because the file dialog that `Button9` opens
    // takes its answer from `Dialogs().fileNames`.
    void SaveSystem(const char* name) {
        Dialogs().fileNames = {Path(name)};
        test::Press(Find<QPushButton>(Forms().V75x, "Button9"));
    }
    // Same as `SaveSystem` but with `Button8`. Any dialog message counts as a failed load and
    // stops the test, with the messages joined by "|".
    void LoadSystem(const char* name) {
        Dialogs().fileNames = {Path(name)};
        test::Press(Find<QPushButton>(Forms().V75x, "Button8"));
        ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    }
    // Only the start of each caption is compared, since the text after it (such as the turnover)
    // differs from list to list. A null `graph` leaves the graph window unchecked.
    static void ExpectCaptionsBegin(const char* main, const char* board, const char* graph) {
        EXPECT_TRUE(Forms().V75x->caption().startsWith(QString::fromUtf8(main))) << Forms().V75x->caption().toStdString();
        EXPECT_TRUE(Forms().Data->caption().startsWith(QString::fromUtf8(board))) << Forms().Data->caption().toStdString();
        if (graph) {
            EXPECT_TRUE(Forms().Grafik->caption().startsWith(QString::fromUtf8(graph)))
                << Forms().Grafik->caption().toStdString();
        }
    }

    // Holds the saved system file, and is the directory every `StartIn` restarts in, for as long
    // as the fixture lives.
    QTemporaryDir dir;
};

TEST_F(ListDateTest, EveryListsCaptionsNameItsOwnDay) {
    // `bring` copies a page to the clipboard and takes it in through one import. `main`, `board`
    // and `graph` are the caption beginnings expected of the three windows.
    const struct Case {
        const char* name;
        std::function<void()> bring;
        const char *main, *board, *graph;
    } cases[] = {
        {"V75 line layout",
         [] {
             Copy(test::LinePageV75());
             test::Press(Forms().ATGBrowser->LinuxV75);
         },
         "Trabol T7 v. 10.14          V75 Solvalla 2024-12-14          ",
         "Lähtölistat ja pelijakauma   Solvalla 2024-12-14  ", "Trabol T7 v. 10.14          V75 Solvalla 2024-12-14  "},
        {"GS75 line layout of Monday 14 December",
         [] {
             // The page's "14 dec 2026" turns into the day the captions show, 2026-12-14.
             Copy(test::LinePage("GS75", "14 dec 2026 16:20:00 uppdaterad"));
             test::Press(Forms().ATGBrowser->LinuxGS75);
         },
         "Trabol T7 v. 10.14          GS75 Solvalla 2026-12-14          ",
         "Lähtölistat ja pelijakauma   Solvalla 2026-12-14  ", "Trabol T7 v. 10.14          GS75 Solvalla 2026-12-14  "},
        {"V75 tab layout",
         [] {
             // The tab layout's day and upper-case track name come from the page itself. Its board
             // and main-window captions also begin with other words than the line layout's.
             Copy(test::TabPage("V75", ""));
             test::Press(Forms().ATGBrowser->KnV75);
         },
         "Trabol för V75 v. 10.14          V75 SOLVALLA 2024-12-07          ",
         "Startlistor, streck och odds för V75 SOLVALLA 2024-12-07 ",
         "Trabol T7 v. 10.14          V75 SOLVALLA 2024-12-07  "},
        {"Toto 75 page L 1-2 of la 14.12.",
         [] {
             // A set of another day held asks once before it goes.
             const QStringList asked = test::QuestionOfTotoPage("14.12");
             Copy(test::StartListPage(1, 2, 3, 3));
             // The board's click handler is called directly rather than through a button press.
             Forms().Data->Button24Click();
             // The question must be exactly the one expected. It is then cleared, so that the
             // shared empty-messages check after `bring` sees only what came later.
             EXPECT_EQ(Dialogs().messages, asked);
             Dialogs().messages.clear();
         },
         "Trabol T7 v. 10.14          Toto 75  14.12          ", "Lähtölistat ja pelijakauma    14.12  ",
         "Trabol T7 v. 10.14          Toto 75  14.12  "},
    };
    for (const Case& c : cases) {
        for (test::StartState start : test::kEveryStartState) {
            // Names the case and the start state in any failure, since one body runs for every
            // pair.
            SCOPED_TRACE(std::string(c.name) + ", " + test::Describe(start));
            test::StartIn(start, dir.path());
            // A message from the import, or a caption that begins with another day, shows that a
            // day of the held list or of the bet file leaked into the new list.
            c.bring();
            EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
            ExpectCaptionsBegin(c.main, c.board, c.graph);
        }
    }
}

// A Toto 75 system loaded and added to with a page of its set: the
// captions name the saved day, never that of the list held before the load.
TEST_F(ListDateTest, ALoadedTotoSystemsNextPageNamesTheSavedDay) {
    // The Toto 75 system is built and saved once, before the loop. Each start state then loads
    // that same file.
    Copy(test::StartListPage(1, 2, 3, 3));
    Forms().Data->Button24Click();
    // One coupon is added so the saved system has something to save.
    test::AddCoupon(Sys(), test::SingleRowCoupon(1));
    SaveSystem("toto.Tr7");
    for (test::StartState start : test::kEveryStartState) {
        SCOPED_TRACE(test::Describe(start));
        test::StartIn(start, dir.path());
        LoadSystem("toto.Tr7");
        // A page of the same set, taken through the board's `Button25`, adds to the loaded list.
        // No question may be asked, and the day stays the saved 14.12.
        Copy(test::StartListPage(3, 4, 3, 3));
        Forms().Data->Button25Click();
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        ExpectCaptionsBegin("Trabol T7 v. 10.14          Toto 75  14.12          ",
                            "Lähtölistat ja pelijakauma    14.12  ",
                            "Trabol T7 v. 10.14          Toto 75  14.12  ");
    }
}

}  // namespace
}  // namespace trabol
