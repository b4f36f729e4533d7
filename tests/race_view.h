// What a player sees of the race a program holds, and what its bet file
// holds: two programs that give the same text show and write the same race.
#pragma once

#include <QDir>
#include <QRadioButton>
#include <QString>
#include <map>
#include <string>

#include "another_race.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "output/TATGFilform.h"
#include "startlists/BoardOrder.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

namespace trabol::test {

// Everything a player sees of the race and what its bet file holds, a line
// each, so that two states compare line by line.
inline std::string WhatThePlayerSees(const QString& folder, int run) {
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
    add("bet file", QString::fromLatin1(Bytes(betFile)));
    Dialogs().messages.clear();
    w->Close();
    return seen;
}

// The system saved to `path` with the main window's "Tallenna", or loaded
// from it with "Avaa tiedosto"; a message of either fails the test.
inline void SaveSystemAs(const QString& path) {
    Dialogs().messages.clear();
    Dialogs().fileNames = {path};
    Press(Find<QPushButton>(Forms().V75x, QStringLiteral("Button9")));
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
}
inline void LoadSystemFrom(const QString& path) {
    Dialogs().messages.clear();
    Dialogs().fileNames = {path};
    Press(Find<QPushButton>(Forms().V75x, QStringLiteral("Button8")));
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
}

// The system saved at `savedSystem` loaded in a program started afresh and
// after each other race: the player sees the same race and the bet file is
// the same every time.  `run` numbers the bet files written.
inline void ExpectTheSameRaceInEveryStart(const QString& folder, const QString& savedSystem, int& run) {
    std::string afresh;
    for (StartState start : kEveryStartState) {
        SCOPED_TRACE(Describe(start));
        StartIn(start, folder);
        LoadSystemFrom(savedSystem);
        std::string seen = WhatThePlayerSees(folder, ++run);
        if (start == StartState::Afresh) afresh = std::move(seen);
        else EXPECT_EQ(seen, afresh);
    }
}

}  // namespace trabol::test
