// The bet-file window of a loaded system, of a pasted Toto 75 set and of a
// program started afresh: the date, the track and the game it shows are
// those of the system it writes, and so is the file.
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "BetFileFixture.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "output/TATGFilform.h"
#include "reduction/TUtdelningen.h"
#include "startlists/OperatorPage.h"
#include "startlists/PastedToto.h"
#include "startlists/StartlistImportFixtures.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;

class BetFileAfterLoad : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    static void BringV75List() { ASSERT_FALSE(ImportTabPage(Sys(), test::TabPage("V75", ""), PageGame::V75).refused); }
    static void PasteTotoList() {
        ASSERT_FALSE(PasteTotoStartListText(Sys(), test::StartListPage(1, 2, 3, 3), 12).refused);
    }
    // One coupon of a single row, at the stake of the start (0,05 €).
    static void OneCoupon() { test::AddCoupon(Sys(), test::SingleRowCoupon(3)); }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    void SaveSystem(const char* name) {
        Dialogs().fileNames = {Path(name)};
        Find<QPushButton>(Forms().V75x, "Button9")->click();
    }
    void LoadSystem(const char* name) {
        Dialogs().fileNames = {Path(name)};
        Find<QPushButton>(Forms().V75x, "Button8")->click();
        ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    }
    // "Tallenna " of the bet-file window; the first line of the file written.
    QByteArray WriteBetFile(const char* name) {
        Dialogs().fileNames = {Path(name)};
        window()->Button1->click();
        return test::Bytes(Path(name)).split('\r').value(0);
    }
    static TATGFilform* window() { return Forms().ATGFilform; }
    static QString CheckedTrack() {
        for (QRadioButton* r : window()->findChildren<QRadioButton*>())
            if (r->isChecked() && r->parent()->objectName() == "GroupBoxRata") return r->objectName();
        return QStringLiteral("(none)");
    }

    QTemporaryDir dir;
};

// A V75 system and a Toto 75 system, each loaded in a program started afresh
// and after the other's list was brought in the same run: the bet file is
// for the system's own track, day and game, never the other list's.
TEST_F(BetFileAfterLoad, ALoadedSystemsBetFileIsForItsOwnTrackAndDay) {
    const struct Case {
        const char* name;
        void (*bring)();
        void (*bringOther)();
        const char* date;
        const char* track;
        const char* code;
        const char* firstLeg;
        const char* line;
    } cases[] = {
        {"v75", BringV75List, PasteTotoList, "07.12", "cbsolvalla", "SV", "V75-1",
         "SV;07.12;5;T75;3/3/3/3/3/3/3;0,05;0,05"},
        {"toto", PasteTotoList, BringV75List, "14.12", "cbh", "H", "T76-1", "H;14.12;5;T75;3/3/3/3/3/3/3;0,05;0,05"},
    };
    for (const Case& c : cases) {
        const std::string system = std::string(c.name) + ".Tr7";
        test::FreshProgram();
        c.bring();
        OneCoupon();
        SaveSystem(system.c_str());
        for (bool afresh : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (afresh ? " afresh" : " after the other list"));
            test::FreshProgram();
            if (!afresh) c.bringOther();
            LoadSystem(system.c_str());
            window()->Show();
            EXPECT_EQ(window()->Edit1->text(), c.date);
            EXPECT_EQ(CheckedTrack(), c.track);
            EXPECT_EQ(window()->Edit3->text(), c.code);
            EXPECT_EQ(window()->Label6->caption(), c.firstLeg);
            EXPECT_EQ(Sys().BetFileDate, c.date);
            const std::string betFile = std::string(c.name) + (afresh ? "-afresh.txt" : "-after.txt");
            EXPECT_EQ(WriteBetFile(betFile.c_str()), c.line);
            EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        }
    }
}

// The pasted page's day and track, in the window and after a save and load;
// opening the window empties neither.
TEST_F(BetFileAfterLoad, ATotoPastesDayAndTrackStayThroughTheWindowAndASave) {
    PasteTotoList();
    OneCoupon();
    window()->Show();
    EXPECT_EQ(window()->Edit1->text(), "14.12");
    EXPECT_EQ(CheckedTrack(), "cbh");
    EXPECT_EQ(window()->Edit3->text(), "H");
    EXPECT_EQ(Sys().BetFileDate, "14.12");
    window()->Close();
    SaveSystem("toto.Tr7");
    test::FreshProgram();
    LoadSystem("toto.Tr7");
    EXPECT_EQ(Sys().BetFileDate, "14.12");
    EXPECT_EQ(Sys().TrackName, "Vermo ");
}

// With no track known the window selects none and asks for one; nothing is
// written with a code the user never saw.
TEST_F(BetFileAfterLoad, WithNoTrackKnownTheWindowAsksForOne) {
    OneCoupon();
    window()->Show();
    EXPECT_EQ(CheckedTrack(), "(none)");
    EXPECT_EQ(window()->Edit3->text(), "");
    window()->Edit1->setText(QStringLiteral("21.12"));
    EXPECT_EQ(WriteBetFile("none.txt"), "");
    EXPECT_EQ(Dialogs().messages, QStringList{"Valitse rata tai kirjoita ratatunnus."});
    Dialogs().messages.clear();

    window()->TrackRadio(QStringLiteral("Forssa"))->click();
    EXPECT_EQ(WriteBetFile("forssa.txt"), "F;21.12;5;T75;3/3/3/3/3/3/3;0,05;0,05");
    EXPECT_TRUE(Dialogs().messages.isEmpty());
}

// A day and a track the user chose stay through the window's activations
// and a save; the next list brings its own, and so does a load.
TEST_F(BetFileAfterLoad, TheUsersDayAndTrackStayUntilAListOrALoadBringsItsOwn) {
    PasteTotoList();
    OneCoupon();
    SaveSystem("toto.Tr7");
    window()->Show();
    window()->Edit1->setText(QStringLiteral("15.12"));
    window()->TrackRadio(QStringLiteral("Teivo"))->click();
    window()->Close();
    window()->Show();
    EXPECT_EQ(window()->Edit1->text(), "15.12");
    EXPECT_EQ(CheckedTrack(), "cbt");
    SaveSystem("teivo.Tr7");

    // A code of the user's own goes with the captionless radio and stays.
    window()->Edit3->setText(QString());
    QTest::keyClicks(window()->Edit3, QStringLiteral("XY"));
    EXPECT_EQ(CheckedTrack(), "cbx");
    window()->Close();
    window()->Show();
    EXPECT_EQ(CheckedTrack(), "cbx");
    EXPECT_EQ(window()->Edit3->text(), "XY");
    window()->Close();

    BringV75List();
    window()->Show();
    EXPECT_EQ(window()->Edit1->text(), "07.12");
    EXPECT_EQ(CheckedTrack(), "cbsolvalla");
    window()->Close();

    LoadSystem("teivo.Tr7");
    window()->Show();
    EXPECT_EQ(window()->Edit1->text(), "15.12");
    EXPECT_EQ(CheckedTrack(), "cbt");
    window()->Close();

    LoadSystem("toto.Tr7");
    window()->Show();
    EXPECT_EQ(window()->Edit1->text(), "14.12");
    EXPECT_EQ(CheckedTrack(), "cbh");
}

// A system saved without a list is of no list's game, whatever list was
// brought before the load.
TEST_F(BetFileAfterLoad, ASystemOfNoListTakesNoGameOfTheListBefore) {
    OneCoupon();
    SaveSystem("nolist.Tr7");
    BringV75List();
    LoadSystem("nolist.Tr7");
    EXPECT_EQ(Sys().GameKind, 0);
    window()->Show();
    EXPECT_EQ(window()->Label6->caption(), "T76-1");
    EXPECT_EQ(CheckedTrack(), "(none)");
    EXPECT_EQ(window()->Edit1->text(), "");
    window()->Close();
    TUtdelningen* payout = Forms().Utdelningen;
    payout->Show();
    EXPECT_EQ(payout->Label7->caption().toStdString(), "Jakauma 7 oikein [€]");
}

}  // namespace
}  // namespace trabol
