// A saved system loaded in a program started afresh and in one that worked on
// another race before (another game's list of another day, the board sorted,
// the graph window open, a first leg and an own track code typed and a bet
// file written) looks and writes the same: every caption, the board's bySlot
// and order, the bet-file window's fields and the bet file it writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <string>

#include "another_race.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "core/system_fixture.h"
#include "gui_support.h"
#include "output/BetFileFixture.h"
#include "output/TATGFilform.h"
#include "startlists/BoardOrder.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;

void Copy(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }

void Capture(const std::string& page, QPushButton* TATGBrowser::*button) {
    Copy(page);
    test::Press(Forms().ATGBrowser->*button);
}

void PasteTotoSet() {
    void (TData::*pages[])() = {&TData::Button24Click, &TData::Button25Click, &TData::Button26Click,
                                &TData::Button27Click};
    for (int p = 0; p < 4; ++p) {
        std::string page = test::StartListPage(1 + 2 * p, 2 + 2 * p, 3, p < 3 ? 3 : 0);
        if (p == 3) page = test::ReplacedAll(page, "Lähtö 8 T75-8 1609 m", "");
        Copy(page);
        (Forms().Data->*pages[p])();
    }
}

// Types the race's own fields into the bet-file window and writes its bet
// file, as the player does before saving the system.
void TypeBetFileFields(const QString& folder, const QString& date, const QString& firstLeg, const QString& code) {
    TATGFilform* w = Forms().ATGFilform;
    w->Show();
    auto retype = [](QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    };
    retype(w->Edit1, date);
    if (!firstLeg.isEmpty()) retype(w->Editforstaavdelning, firstLeg);
    if (!code.isEmpty()) retype(w->Edit3, code);
    Dialogs().fileNames = {QDir(folder).filePath(QStringLiteral("oma.txt"))};
    w->Button1->click();
    w->Close();
}

// Everything a player sees of the race and what its bet file holds, a line
// each, so that two states compare line by line.
std::string WhatThePlayerSees(const QString& folder, int run) {
    std::string seen;
    auto add = [&seen](const std::string& what, const QString& value) { seen += what + ": " + value.toStdString() + "\n"; };
    TData* board = Forms().Data;
    board->Show();
    Forms().Grafik->Show();
    add("main window", Forms().V75x->caption());
    add("board", board->caption());
    add("graph window", Forms().Grafik->caption());
    add("board order", board->Lordning->text());
    for (int leg = 1; leg <= kLegs; ++leg) {
        add("leg " + std::to_string(leg), board->S[leg]->text());
        std::map<int, QString> bySlot;
        for (int h = 1; h <= kHorses; ++h) {
            if (board->HorsePanel[leg][h]->isHidden()) continue;
            const int slot = SlotAt(board->HorsePanel[leg][h]->y());
            bySlot[slot] += board->HLabel[leg][h]->text() + u' ' + board->PLabel[leg][h]->text() + u'|';
        }
        for (const auto& [slot, horses] : bySlot)
            add("leg " + std::to_string(leg) + " slot " + std::to_string(slot), horses);
    }

    TATGFilform* w = Forms().ATGFilform;
    w->Show();
    add("bet-file date", w->Edit1->text());
    add("bet-file first leg", w->Editforstaavdelning->text());
    add("bet-file track code", w->Edit3->text());
    for (QRadioButton* r : w->findChildren<QRadioButton*>())
        if (r->isChecked()) add("bet-file choice", r->objectName());
    const QString betFile = QDir(folder).filePath(QStringLiteral("kuponki%1.txt").arg(run));
    Dialogs().messages.clear();
    Dialogs().fileNames = {betFile};
    w->Button1->click();
    add("bet-file messages", Dialogs().messages.join(u'|'));
    add("bet file", QString::fromLatin1(test::Bytes(betFile)));
    Dialogs().messages.clear();
    w->Close();
    return seen;
}

struct SavedRace {
    const char* name;
    std::function<void(const QString& folder)> bring;
};

const SavedRace kSavedRaces[] = {
    {"V75 of the line layout", [](const QString&) { Capture(test::LinePageV75(), &TATGBrowser::LinuxV75); }},
    {"GS75 of the line layout",
     [](const QString&) {
         Capture(test::LinePage("GS75", "14 dec 2026 16:20:00 uppdaterad"), &TATGBrowser::LinuxGS75);
     }},
    {"V75 of the tab layout, sorted by number",
     [](const QString&) {
         Capture(test::TabPage("V75", ""), &TATGBrowser::KnV75);
         Forms().Data->Show();
         test::Press(Find<QPushButton>(Forms().Data, QStringLiteral("Button3")));  // "N:o"
     }},
    {"Toto 75 set of 14.12", [](const QString&) { PasteTotoSet(); }},
    {"no list", [](const QString&) {}},
    {"Toto 75 set with a day, first leg and track code typed",
     [](const QString& folder) {
         PasteTotoSet();
         test::AddCoupon(Sys(), test::SingleRowCoupon(2));
         TypeBetFileFields(folder, QStringLiteral("15.12"), QStringLiteral("6"), QStringLiteral("LP"));
     }},
    {"V75 of the tab layout with its own first leg and a track typed",
     [](const QString& folder) {
         Capture(test::TabPage("V75", ""), &TATGBrowser::KnV75);
         test::AddCoupon(Sys(), test::SingleRowCoupon(2));
         TypeBetFileFields(folder, QStringLiteral("7.12"), QString(), QStringLiteral("SO"));
     }},
};

class LoadAfterAnotherRace : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(LoadAfterAnotherRace, ASavedSystemLooksAndWritesAlikeAfreshAndAfterAnotherRace) {
    int run = 0;
    for (const SavedRace& race : kSavedRaces) {
        SCOPED_TRACE(race.name);
        test::FreshProgram();
        race.bring(dir.path());
        test::SetMark(Sys(), 1, 1, 1);
        test::SetMark(Sys(), 2, 2, 1);
        test::AddCoupon(Sys(), test::SingleRowCoupon(1));
        const QString saved = dir.filePath(QStringLiteral("tallennettu%1.Tr7").arg(run));
        Dialogs().messages.clear();
        Dialogs().fileNames = {saved};
        test::Press(Find<QPushButton>(Forms().V75x, QStringLiteral("Button9")));
        ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();

        std::string afresh;
        for (int state = 0; state < 3; ++state) {
            test::FreshProgram();
            if (state > 0) test::ShowAnotherRace(dir.path(), state == 1 ? test::AnotherRace::Gs75 : test::AnotherRace::Toto75);
            Dialogs().messages.clear();
            Dialogs().fileNames = {saved};
            test::Press(Find<QPushButton>(Forms().V75x, QStringLiteral("Button8")));
            ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
            std::string seen = WhatThePlayerSees(dir.path(), ++run);
            if (state == 0) {
                afresh = std::move(seen);
                continue;
            }
            SCOPED_TRACE(state == 1 ? "after a GS75 race of 30.11" : "after a Toto 75 race of 21.12");
            EXPECT_EQ(seen, afresh);
        }
    }
}

}  // namespace
}  // namespace trabol
