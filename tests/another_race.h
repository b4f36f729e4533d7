// The program as a player leaves it after working on another race than the
// one a test brings in: another game's list of another day on the board (or
// a list of no day), sorted by percentage, the graph window open, a first leg
// and an own track code typed in the bet-file window and a bet file of the
// first coupon written with them; after the GS75 race also a reduced system
// built and a result graded with an absent horse and saved.  Every test of a load or an import
// runs in a program started afresh and in these states, so that nothing of
// the race held before can show or be written as the race brought in.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QString>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "core/FormsUi.h"
#include "core/ListGame.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "core/system_fixture.h"
#include "grading/TRetta2.h"
#include "gui_support.h"
#include "output/BetFileFixture.h"
#include "output/TATGFilform.h"
#include "reduction/TReduceraF.h"
#include "reduction/TSlump.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/PastedToto.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

namespace trabol::test {

enum class AnotherRace {
    // The GS75 list of the tab layout of 30 November 2024 ("Oslo Face", ...):
    // for a test of a V75 or a Toto 75 race.
    Gs75,
    // A Toto 75 set of Saturday 21.12 whose horses run nowhere else in the
    // tests ("Varsa"), its pages pasted from the last to the first and its
    // distribution after them: for a test of a V75 or a GS75 race.
    Toto75,
    // A Toto 75 distribution alone whose heading names no day: a list of no
    // day, with the bet-file fields the player typed for it.
    NoDay,
};

// What the other race left shown and written, so that a test can tell that
// none of it stays with the race it brings in.
struct AnotherRaceShown {
    QString mainCaption, boardCaption, graphCaption;
    QString date;       // the race day typed in the bet-file window
    QString firstLeg;   // the first leg typed there
    QString ownCode;    // the own track code typed there
    QByteArray betFile; // the bet file written for it
};

// A Toto 75 start-list page of the fixtures' Saturday 14.12 with legs `left`
// and left + 1 side by side, three horses a leg ("L 7": leg 7 alone).
inline std::string TotoSetPage(int left) {
    std::string page = StartListPage(left, left + 1, 3, left < 7 ? 3 : 0);
    return left == 7 ? ReplacedAll(page, "Lähtö 8 T75-8 1609 m", "") : page;
}

// The same page of the set run at `track` as "L 1-2" names it ("Lahti
// (15)"), whose "L 1-2" names race 3 of the day as its leg 1 ("Lähtö 3
// T75-1").
inline std::string TotoSetPageAt(const std::string& track, int left) {
    return ReplacedAll(ReplacedAll(TotoSetPage(left), "Vermo (15)", track), "T75-1 2100 m ", "Lähtö 3 T75-1");
}

// The same of Saturday 21.12, with horses that run nowhere else.
inline std::string AnotherDaysTotoPage(int left) {
    std::string page = TotoSetPage(left);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"la 14.12.", "la 21.12."},
                                   {"Left Horse", "Vasen Varsa"}, {"Right Horse", "Oikea Varsa"}})
        page = ReplacedAll(page, from, to);
    return page;
}

// The Toto 75 distribution page of a set of three horses a leg, headed
// `heading` (" TOTO75-PELIN PELIJAKAUMA (%)  la 21.12."): in leg l horse
// l % 3 + 1 is the favourite, so that every leg orders otherwise by
// percentage than by number.
inline std::string ThreeHorseDistributionPage(const std::string& heading) {
    std::string t = " YLE TEKSTI-TV 462\n\n" + heading + "\n  Nro   1.   2.   3.   4.   5.   6.   7.\n";
    static const int kShares[3] = {61, 27, 12};
    for (int n = 1; n <= 3; ++n) {
        std::string row = "  " + std::to_string(n) + "    ";
        for (int leg = 1; leg <= kLegs; ++leg) row += std::to_string(kShares[(n + 2 - leg % 3) % 3]) + "   ";
        t += row + "\n";
    }
    return t + "\n Vaihto 1 234 567 e\n";
}

// Which way a Toto 75 set's pages come: from "L 1-2" to "L 7", as the
// README tells, or from "L 7" back to "L 1-2".
enum class PageOrder { FirstToLast, LastToFirst };

// A Toto 75 set pasted on the board page by page, "L 1-2", "L 3-4", "L 5-6"
// and "L 7", as the player copies them; `page(left)` is the page whose left
// leg is `left`.
inline void PasteTotoSet(const std::function<std::string(int left)>& page, PageOrder order = PageOrder::FirstToLast) {
    const std::function<void(TData*)> buttons[] = {&TData::Button24Click, &TData::Button25Click,
                                                   &TData::Button26Click, &TData::Button27Click};
    for (int k = 0; k < 4; ++k) {
        const int p = order == PageOrder::FirstToLast ? k : 3 - k;
        QApplication::clipboard()->setText(QString::fromStdString(page(1 + 2 * p)));
        buttons[p](Forms().Data);
    }
}

// What a Toto 75 page of `pageDay` ("14.12") shows when pasted now: the one
// question before it replaces a Toto 75 set of another day held (the
// scripted dialogs answer it yes), nothing where no such set is held.
inline QStringList QuestionOfTotoPage(const std::string& pageDay) {
    const SystemData& d = Sys();
    const std::string held = RaceDayMonth(d.StartListDate);
    if (d.ListSource != StartListSource::Toto75 || held.empty() || held == pageDay) return {};
    return {QString::fromStdString(AnotherDaysSetQuestion(held, pageDay))};
}

namespace another_race_detail {

inline void Copy(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }

inline void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A field typed and left with Tab, as the windows take what is left.
inline void TypeAndLeave(QLineEdit* edit, const QString& text) {
    Retype(edit, text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}

}  // namespace another_race_detail

// The race's own fields typed into the open bet-file window, as the player
// types them; an empty text leaves its field as it is.
inline void TypeBetFileFields(TATGFilform* w, const QString& date, const QString& firstLeg, const QString& code) {
    const std::pair<QLineEdit*, const QString*> fields[] = {
        {w->Edit1, &date}, {w->Editforstaavdelning, &firstLeg}, {w->Edit3, &code}};
    for (const auto& [edit, text] : fields)
        if (!text->isEmpty()) another_race_detail::Retype(edit, *text);
}

// What a graded system of the fixtures holds besides its rows.
struct Graded {
    bool reduced = true;       // a reduced system of 40 rows built from the rows
    bool horseAbsent = true;   // horse 2 of leg 3, the winner there, absent
};

// Three horses a leg marked (1 and 2 in A, 3 in B), the system computed,
// its shares counted on the reduce window and, when asked, a reduced system
// of 40 rows built from it by the check code; then the result graded, with
// the winner of leg 3 absent when asked and a reserve order of the player's
// own in leg 3, and the system saved at `saved` with its result ("Tallenna
// tulos").
inline void GradeAndSaveResult(const QString& saved, Graded graded = {}) {
    using another_race_detail::TypeAndLeave;
    SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg) {
        MarkRange(d, leg, 1, 2, 1);
        SetMark(d, leg, 3, 2);
    }
    Press(Find<QPushButton>(Forms().V75x, QStringLiteral("Berekna")));  // "Laske kupongit"
    TReduceraF* reduce = Forms().ReduceraF;
    reduce->Show();
    reduce->Button3->click();  // "Laske": the unreduced shares
    if (graded.reduced) {
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int h = 1; h <= 3; ++h) TypeAndLeave(reduce->PEdit[leg][h], QString::number(10 * h + leg));
        Forms().Slump->RadioButton2->setChecked(true);
        Forms().Slump->slumpedit->setText(QStringLiteral("765"));
        TypeAndLeave(reduce->Editradantal, QStringLiteral("40"));
        reduce->Konstrueraknapp->click();
        if (d.ReducedSystemExists != 1) ADD_FAILURE() << "no reduced system was built";
    }
    reduce->Close();

    TRetta2* result = Forms().Retta2;
    result->Show();
    for (int leg = 1; leg <= kLegs; ++leg) Press(result->rr[leg][leg == 3 ? 2 : 1]);
    if (graded.horseAbsent) Press(result->st[3][2]);
    Press(result->Turo[3][1]);  // the player's own reserve order in leg 3
    TypeAndLeave(result->Utd7Edit, QStringLiteral("5000"));
    TypeAndLeave(result->Utd6Edit, QStringLiteral("40"));
    TypeAndLeave(result->Utd5Edit, QStringLiteral("3"));
    result->Button1->click();  // "Laske"
    QFile::remove(saved);
    Dialogs().fileNames = {saved};
    result->Button9->click();  // "Tallenna tulos"
    if (!QFile::exists(saved)) ADD_FAILURE() << "the graded system was not saved at " << saved.toStdString();
    if (!Dialogs().messages.isEmpty()) ADD_FAILURE() << Dialogs().messages.join("|").toStdString();
    result->Close();
}


// Brings the program into the state above; `folder` takes the bet file.
// Fails the test (with ADD_FAILURE) when a step does not take.
inline AnotherRaceShown ShowAnotherRace(const QString& folder, AnotherRace race = AnotherRace::Gs75) {
    using another_race_detail::Copy;
    AnotherRaceShown shown;
    TData* board = Forms().Data;
    if (race == AnotherRace::Gs75) {
        Copy(AnotherDaysTabPage());
        Press(Forms().ATGBrowser->KnGS75);
        if (Sys().HorseLabels[1][1] != "1 Oslo Face") ADD_FAILURE() << "the GS75 list of 30 November did not come in";
        shown.date = QStringLiteral("30.11");
    } else if (race == AnotherRace::Toto75) {
        board->Show();
        Press(Find<QPushButton>(board, QStringLiteral("Button2")));  // "Prosentti", before the pages come
        PasteTotoSet(AnotherDaysTotoPage, PageOrder::LastToFirst);
        Copy(ThreeHorseDistributionPage(" TOTO75-PELIN PELIJAKAUMA (%)  la 21.12."));
        board->Button28Click();
        if (Sys().HorseLabels[7][3].find("Vasen Varsa 3") == std::string::npos)
            ADD_FAILURE() << "the Toto 75 set of 21.12 did not come in: " << Sys().HorseLabels[7][3];
        if (Sys().LegPercentages[1][2] != 61) ADD_FAILURE() << "the distribution of 21.12 did not come in";
        shown.date = QStringLiteral("21.12");
    } else {
        Copy(ThreeHorseDistributionPage(" TOTO75-PELIN PELIJAKAUMA (%)"));
        board->Button28Click();
        if (Sys().LegPercentages[1][2] != 61) ADD_FAILURE() << "the distribution of no day did not come in";
        shown.date = QStringLiteral("7.12");
    }
    if (!Dialogs().messages.isEmpty()) ADD_FAILURE() << Dialogs().messages.join("|").toStdString();

    board->Show();
    Press(Find<QPushButton>(board, QStringLiteral("Button2")));  // "Prosentti"
    Forms().Grafik->Show();

    if (race == AnotherRace::Gs75) GradeAndSaveResult(QDir(folder).filePath(QStringLiteral("toinen_tulos.Tr7")));
    else AddCoupon(Sys(), SingleRowCoupon(1));  // a system of one coupon

    // Its bet file, for a day, a first leg and a track code of the player's
    // own, of its first coupon alone.
    TATGFilform* w = Forms().ATGFilform;
    w->Show();
    shown.firstLeg = QStringLiteral("6");
    shown.ownCode = QStringLiteral("LP");
    TypeBetFileFields(w, shown.date, shown.firstLeg, shown.ownCode);
    w->RadioButton2->click();
    w->SpinEdit1->setValue(1);
    w->SpinEdit2->setValue(1);
    const QString betFile = QDir(folder).filePath(QStringLiteral("toinen_kilpailu.txt"));
    QFile::remove(betFile);
    Dialogs().fileNames = {betFile};
    w->Button1->click();
    if (!Dialogs().messages.isEmpty()) ADD_FAILURE() << Dialogs().messages.join("|").toStdString();
    shown.betFile = Bytes(betFile);
    const QByteArray head = (shown.ownCode + u';' + shown.date + u';' + shown.firstLeg + u';').toLatin1();
    if (!shown.betFile.startsWith(head))
        ADD_FAILURE() << "the other race's bet file begins " << shown.betFile.left(40).toStdString();
    w->Close();

    shown.mainCaption = Forms().V75x->caption();
    shown.boardCaption = board->caption();
    shown.graphCaption = Forms().Grafik->caption();
    return shown;
}

// Where a test of a load or an import starts: a program started afresh, or
// one after each of the other races above.
enum class StartState { Afresh, AfterGs75Race, AfterTotoRace, AfterNoDayRace };
inline constexpr StartState kEveryStartState[] = {StartState::Afresh, StartState::AfterGs75Race,
                                                  StartState::AfterTotoRace, StartState::AfterNoDayRace};

inline const char* Describe(StartState s) {
    switch (s) {
    case StartState::Afresh: return "afresh";
    case StartState::AfterGs75Race: return "after a GS75 race of 30.11, reduced, graded and saved";
    case StartState::AfterTotoRace: return "after a Toto 75 race of 21.12 pasted from its last page";
    case StartState::AfterNoDayRace: return "after a Toto 75 distribution of no day";
    }
    return "";
}

inline AnotherRace RaceOf(StartState s) {
    return s == StartState::AfterGs75Race  ? AnotherRace::Gs75
           : s == StartState::AfterTotoRace ? AnotherRace::Toto75
                                            : AnotherRace::NoDay;
}

// The program started afresh and brought into `state`; `folder` takes the
// other race's bet file.
inline void StartIn(StartState state, const QString& folder) {
    FreshProgram();
    if (state != StartState::Afresh) ShowAnotherRace(folder, RaceOf(state));
}

}  // namespace trabol::test
