// The program as a player leaves it after working on another race than the
// one a test brings in: another game's list of another day on the board,
// sorted by percentage, the graph window open, a first leg and an own track
// code typed in the bet-file window and a bet file written with them.  Every
// test of a load or an import runs in a program started afresh and in this
// state, so that nothing of the race held before can show or be written as
// the race brought in.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "core/FormsUi.h"
#include "core/ListGame.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "output/BetFileFixture.h"
#include "output/TATGFilform.h"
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
    // tests ("Varsa"): for a test of a V75 or a GS75 race.
    Toto75,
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

// The same of Saturday 21.12, with horses that run nowhere else.
inline std::string AnotherDaysTotoPage(int left) {
    std::string page = TotoSetPage(left);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"la 14.12.", "la 21.12."},
                                   {"Left Horse", "Vasen Varsa"}, {"Right Horse", "Oikea Varsa"}})
        page = ReplacedAll(page, from, to);
    return page;
}

// A Toto 75 set pasted on the board page by page, "L 1-2", "L 3-4", "L 5-6"
// and "L 7", as the player copies them; `page(left)` is the page whose left
// leg is `left`.
inline void PasteTotoSet(const std::function<std::string(int left)>& page) {
    const std::function<void(TData*)> buttons[] = {&TData::Button24Click, &TData::Button25Click,
                                                   &TData::Button26Click, &TData::Button27Click};
    for (int p = 0; p < 4; ++p) {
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

}  // namespace another_race_detail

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
    } else {
        PasteTotoSet(AnotherDaysTotoPage);
        if (Sys().HorseLabels[7][3].find("Vasen Varsa 3") == std::string::npos)
            ADD_FAILURE() << "the Toto 75 set of 21.12 did not come in: " << Sys().HorseLabels[7][3];
        shown.date = QStringLiteral("21.12");
    }
    if (!Dialogs().messages.isEmpty()) ADD_FAILURE() << Dialogs().messages.join("|").toStdString();

    board->Show();
    Press(Find<QPushButton>(board, QStringLiteral("Button2")));  // "Prosentti"
    Forms().Grafik->Show();

    // A system of one coupon and its bet file, for a day, a first leg and a
    // track code of the player's own.
    AddCoupon(Sys(), SingleRowCoupon(1));
    TATGFilform* w = Forms().ATGFilform;
    w->Show();
    shown.firstLeg = QStringLiteral("6");
    shown.ownCode = QStringLiteral("LP");
    another_race_detail::Retype(w->Edit1, shown.date);
    another_race_detail::Retype(w->Editforstaavdelning, shown.firstLeg);
    another_race_detail::Retype(w->Edit3, shown.ownCode);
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
enum class StartState { Afresh, AfterGs75Race, AfterTotoRace };
inline constexpr StartState kEveryStartState[] = {StartState::Afresh, StartState::AfterGs75Race,
                                                  StartState::AfterTotoRace};

inline const char* Describe(StartState s) {
    switch (s) {
    case StartState::Afresh: return "afresh";
    case StartState::AfterGs75Race: return "after a GS75 race of 30.11";
    case StartState::AfterTotoRace: return "after a Toto 75 race of 21.12";
    }
    return "";
}

// The program started afresh and brought into `state`; `folder` takes the
// other race's bet file.
inline void StartIn(StartState state, const QString& folder) {
    FreshProgram();
    if (state != StartState::Afresh)
        ShowAnotherRace(folder, state == StartState::AfterGs75Race ? AnotherRace::Gs75 : AnotherRace::Toto75);
}

}  // namespace trabol::test
