// A loaded system's race is its own: the day its captions name (an earlier
// version's guessed day giving way to its bet-file date), and the first leg
// and own track code typed for it in the bet-file window.  Each runs in a
// program started afresh and in one where another race was worked on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "another_race.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "output/BetFileFixture.h"
#include "race_view.h"
#include "output/TATGFilform.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;

void Copy(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }

// A Toto 75 page of legs `left` and left + 1 of the day "d.m.", the horses
// of test::StartListPage.
std::string TotoPage(int left, const std::string& day) {
    return test::ReplacedAll(test::StartListPage(left, left + 1, 3, 3), "la 14.12.", "la " + day + ".");
}
// Pasted as the player pastes it; the one question before it replaces a set
// of another day is answered yes.
void PasteTotoPage(int left, const std::string& day, const std::string& page) {
    const QStringList asked = test::QuestionOfTotoPage(day);
    Dialogs().messages.clear();
    Copy(page);
    if (left == 1) Forms().Data->Button24Click();
    else Forms().Data->Button25Click();
    ASSERT_EQ(Dialogs().messages, asked) << Dialogs().messages.join("|").toStdString();
    Dialogs().messages.clear();
}
void PasteToto(int left, const std::string& day) { PasteTotoPage(left, day, TotoPage(left, day)); }
void BringV75LinePage() {
    Copy(test::LinePageV75());
    test::Press(Forms().ATGBrowser->LinuxV75);
}
void BringV75TabPage() {
    Copy(test::TabPage("V75", ""));
    test::Press(Forms().ATGBrowser->KnV75);
}

// Typed as the user types: select all, delete, type.
using test::another_race_detail::Retype;

class RaceOfTheFile : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)); }

    // A program started afresh, or one left after another race.
    void StartAs(bool afresh, test::AnotherRace other = test::AnotherRace::Gs75) {
        test::FreshProgram();
        if (!afresh) test::ShowAnotherRace(dir.path(), other);
    }
    // Files written again are written anew, without the question.
    void SaveSystem(const std::string& name) {
        QFile::remove(Path(name));
        Dialogs().fileNames = {Path(name)};
        test::Press(Find<QPushButton>(Forms().V75x, "Button9"));
    }
    void LoadSystem(const std::string& name) {
        Dialogs().fileNames = {Path(name)};
        test::Press(Find<QPushButton>(Forms().V75x, "Button8"));
        ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    }
    // "Tallenna " of the bet-file window; the first line of the file.
    QByteArray WriteBetFile(const std::string& name) {
        QFile::remove(Path(name));
        Dialogs().fileNames = {Path(name)};
        window()->Button1->click();
        return test::Bytes(Path(name)).split('\r').value(0);
    }
    // The file as an earlier version wrote it: each `from` as its `to`, and
    // `spare` for the spare text that this version marks.
    void AsEarlierVersion(const std::string& name, const std::vector<std::pair<QByteArray, QByteArray>>& changes,
                          const QByteArray& spare = {}) {
        QByteArray bytes = test::Bytes(Path(name));
        bytes.replace("\r\nT7-lista;;;\r\n", "\r\n" + spare + "\r\n");
        ASSERT_FALSE(bytes.contains("T7-lista;"));
        for (const auto& [from, to] : changes) {
            ASSERT_GT(bytes.count(from), 0) << from.toStdString();
            bytes.replace(from, to);
        }
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The file with its track line (the line two before the spare text
    // line) as `track`, and its spare text line as `spare`: as an earlier
    // version that kept a typed own code on the track line saved it.
    void WithTrackLine(const std::string& name, const QByteArray& track, const std::optional<QByteArray>& spare) {
        QList<QByteArray> lines = test::Bytes(Path(name)).split('\n');
        const qsizetype mark = SpareTextLineAt(lines);
        ASSERT_GE(mark, 2);
        lines[mark - 2] = track + '\r';
        if (spare) lines[mark] = *spare + '\r';
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n'));
    }
    // Where the spare text line of a file's lines (split at the line feeds)
    // stands, by the mark of this version; the track line is two before it.
    // -1 where there is none.
    static qsizetype SpareTextLineAt(const QList<QByteArray>& lines) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith("T7-lista;")) return i;
        return -1;
    }
    // A Toto 75 set's page "L 1-2" of the day and a coupon for it.
    static void TotoSetWithACoupon(const std::string& day) {
        PasteToto(1, day);
        test::AddCoupon(Sys(), test::SingleRowCoupon(1));
    }
    // The fields typed in the bet-file window, and the first line of the bet
    // file then written to `betFile` (none where it is empty).
    QByteArray TypedInTheWindow(std::initializer_list<std::pair<QLineEdit*, QString>> typed, const std::string& betFile = {}) {
        window()->Show();
        for (const auto& [edit, text] : typed) Retype(edit, text);
        const QByteArray line = betFile.empty() ? QByteArray() : WriteBetFile(betFile);
        window()->Close();
        return line;
    }
    // The captions of a Toto 75 set of the day whose pages name no track.
    static void ExpectTotoCaptions(const std::string& day) {
        ExpectCaptionsBegin("Trabol T7 v. 10.14          Toto 75  " + day + "          ",
                            "Lähtölistat ja pelijakauma    " + day + "  ", "Trabol T7 v. 10.14          Toto 75  " + day + "  ");
    }
    static QStringList ShownCaptions() {
        return {Forms().V75x->caption(), Forms().Data->caption(), Forms().Grafik->caption()};
    }
    static TATGFilform* window() { return Forms().ATGFilform; }
    static QString CheckedTrack() {
        for (QRadioButton* r : window()->findChildren<QRadioButton*>())
            if (r->isChecked() && r->parent()->objectName() == "GroupBoxRata") return r->objectName();
        return QStringLiteral("(none)");
    }
    // The captions as they stand, each as long as the beginning it is to have.
    static void ExpectCaptionsBegin(const std::string& main, const std::string& board, const std::string& graph) {
        auto begin = [](const Form* f, const std::string& wanted) {
            return f->caption().toStdString().substr(0, wanted.size());
        };
        EXPECT_EQ(begin(Forms().V75x, main), main);
        EXPECT_EQ(begin(Forms().Data, board), board);
        if (!graph.empty()) {
            EXPECT_EQ(begin(Forms().Grafik, graph), graph);
        }
    }

    QTemporaryDir dir;
};

// An earlier version saved the Saturday it guessed at start as the list's
// day in the captions.  Loaded, the captions name the bet-file date where
// the guess disagrees with it, none where that date is the guess too, and
// keep a day that agrees; a save writes what they name.
TEST_F(RaceOfTheFile, AnEarlierVersionsGuessedDayGivesWayToTheBetFileDate) {
    const struct Case {
        const char* name;
        std::function<void()> bring;
        std::vector<std::pair<QByteArray, QByteArray>> changes;  // what the earlier version wrote instead
        std::string main, board, graph;
    } cases[] = {
        {"V75 line list of 14.12", BringV75LinePage, {{"2024-12-14", "2026-12-19"}},
         "Trabol T7 v. 10.14          V75 Solvalla 14.12          ", "Lähtölistat ja pelijakauma   Solvalla 14.12  ",
         "Trabol T7 v. 10.14          V75 Solvalla 14.12  "},
        {"Toto 75 set of 14.12", [] { PasteToto(1, "14.12"); }, {{"14.12 ", "2026-12-19 "}},
         "Trabol T7 v. 10.14          Toto 75  14.12          ", "Lähtölistat ja pelijakauma    14.12  ",
         "Trabol T7 v. 10.14          Toto 75  14.12  "},
        {"guessed bet-file date too", BringV75LinePage,
         {{"\r\n14.12\r\n", "\r\n2026-12-19\r\n"}, {"2024-12-14", "2026-12-19"}},
         "Trabol T7 v. 10.14          V75 Solvalla           ", "Lähtölistat ja pelijakauma   Solvalla   ",
         "Trabol T7 v. 10.14          V75 Solvalla   "},
        {"tab list of 7 December, bet-file date 07.12", BringV75TabPage, {},
         "Trabol för V75 v. 10.14          V75 SOLVALLA 2024-12-07          ",
         "Startlistor, streck och odds för V75 SOLVALLA 2024-12-07 ", ""},
    };
    for (const Case& c : cases) {
        test::FreshProgram();
        c.bring();
        test::AddCoupon(Sys(), test::SingleRowCoupon(1));
        SaveSystem("vanha.Tr7");
        AsEarlierVersion("vanha.Tr7", c.changes);
        for (bool afresh : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (afresh ? " afresh" : " after another race"));
            StartAs(afresh);
            LoadSystem("vanha.Tr7");
            ExpectCaptionsBegin(c.main, c.board, c.graph);
            SaveSystem("uusi.Tr7");
            EXPECT_FALSE(test::Bytes(Path("uusi.Tr7")).contains("2026-12-19"));
        }
    }
}

// A Toto 75 set of 28.11 whose bet file was written for 14.12: loaded, its
// captions and the next page of the set name 28.11, never the bet-file date.
TEST_F(RaceOfTheFile, ALoadedListsDayIsTheCaptionsNotTheBetFileDate) {
    TotoSetWithACoupon("28.11");
    ASSERT_TRUE(TypedInTheWindow({{window()->Edit1, "14.12"}}, "veto.txt").startsWith("H;14.12;5;T75;"));
    SaveSystem("toto.Tr7");
    for (bool afresh : {true, false}) {
        SCOPED_TRACE(afresh ? "afresh" : "after another race");
        StartAs(afresh);
        LoadSystem("toto.Tr7");
        ExpectCaptionsBegin("Trabol T7 v. 10.14          Toto 75  28.11", "Lähtölistat ja pelijakauma    28.11",
                            "Trabol T7 v. 10.14          Toto 75  28.11");
        PasteToto(3, "28.11");
        ExpectTotoCaptions("28.11");
        window()->Show();
        EXPECT_EQ(window()->Edit1->text(), "14.12");
        window()->Close();
    }
}

// A held set of another day with the same horses is not the loaded
// system's list: the next page names the loaded day.
TEST_F(RaceOfTheFile, ASetOfAnotherDayWithTheSameHorsesIsNotTheLoadedList) {
    PasteToto(1, "14.12");
    test::AddCoupon(Sys(), test::SingleRowCoupon(1));
    SaveSystem("toto.Tr7");
    for (bool afresh : {true, false}) {
        SCOPED_TRACE(afresh ? "afresh" : "after another race");
        StartAs(afresh);
        PasteToto(1, "21.12");
        LoadSystem("toto.Tr7");
        PasteToto(3, "14.12");
        ExpectTotoCaptions("14.12");
    }
}

// A first leg and a track code typed for another race never reach a loaded
// system of its own race: it writes the first leg of its game and its track.
TEST_F(RaceOfTheFile, ALoadedSystemWritesItsOwnFirstLegNotAnotherRaces) {
    const struct Case {
        const char* name;
        std::function<void()> bring;
        test::AnotherRace other;
        const char* firstLeg;  // the game's, or the race its list names for its first leg
        const char* line;
    } cases[] = {
        {"Toto 75 of 14.12, the other race a Toto 75 set of 21.12", [] { PasteToto(1, "14.12"); },
         test::AnotherRace::Toto75, "5", "H;14.12;5;T75;1/1/1/1/1/1/1;0,05;0,05"},
        {"Toto 75 of 14.12, the other race GS75", [] { PasteToto(1, "14.12"); }, test::AnotherRace::Gs75, "5",
         "H;14.12;5;T75;1/1/1/1/1/1/1;0,05;0,05"},
        {"V75 of 14.12, first leg Lopp 4", BringV75LinePage, test::AnotherRace::Toto75, "4",
         "SV;14.12;4;T75;1/1/1/1/1/1/1;0,05;0,05"},
    };
    for (const Case& c : cases) {
        test::FreshProgram();
        c.bring();
        test::AddCoupon(Sys(), test::SingleRowCoupon(1));
        SaveSystem("oma.Tr7");
        for (bool afresh : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (afresh ? " afresh" : " after another race"));
            StartAs(afresh, c.other);
            LoadSystem("oma.Tr7");
            window()->Show();
            EXPECT_EQ(window()->Editforstaavdelning->text(), c.firstLeg);
            EXPECT_NE(CheckedTrack(), "cbx");
            EXPECT_EQ(WriteBetFile(afresh ? "afresh.txt" : "after.txt"), c.line);
            window()->Close();
        }
    }
}

// The date, first leg and own track code typed for a system are saved with
// it and come back after a load in any program; another list brings its
// own, and the system's come back with it.
TEST_F(RaceOfTheFile, TheFirstLegAndTrackCodeTypedForARaceComeBackWithIt) {
    const struct Case {
        const char* name;
        std::function<void()> bring;
        test::AnotherRace other;
        const char* firstLeg;
        const char* line;
    } cases[] = {
        {"Toto 75", [] { PasteToto(1, "14.12"); }, test::AnotherRace::Gs75, "6", "LP;15.12;6;T75;1/1/1/1/1/1/1;0,05;0,05"},
        {"GS75", [] { Copy(test::LinePage("GS75", "14 dec 2024 16:20:00")); test::Press(Forms().ATGBrowser->LinuxGS75); },
         test::AnotherRace::Toto75, "3", "LP;15.12;3;T75;1/1/1/1/1/1/1;0,05;0,05"},
    };
    for (const Case& c : cases) {
        test::FreshProgram();
        c.bring();
        test::AddCoupon(Sys(), test::SingleRowCoupon(1));
        window()->Show();
        Retype(window()->Edit1, QStringLiteral("15.12"));
        Retype(window()->Editforstaavdelning, QString::fromUtf8(c.firstLeg));
        Retype(window()->Edit3, QStringLiteral("LP"));
        ASSERT_EQ(WriteBetFile("kirjoitettu.txt"), c.line);
        window()->Close();
        SaveSystem("kirjoitettu.Tr7");
        for (bool afresh : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (afresh ? " afresh" : " after another race"));
            StartAs(afresh, c.other);
            LoadSystem("kirjoitettu.Tr7");
            for (int shown = 0; shown < 2; ++shown) {  // and while the list is held
                window()->Show();
                EXPECT_EQ(window()->Edit1->text(), "15.12");
                EXPECT_EQ(window()->Editforstaavdelning->text(), c.firstLeg);
                EXPECT_EQ(CheckedTrack(), "cbx");
                EXPECT_EQ(window()->Edit3->text(), "LP");
                EXPECT_EQ(WriteBetFile(afresh ? "afresh.txt" : "after.txt"), c.line);
                window()->Close();
            }
            BringV75TabPage();  // its first leg is headed "LOPP 1"
            window()->Show();
            EXPECT_EQ(window()->Editforstaavdelning->text(), "1");
            EXPECT_EQ(CheckedTrack(), "cbsolvalla");
            window()->Close();
            LoadSystem("kirjoitettu.Tr7");
            window()->Show();
            EXPECT_EQ(window()->Editforstaavdelning->text(), c.firstLeg);
            EXPECT_EQ(window()->Edit3->text(), "LP");
            window()->Close();
        }
    }
}

// The window sets a Swedish game's own first leg at every activation only
// where the user typed none for the race: one typed stays.
TEST_F(RaceOfTheFile, AFirstLegTypedForASwedishListStaysThroughActivations) {
    for (bool afresh : {true, false}) {
        SCOPED_TRACE(afresh ? "afresh" : "after another race");
        StartAs(afresh, test::AnotherRace::Toto75);
        BringV75TabPage();  // its first leg is headed "LOPP 1"
        test::AddCoupon(Sys(), test::SingleRowCoupon(1));
        window()->Show();
        EXPECT_EQ(window()->Editforstaavdelning->text(), "1");
        Retype(window()->Editforstaavdelning, QStringLiteral("7"));
        window()->Close();
        window()->Show();
        EXPECT_EQ(window()->Editforstaavdelning->text(), "7");
        window()->Close();
    }
}

// A file of an earlier version keeps no typed fields: it loads as before,
// with its game's first leg, and its spare text passes through a save.
TEST_F(RaceOfTheFile, AnEarlierVersionsFileLoadsWithItsGamesFirstLeg) {
    PasteToto(1, "14.12");
    test::AddCoupon(Sys(), test::SingleRowCoupon(1));
    SaveSystem("vanha.Tr7");
    AsEarlierVersion("vanha.Tr7", {}, "vapaa teksti");
    ASSERT_EQ(test::Bytes(Path("vanha.Tr7")).count("\r\nvapaa teksti\r\n"), 1);
    for (bool afresh : {true, false}) {
        SCOPED_TRACE(afresh ? "afresh" : "after another race");
        StartAs(afresh);
        LoadSystem("vanha.Tr7");
        window()->Show();
        EXPECT_EQ(WriteBetFile("vanha.txt"), "H;14.12;5;T75;1/1/1/1/1/1/1;0,05;0,05");
        window()->Close();
        SaveSystem("uusi.Tr7");
        EXPECT_EQ(test::Bytes(Path("uusi.Tr7")).count("\r\nT7-lista;;;vapaa teksti\r\n"), 1);
    }
}

// An earlier version's Toto 75 set of 28.11 whose bet file was written for
// 14.12: a day and a month in the captions were never that version's guess
// (a year-month-day), so the list is of 28.11, and its own next page adds to
// it.
TEST_F(RaceOfTheFile, AnEarlierVersionsDayAndMonthInTheCaptionsIsTheListsDay) {
    TotoSetWithACoupon("28.11");
    ASSERT_TRUE(TypedInTheWindow({{window()->Edit1, "14.12"}}, "veto.txt").startsWith("H;14.12;5;T75;"));
    SaveSystem("vanha.Tr7");
    AsEarlierVersion("vanha.Tr7", {});
    for (test::StartState start : test::kEveryStartState) {
        SCOPED_TRACE(test::Describe(start));
        test::StartIn(start, dir.path());
        LoadSystem("vanha.Tr7");
        ExpectTotoCaptions("28.11");
        PasteToto(3, "28.11");
        EXPECT_NE(Sys().HorseLabels[1][1].find("Left Horse 1"), std::string::npos) << "the set's other legs were emptied";
        ExpectTotoCaptions("28.11");
        window()->Show();
        EXPECT_EQ(window()->Edit1->text(), "14.12");
        window()->Close();
    }
}

// A saved bet-file date with blanks at its ends or a closing point names its
// day as "07.12" does: an earlier version's year-month-day in the captions
// that it agrees with stands.
TEST_F(RaceOfTheFile, ASavedBetFileDateNamesItsDayTrimmed) {
    for (const char* saved : {" 07.12 ", "07.12."}) {
        test::FreshProgram();
        BringV75TabPage();
        test::AddCoupon(Sys(), test::SingleRowCoupon(1));
        SaveSystem("tab.Tr7");
        AsEarlierVersion("tab.Tr7", {{"\r\n07.12\r\n", QByteArray("\r\n") + saved + "\r\n"}});
        for (test::StartState start : test::kEveryStartState) {
            SCOPED_TRACE(std::string("\"") + saved + "\", " + test::Describe(start));
            test::StartIn(start, dir.path());
            LoadSystem("tab.Tr7");
            ExpectCaptionsBegin("Trabol för V75 v. 10.14          V75 SOLVALLA 2024-12-07          ",
                                "Startlistor, streck och odds för V75 SOLVALLA 2024-12-07 ",
                                "Trabol T7 v. 10.14          V75 SOLVALLA 2024-12-07  ");
        }
    }
}

// An earlier version kept an own track code typed in the bet-file window
// as the file's track: a track line that names no track of the window comes
// back as the own code, and the bet file is written with it.
TEST_F(RaceOfTheFile, AnEarlierVersionsOwnTrackCodeComesBackAsTheOwnCode) {
    TotoSetWithACoupon("28.11");
    SaveSystem("vanha.Tr7");
    WithTrackLine("vanha.Tr7", "QX", QByteArray());
    for (test::StartState start : test::kEveryStartState) {
        SCOPED_TRACE(test::Describe(start));
        test::StartIn(start, dir.path());
        LoadSystem("vanha.Tr7");
        window()->Show();
        EXPECT_EQ(CheckedTrack(), "cbx");
        EXPECT_EQ(window()->Edit3->text(), "QX");
        EXPECT_EQ(WriteBetFile("vanha.txt"), "QX;28.11;5;T75;1/1/1/1/1/1/1;0,05;0,05");
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        window()->Close();
    }
}

// A mark of this version whose own code is not the code on the track line
// was left by an earlier version that saved the file again with a code of
// its own: the mark's first leg and code are stale, and the file is that
// version's.  A mark that agrees with the track line is the file's own.
TEST_F(RaceOfTheFile, AMarkThatDisagreesWithTheTrackLineIsNotTheFiles) {
    const struct Case {
        const char* name;
        QByteArray track;
        const char* firstLeg;
        const char* code;
        const char* line;
    } cases[] = {
        {"saved again with the code QX", "QX", "5", "QX", "QX;28.11;5;T75;1/1/1/1/1/1/1;0,05;0,05"},
        {"the code on the track line as the mark's", "LP", "6", "LP", "LP;28.11;6;T75;1/1/1/1/1/1/1;0,05;0,05"},
    };
    for (const Case& c : cases) {
        test::FreshProgram();
        TotoSetWithACoupon("28.11");
        TypedInTheWindow({{window()->Editforstaavdelning, "6"}, {window()->Edit3, "LP"}});
        SaveSystem("merkki.Tr7");
        ASSERT_TRUE(test::Bytes(Path("merkki.Tr7")).contains("\r\nT7-lista;6;LP;\r\n"));
        WithTrackLine("merkki.Tr7", c.track, std::nullopt);
        for (test::StartState start : test::kEveryStartState) {
            SCOPED_TRACE(std::string(c.name) + ", " + test::Describe(start));
            test::StartIn(start, dir.path());
            LoadSystem("merkki.Tr7");
            window()->Show();
            EXPECT_EQ(window()->Editforstaavdelning->text(), c.firstLeg);
            EXPECT_EQ(CheckedTrack(), "cbx");
            EXPECT_EQ(window()->Edit3->text(), c.code);
            EXPECT_EQ(WriteBetFile("merkki.txt"), c.line);
            window()->Close();
        }
    }
}

// The first leg the window offers is the race the list names for its first
// leg, where it names one, else the game's own; a number typed wins over
// it.  Both come back with the system after a save and a load.
TEST_F(RaceOfTheFile, TheFirstLegOfferedIsTheRaceTheListNames) {
    const struct Case {
        const char* name;
        std::function<void()> bring;
        const char* offered;
        const char* head;  // the bet file's first fields, with the first leg offered
    } cases[] = {
        {"V75 line layout, Lopp 4", BringV75LinePage, "4", "SV;14.12;4;"},
        {"GS75 line layout, Lopp 2",
         [] {
             Copy(test::ReplacedAll(test::LinePage("GS75", "14 dec 2024 16:20:00"), "Lopp 4 ", "Lopp 2 "));
             test::Press(Forms().ATGBrowser->LinuxGS75);
         },
         "2", "SV;14.12;2;"},
        {"V75 tab layout, LOPP 6",
         [] {
             Copy(test::ReplacedAll(test::TabPage("V75", ""), "LOPP 1 ", "LOPP 6 "));
             test::Press(Forms().ATGBrowser->KnV75);
         },
         "6", "SV;07.12;6;"},
        {"Toto 75 set, no race named", [] { PasteToto(1, "14.12"); }, "5", "H;14.12;5;"},
        {"Toto 75 set, Lähtö 3",
         [] { PasteTotoPage(1, "14.12", test::ReplacedAll(TotoPage(1, "14.12"), "T75-1 2100 m ", "Lähtö 3 T75-1")); },
         "3", "H;14.12;3;"},
    };
    for (const Case& c : cases) {
        for (test::StartState start : test::kEveryStartState) {
            SCOPED_TRACE(std::string(c.name) + ", " + test::Describe(start));
            test::StartIn(start, dir.path());
            c.bring();
            test::AddCoupon(Sys(), test::SingleRowCoupon(1));
            window()->Show();
            EXPECT_EQ(window()->Editforstaavdelning->text(), c.offered);
            EXPECT_TRUE(WriteBetFile("lista.txt").startsWith(c.head));
            window()->Close();
            SaveSystem("lista.Tr7");

            test::StartIn(start, dir.path());
            LoadSystem("lista.Tr7");
            window()->Show();
            EXPECT_EQ(window()->Editforstaavdelning->text(), c.offered);
            EXPECT_TRUE(WriteBetFile("ladattu.txt").startsWith(c.head));
            Retype(window()->Editforstaavdelning, QStringLiteral("3"));
            window()->Close();
            window()->Show();
            EXPECT_EQ(window()->Editforstaavdelning->text(), "3");
            window()->Close();
            SaveSystem("oma.Tr7");

            test::StartIn(start, dir.path());
            LoadSystem("oma.Tr7");
            window()->Show();
            EXPECT_EQ(window()->Editforstaavdelning->text(), "3");
            window()->Close();
        }
    }
}

// An own track code is the bet file's only: the captions name the list's
// own track before a save, and after a load and the next page of the set;
// the file keeps the list's track as its track.
TEST_F(RaceOfTheFile, AnOwnTrackCodeIsNoTrackOfTheList) {
    TotoSetWithACoupon("28.11");
    ASSERT_EQ(TypedInTheWindow({{window()->Edit3, "LP"}}, "oma.txt"), "LP;28.11;5;T75;1/1/1/1/1/1/1;0,05;0,05");
    PasteToto(3, "28.11");
    const QStringList before = ShownCaptions();
    ExpectTotoCaptions("28.11");
    SaveSystem("oma.Tr7");
    // The file's track line (two before its spare text line) keeps the
    // track the list names, never the code: read as a track, it is the list's.
    const QList<QByteArray> lines = test::Bytes(Path("oma.Tr7")).split('\n');
    const qsizetype mark = SpareTextLineAt(lines);
    ASSERT_GE(mark, 2);
    EXPECT_EQ(lines[mark - 2], "Vermo \r");
    for (test::StartState start : test::kEveryStartState) {
        SCOPED_TRACE(test::Describe(start));
        test::StartIn(start, dir.path());
        LoadSystem("oma.Tr7");
        EXPECT_EQ(ShownCaptions(), before);
        PasteToto(3, "28.11");
        EXPECT_EQ(ShownCaptions(), before);
        window()->Show();
        EXPECT_EQ(window()->Edit3->text(), "LP");
        EXPECT_EQ(WriteBetFile("ladattu.txt"), "LP;28.11;5;T75;1/1/1/1/1/1/1;0,05;0,05");
        window()->Close();
    }
}

// A Toto 75 set comes back from its file as it was saved, whatever track its
// pages name: one the bet-file window lists or a name it does not.  With
// nothing typed the window offers the race "L 1-2" names and the listed
// track, or asks for a track; with a first leg and a code typed, it shows and
// writes them; after a load, afresh and after each other race, it shows and
// writes the same.  A name is never taken for a code of the tote.
TEST_F(RaceOfTheFile, ATotoSetComesBackWhateverTrackItsPagesName) {
    const struct Track {
        const char* heading;  // as "L 1-2" names it
        const char* written;  // the first fields of the bet file with nothing typed; none: a track is asked for
    } tracks[] = {
        {"Vermo (1)", "H;14.12;3;T75;"},
        {"Lahti (15)", nullptr},
        {"Kajaani (x)", nullptr},
        {"Härmä (20)", nullptr},
        {"Vermo, Helsinki (1)", nullptr},
    };
    const struct Typed {
        const char* name;
        QString firstLeg, code;
    } typings[] = {{"nothing typed", {}, {}}, {"first leg 4 and code LP typed", QStringLiteral("4"), QStringLiteral("LP")}};
    int run = 0;
    for (const Track& track : tracks) {
        for (const Typed& typed : typings) {
            SCOPED_TRACE(std::string(track.heading) + ", " + typed.name);
            test::FreshProgram();
            PasteTotoPage(1, "14.12", test::TotoSetPageAt(track.heading, 1));
            test::AddCoupon(Sys(), test::SingleRowCoupon(1));
            window()->Show();
            test::TypeBetFileFields(window(), QString(), typed.firstLeg, typed.code);
            window()->Close();
            const std::string before = test::BetFileSeen(dir.path(), ++run);
            const std::string written = typed.code.isEmpty() ? (track.written ? track.written : "") : "LP;14.12;4;T75;";
            if (written.empty()) {
                EXPECT_NE(before.find("bet-file messages: Valitse rata tai kirjoita ratatunnus.\n"), std::string::npos)
                    << before;
            } else {
                EXPECT_NE(before.find("bet file: " + written), std::string::npos) << before;
            }
            SaveSystem("rata.Tr7");
            for (test::StartState start : test::kEveryStartState) {
                SCOPED_TRACE(test::Describe(start));
                test::StartIn(start, dir.path());
                LoadSystem("rata.Tr7");
                EXPECT_TRUE(test::SeenAlike(test::BetFileSeen(dir.path(), ++run), before));
                ExpectTotoCaptions("14.12");
            }
        }
    }
}

// A held list counts as the loaded system's own only on the same day: the
// same horses and races of another day keep none of their drivers or
// turnover beside the loaded system; on the same day they stay.
TEST_F(RaceOfTheFile, AHeldListIsTheLoadedOneOnlyOnItsDay) {
    BringV75TabPage();
    const std::string drivers = Sys().DriverNames[1][1];
    ASSERT_FALSE(drivers.empty());
    test::AddCoupon(Sys(), test::SingleRowCoupon(1));
    SaveSystem("tab.Tr7");
    const struct Case {
        const char* name;
        std::string page;
        std::string driver;
    } cases[] = {
        {"the same day", test::TabPage("V75", ""), drivers},
        {"another day", test::ReplacedAll(test::TabPage("V75", ""), "7 DEC 2024", "14 DEC 2024"), ""},
    };
    for (const Case& c : cases) {
        for (test::StartState start : test::kEveryStartState) {
            SCOPED_TRACE(std::string(c.name) + ", " + test::Describe(start));
            test::StartIn(start, dir.path());
            Copy(c.page);
            test::Press(Forms().ATGBrowser->KnV75);
            LoadSystem("tab.Tr7");
            EXPECT_EQ(Sys().DriverNames[1][1], c.driver);
            EXPECT_EQ(Sys().TurnoverText.empty(), c.driver.empty());
        }
    }
}

}  // namespace
}  // namespace trabol
