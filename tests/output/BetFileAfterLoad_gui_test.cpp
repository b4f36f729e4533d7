// The bet-file window of a loaded system, of a pasted Toto 75 set and of a
// program started afresh: the date, the track and the game it shows are
// those of the system it writes, and so is the file.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BetFileFixture.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "another_race.h"
#include "grading/TRetta2.h"
#include "gui_support.h"
#include "output/TATGFilform.h"
#include "reduction/TUtdelningen.h"
#include "startlists/OperatorPage.h"
#include "startlists/PastedToto.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TData.h"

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
    // The same page pasted on the board, which names its day in the captions;
    // a set of another day held asks once before it goes.
    static void PasteTotoPageOnTheBoard() {
        const QStringList asked = test::QuestionOfTotoPage("14.12");
        QApplication::clipboard()->setText(QString::fromStdString(test::StartListPage(1, 2, 3, 3)));
        Forms().Data->Button24Click();
        ASSERT_EQ(Dialogs().messages, asked);
        Dialogs().messages.clear();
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
    // "Tallenna " of the bet-file window to a file written anew; the first
    // line of the file written.
    QByteArray WriteBetFile(const char* name) {
        QFile::remove(Path(name));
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
// and after another race: the bet file is for the system's own track, day
// and game, never the other race's.
TEST_F(BetFileAfterLoad, ALoadedSystemsBetFileIsForItsOwnTrackAndDay) {
    const struct Case {
        const char* name;
        void (*bring)();
        const char* date;
        const char* track;
        const char* code;
        const char* firstLeg;
        const char* line;
    } cases[] = {
        // The V75 list names race 1 for its first leg ("LOPP 1").
        {"v75", BringV75List, "07.12", "cbsolvalla", "SV", "V75-1",
         "SV;07.12;1;T75;3/3/3/3/3/3/3;0,05;0,05"},
        {"toto", PasteTotoList, "14.12", "cbh", "H", "T76-1", "H;14.12;5;T75;3/3/3/3/3/3/3;0,05;0,05"},
    };
    for (const Case& c : cases) {
        const std::string system = std::string(c.name) + ".Tr7";
        test::FreshProgram();
        c.bring();
        OneCoupon();
        SaveSystem(system.c_str());
        for (test::StartState start : test::kEveryStartState) {
            SCOPED_TRACE(std::string(c.name) + ", " + test::Describe(start));
            test::StartIn(start, dir.path());
            LoadSystem(system.c_str());
            window()->Show();
            EXPECT_EQ(window()->Edit1->text(), c.date);
            EXPECT_EQ(CheckedTrack(), c.track);
            EXPECT_EQ(window()->Edit3->text(), c.code);
            EXPECT_EQ(window()->Label6->caption(), c.firstLeg);
            EXPECT_EQ(Sys().BetFileDate, c.date);
            const std::string betFile = std::string(c.name) + "-" + std::to_string(int(start)) + ".txt";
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

// A system of no list keeps its game (none), the fields typed for it and its
// result window's payout fields after a load, whatever game the bet-file
// window showed before: after another game's list whose window was shown, or
// whose bet file was written, the window shows and writes what it does after
// a load afresh, and the system file written again is the one written then.
TEST_F(BetFileAfterLoad, ASystemOfNoListKeepsItsFieldsWhateverTheWindowShowedBefore) {
    OneCoupon();
    window()->Show();
    test::TypeBetFileFields(window(), QStringLiteral("14.12."), QStringLiteral("6"), QStringLiteral("lp"));
    const QByteArray line = "LP;14.12;6;T75;3/3/3/3/3/3/3;0,05;0,05";
    ASSERT_EQ(WriteBetFile("oma.txt"), line);
    window()->Close();
    SaveSystem("nolist.Tr7");
    const struct Before {
        const char* name;
        void (*bring)();  // none: a program started afresh
        bool writes;      // a bet file written for the list, or the window only shown
    } befores[] = {
        {"afresh", nullptr, false},
        {"a V75 list, its window shown", BringV75List, false},
        {"a V75 list, its bet file written", BringV75List, true},
        {"a GS75 list, its bet file written",
         [] { ASSERT_FALSE(ImportTabPage(Sys(), test::TabPage("GS75", ""), PageGame::GS75).refused); }, true},
        {"a Toto 75 list, its window shown", PasteTotoList, false},
    };
    QByteArray afresh;
    for (const Before& b : befores) {
        SCOPED_TRACE(b.name);
        test::FreshProgram();
        if (b.bring) {
            b.bring();
            OneCoupon();
            window()->Show();
            if (b.writes) {
                EXPECT_FALSE(WriteBetFile("lista.txt").isEmpty());
            }
            window()->Close();
        }
        LoadSystem("nolist.Tr7");
        window()->Show();
        EXPECT_EQ(window()->Label6->caption(), "T76-1");
        EXPECT_EQ(window()->Edit1->text(), "14.12");
        EXPECT_EQ(window()->Editforstaavdelning->text(), "6");
        EXPECT_EQ(CheckedTrack(), "cbx");
        EXPECT_EQ(window()->Edit3->text(), "LP");
        EXPECT_EQ(WriteBetFile("ladattu.txt"), line);
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        window()->Close();
        EXPECT_EQ(Sys().GameKind, 0);
        TRetta2* result = Forms().Retta2;
        result->Show();
        EXPECT_TRUE(result->Utd5Edit->isEnabled());
        result->Close();
        QFile::remove(Path("uudelleen.Tr7"));
        SaveSystem("uudelleen.Tr7");
        const QByteArray again = test::Bytes(Path("uudelleen.Tr7"));
        EXPECT_TRUE(again.contains("\r\nT7-lista;6;LP;\r\n"));
        if (!b.bring) {
            afresh = again;
        } else {
            EXPECT_TRUE(again == afresh) << "the system file written again differs from the one written afresh";
        }
    }
}

// A system built after a V75 list was shown and its horses removed ("Ta
// bort") is of that list's game, as the window showed it: its typed fields
// come back with it afresh and in the program that built it.
TEST_F(BetFileAfterLoad, ASystemBuiltAfterAListWasRemovedComesBackAsBuilt) {
    BringV75List();
    OneCoupon();
    window()->Show();
    window()->Close();
    test::Press(Find<QPushButton>(Forms().Data, QStringLiteral("Button29")));  // "Ta bort"
    window()->Show();
    test::TypeBetFileFields(window(), QString(), QStringLiteral("6"), QStringLiteral("lp"));
    const QByteArray line = WriteBetFile("oma.txt");
    EXPECT_TRUE(line.startsWith("LP;07.12;6;T75;")) << line.toStdString();
    window()->Close();
    SaveSystem("poistettu.Tr7");
    for (bool afresh : {false, true}) {
        SCOPED_TRACE(afresh ? "afresh" : "in the program that built it");
        if (afresh) test::FreshProgram();
        LoadSystem("poistettu.Tr7");
        window()->Show();
        EXPECT_EQ(window()->Label6->caption(), "V75-1");
        EXPECT_EQ(window()->Editforstaavdelning->text(), "6");
        EXPECT_EQ(CheckedTrack(), "cbx");
        EXPECT_EQ(WriteBetFile("ladattu.txt"), line);
        window()->Close();
    }
}

// A range of coupons chosen for a race's bet file stays with that race while
// it is held; a system loaded or another list brought in is offered all of
// its own coupons, whatever range the race before was written with.
TEST_F(BetFileAfterLoad, ACouponRangeStaysWithItsRace) {
    // The system held becomes one of five coupons.
    auto fiveCoupons = [] {
        Sys().CouponCount = 0;
        for (int horse = 1; horse <= 5; ++horse) test::AddCoupon(Sys(), test::SingleRowCoupon(horse));
    };
    auto couponsWritten = [this](const char* name) {
        window()->Show();
        const QByteArray first = WriteBetFile(name);
        window()->Close();
        const QList<QByteArray> lines = test::Bytes(Path(name)).split('\n');
        return first.isEmpty() ? QByteArray() : lines.value(lines.size() - 2).trimmed();  // "Yht;n;..."
    };
    PasteTotoList();
    fiveCoupons();
    SaveSystem("viisi.Tr7");
    const struct Road {
        const char* name;
        std::function<void()> bring;
    } roads[] = {
        {"a system loaded", [this] { LoadSystem("viisi.Tr7"); }},
        {"a V75 list brought in", [&fiveCoupons] {
             BringV75List();
             fiveCoupons();
         }},
        {"a Toto 75 page of another day pasted", [&fiveCoupons] {
             QApplication::clipboard()->setText(QString::fromStdString(
                 test::ReplacedAll(test::StartListPage(1, 2, 3, 3), "la 14.12.", "la 21.12.")));
             Forms().Data->Button24Click();
             Dialogs().messages.clear();
             fiveCoupons();
         }},
    };
    for (const Road& road : roads) {
        for (const auto& [from, to] : {std::pair{2, 3}, std::pair{1, 1}}) {
            SCOPED_TRACE(std::string(road.name) + " after the range " + std::to_string(from) + "-" + std::to_string(to));
            test::FreshProgram();
            LoadSystem("viisi.Tr7");
            window()->Show();
            window()->RadioButton2->click();
            window()->SpinEdit1->setValue(from);
            window()->SpinEdit2->setValue(to);
            window()->Close();
            const QByteArray written = "Yht;" + QByteArray::number(to - from + 1) + ";";
            EXPECT_TRUE(couponsWritten("osa.txt").startsWith(written));
            // The same race keeps its range between showings.
            EXPECT_TRUE(couponsWritten("osa2.txt").startsWith(written));
            EXPECT_TRUE(window()->RadioButton2->isChecked());

            road.bring();
            window()->Show();
            EXPECT_TRUE(window()->RadioButton1->isChecked());
            EXPECT_EQ(window()->labelalla->caption(), "kaikki kupongit, 5 kpl");
            EXPECT_EQ(window()->SpinEdit1->value(), 1);
            EXPECT_EQ(window()->SpinEdit2->value(), 1);
            window()->Close();
            EXPECT_TRUE(couponsWritten("kaikki.txt").startsWith("Yht;5;"));
        }
    }
}

// A system that an earlier version saved with the Saturday it guessed at
// start as the race day: loaded afresh or after another race, the window
// asks for the day and writes nothing until the user gives one.
TEST_F(BetFileAfterLoad, AnEarlierVersionsGuessedDayIsAskedFor) {
    PasteTotoList();
    OneCoupon();
    Sys().BetFileDate = "2026-12-19";  // as such a version saved it
    SaveSystem("vanha.Tr7");
    ASSERT_TRUE(test::Bytes(Path("vanha.Tr7")).contains("\r\n2026-12-19\r\n"));
    for (test::StartState start : test::kEveryStartState) {
        SCOPED_TRACE(test::Describe(start));
        test::StartIn(start, dir.path());
        LoadSystem("vanha.Tr7");
        window()->Show();
        EXPECT_EQ(window()->Edit1->text(), "");
        EXPECT_EQ(CheckedTrack(), "cbh");
        const std::string file = "tila" + std::to_string(int(start)) + ".txt";
        const char* name = file.c_str();
        EXPECT_EQ(WriteBetFile(name), "");
        EXPECT_EQ(Dialogs().messages, QStringList{"Anna T75/V75/GS75 päivämäärä."});
        EXPECT_FALSE(QFile::exists(Path(name)));
        Dialogs().messages.clear();
        window()->Edit1->setText(QStringLiteral("14.12"));
        EXPECT_EQ(WriteBetFile(name), "H;14.12;5;T75;3/3/3/3/3/3/3;0,05;0,05");
    }
}

// The Finnish game's first leg is its own: another race shown before leaves
// its first leg to no Toto 75 system, pasted or loaded; a first leg the user typed for the Finnish game comes back
// when the game is Finnish again.
TEST_F(BetFileAfterLoad, TheFinnishGamesFirstLegIsItsOwn) {
    auto bringGs75 = [this] {
        ASSERT_FALSE(ImportTabPage(Sys(), test::TabPage("GS75", ""), PageGame::GS75).refused);
        window()->Show();
        EXPECT_EQ(window()->Label6->caption(), "GS75-1");
        EXPECT_EQ(window()->Editforstaavdelning->text(), "1");  // its first leg is headed "LOPP 1"
        window()->Close();
    };
    PasteTotoPageOnTheBoard();
    OneCoupon();
    SaveSystem("toto.Tr7");
    const struct Case {
        const char* name;
        std::function<void()> bringToto;
    } cases[] = {
        {"pasted", [] { PasteTotoPageOnTheBoard(); }},
        {"loaded", [this] { LoadSystem("toto.Tr7"); }},
    };
    for (const Case& c : cases) {
        for (test::StartState start : test::kEveryStartState) {
            SCOPED_TRACE(std::string(c.name) + ", " + test::Describe(start));
            test::StartIn(start, dir.path());
            c.bringToto();
            if (Sys().CouponCount == 0) OneCoupon();
            window()->Show();
            EXPECT_EQ(window()->Label6->caption(), "T76-1");
            EXPECT_EQ(window()->Editforstaavdelning->text(), "5");
            const std::string betFile = std::string(c.name) + "-" + std::to_string(int(start)) + ".txt";
            // A pasted page leaves the coupons of the race before it.
            EXPECT_EQ(WriteBetFile(betFile.c_str()).left(14), "H;14.12;5;T75;");
            EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();

            // The user's own first leg for the Finnish game outlives a GS75 list.
            window()->Editforstaavdelning->clear();
            QTest::keyClicks(window()->Editforstaavdelning, QStringLiteral("6"));
            window()->Close();
            bringGs75();
            c.bringToto();
            window()->Show();
            EXPECT_EQ(window()->Editforstaavdelning->text(), "6");
            EXPECT_EQ(WriteBetFile(("own-" + betFile).c_str()).left(12), "H;14.12;6;T7");
            window()->Close();
        }
    }
}

// A field holding the file's separator, a line break or a control character
// is refused with a message that names the field and says what it takes,
// and nothing is written; a date of blanks is no date.  Afresh and after
// another list alike.
TEST_F(BetFileAfterLoad, AFieldThatWouldBreakTheFileIsRefused) {
    const QString semicolon = QStringLiteral("on puolipiste (;), joka erottaa tiedoston kentät");
    const QString control = QStringLiteral("on ohjausmerkki, jota tiedostoon ei voi kirjoittaa");
    auto refusal = [](const char* field, const QString& what) {
        return QString::fromStdString(test::FieldRefusal(field, what.toStdString()));
    };
    const struct Case {
        QString date, firstLeg, ownCode;  // no own code: the list's track
        QString message;
    } cases[] = {
        {QStringLiteral("14.12;5"), QStringLiteral("5"), QString(), refusal("Ravipäivä", semicolon)},
        {QStringLiteral("14.12") + QChar(u'\0'), QStringLiteral("5"), QString(), refusal("Ravipäivä", control)},
        {QStringLiteral("14.12"), QStringLiteral("5;6"), QString(), refusal("Lähtö", semicolon)},
        {QStringLiteral("14.12"), QStringLiteral("5"), QStringLiteral("SV\t"), refusal("Rata", control)},
        {QStringLiteral("   "), QStringLiteral("5"), QString(), QStringLiteral("Anna T75/V75/GS75 päivämäärä.")},
    };
    for (test::StartState start : test::kEveryStartState) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(test::Describe(start)) + ": " + c.message.toStdString());
            test::StartIn(start, dir.path());
            PasteTotoList();
            OneCoupon();
            window()->Show();
            window()->Edit1->setText(c.date);
            window()->Editforstaavdelning->setText(c.firstLeg);
            if (!c.ownCode.isEmpty()) {
                window()->cbx->click();
                window()->Edit3->setText(c.ownCode);
            }
            const QString savedBefore = window()->Sparadfil->caption();
            EXPECT_EQ(WriteBetFile("kentta.txt"), "");
            EXPECT_EQ(Dialogs().messages, QStringList{c.message});
            EXPECT_FALSE(QFile::exists(Path("kentta.txt")));
            EXPECT_EQ(window()->Sparadfil->caption(), savedBefore);
        }
    }
}

// A date line that a damaged system file or an odd page brings is no day:
// the window asks for one, and nothing is written.
TEST_F(BetFileAfterLoad, ADamagedFilesOrAnOddPagesDateIsRefused) {
    const QString message = QStringLiteral("Anna T75/V75/GS75 päivämäärä.");
    PasteTotoList();
    OneCoupon();
    SaveSystem("toto.Tr7");
    QByteArray bytes = test::Bytes(Path("toto.Tr7"));
    ASSERT_EQ(bytes.count("\r\n14.12\r\n"), 1);
    bytes.replace("\r\n14.12\r\n", "\r\n14.12;5\r\n");
    {
        QFile damaged(Path("vaurio.Tr7"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(bytes);
    }
    for (test::StartState start : test::kEveryStartState) {
        SCOPED_TRACE(test::Describe(start));
        test::StartIn(start, dir.path());
        LoadSystem("vaurio.Tr7");
        window()->Show();
        EXPECT_EQ(window()->Edit1->text(), "");
        EXPECT_EQ(WriteBetFile("vaurio.txt"), "");
        EXPECT_EQ(Dialogs().messages, QStringList{message});
        EXPECT_FALSE(QFile::exists(Path("vaurio.txt")));
    }

    test::FreshProgram();
    ASSERT_FALSE(ImportLinePage(Sys(), test::LinePage("V75", "14;5 dec 2024 16:20:00"), PageGame::V75).refused);
    OneCoupon();
    window()->Show();
    EXPECT_EQ(window()->Edit1->text(), "");
    EXPECT_EQ(WriteBetFile("sivu.txt"), "");
    EXPECT_EQ(Dialogs().messages, QStringList{message});
    EXPECT_FALSE(QFile::exists(Path("sivu.txt")));
}

}  // namespace
}  // namespace trabol
