// What a player sees of the race a program holds, and what its bet file
// holds: two programs that give the same text show and write the same race.
#pragma once

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <algorithm>
#include <map>
#include <string>

#include "another_race.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "grading/TRetta2.h"
#include "output/TATGFilform.h"
#include "reduction/TReduceraF.h"
#include "startlists/BoardOrder.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

namespace trabol::test {

// One line of what is seen: what, then its text.
inline void AddSeen(std::string& seen, const std::string& what, const QString& value) {
    seen += what + ": " + value.toStdString() + "\n";
}

// What the result window shows of the race's result (winners, absent horses,
// reserve order, then what "Laske" counts and wins with them) and the reduce
// window's four columns, a line each.
inline std::string ResultAndReduceSeen() {
    std::string seen;
    auto add = [&seen](const std::string& what, const QString& value) { AddSeen(seen, what, value); };
    // The result window: its winners, absent horses and reserve order, then
    // what "Laske" counts and wins with them.
    TRetta2* result = Forms().Retta2;
    result->Show();
    // The payout fields, open or shut by the race's game, and what they hold.
    for (QLineEdit* payout : {result->Utd7Edit, result->Utd6Edit, result->Utd5Edit})
        add("result " + payout->objectName().toStdString(),
            (payout->isEnabled() ? QStringLiteral("open ") : QStringLiteral("shut ")) + payout->text());
    for (int leg = 1; leg <= kLegs; ++leg) {
        QString winners, absent, reserves;
        for (int h = 1; h <= kHorses; ++h) {
            winners += result->rr[leg][h]->caption() + u' ';
            absent += result->st[leg][h]->caption() + u' ';
            reserves += result->Turo[leg][h]->caption() + u' ';
        }
        const std::string l = "result leg " + std::to_string(leg);
        add(l + " winners", winners);
        add(l + " absent", absent);
        add(l + " reserve order", reserves);
    }
    result->Button1->click();  // "Laske"
    for (Label* count : {result->N7rett, result->N6rett, result->N5rett, result->N4rett, result->N3rett,
                         result->N2rett, result->N1rett, result->N0rett, result->Vinst7Edit, result->Vinst6Edit,
                         result->Vinst5Edit, result->VinstSummaEdit})
        add("result " + count->objectName().toStdString(), count->caption());
    add("result messages", Dialogs().messages.join(u'|'));
    Dialogs().messages.clear();
    result->Close();

    // The reduce window's four columns.
    TReduceraF* reduce = Forms().ReduceraF;
    reduce->Show();
    for (int leg = 1; leg <= kLegs; ++leg) {
        QString game, unreduced, chances, reduced;
        for (int h = 1; h <= kHorses; ++h) {
            game += reduce->SLabel[leg][h]->text() + u'|';
            unreduced += reduce->OLabel[leg][h]->text() + u'|';
            chances += reduce->PEdit[leg][h]->text() + u'|';
            reduced += reduce->RLabel[leg][h]->text() + u'|';
        }
        const std::string l = "reduce leg " + std::to_string(leg);
        add(l + " game", game);
        add(l + " unreduced", unreduced);
        add(l + " chances", chances);
        add(l + " reduced", reduced);
    }
    reduce->Close();
    return seen;
}

// What the bet-file window shows (its date, first leg, track code and
// choices) and what its "Tallenna " writes to a file of the run `run` in
// `folder`, or the messages it answers with, a line each.
inline std::string BetFileSeen(const QString& folder, int run) {
    std::string seen;
    auto add = [&seen](const std::string& what, const QString& value) { AddSeen(seen, what, value); };
    TATGFilform* w = Forms().ATGFilform;
    w->Show();
    add("bet-file date", w->Edit1->text());
    add("bet-file first leg", w->Editforstaavdelning->text());
    add("bet-file track code", w->Edit3->text());
    for (QRadioButton* r : w->findChildren<QRadioButton*>())
        if (r->isChecked()) add("bet-file choice", r->objectName());
    add("bet-file coupons",
        w->labelalla->caption() + QStringLiteral(", range %1-%2").arg(w->SpinEdit1->value()).arg(w->SpinEdit2->value()));
    const QString betFile = QDir(folder).filePath(QStringLiteral("kuponki%1.txt").arg(run));
    QFile::remove(betFile);
    Dialogs().messages.clear();
    Dialogs().fileNames = {betFile};
    w->Button1->click();
    add("bet-file messages", Dialogs().messages.join(u'|'));
    // On one line, so that a file of other lines shows as one difference.
    add("bet file", QString::fromLatin1(Bytes(betFile)).replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n ")));
    Dialogs().messages.clear();
    w->Close();
    return seen;
}

// Everything a player sees of the race and what its bet file holds, a line
// each, so that two states compare line by line.
inline std::string WhatThePlayerSees(const QString& folder, int run) {
    std::string seen;
    auto add = [&seen](const std::string& what, const QString& value) { AddSeen(seen, what, value); };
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

    seen += BetFileSeen(folder, run);
    seen += ResultAndReduceSeen();
    return seen;
}

// Whether two views are the same, naming the lines where they differ.
inline ::testing::AssertionResult SeenAlike(const std::string& seen, const std::string& expected) {
    if (seen == expected) return ::testing::AssertionSuccess();
    const QStringList a = QString::fromStdString(seen).split(u'\n'), b = QString::fromStdString(expected).split(u'\n');
    std::string differences;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("(none)"), y = i < b.size() ? b[i] : QStringLiteral("(none)");
        if (x != y) differences += "  shown:  " + x.toStdString() + "\n  wanted: " + y.toStdString() + "\n";
    }
    return ::testing::AssertionFailure() << "the view differs where shown:\n" << differences;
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
// after each other race: the player sees the same race, the bet file is the
// same every time and so is the system file written again, and where
// `betFileBeforeTheSave` is given, the bet-file window shows and writes what
// it did before the save.  `run` numbers the files written.
inline void ExpectTheSameRaceInEveryStart(const QString& folder, const QString& savedSystem, int& run,
                                          const std::string& betFileBeforeTheSave = {}) {
    std::string afresh, afreshFile;
    for (StartState start : kEveryStartState) {
        SCOPED_TRACE(Describe(start));
        StartIn(start, folder);
        LoadSystemFrom(savedSystem);
        if (!betFileBeforeTheSave.empty()) {
            EXPECT_TRUE(SeenAlike(BetFileSeen(folder, ++run), betFileBeforeTheSave)) << "against the bet file before the save";
        }
        std::string seen = WhatThePlayerSees(folder, ++run);
        // The file written again, line by line as its lines stand.
        const QString again = QDir(folder).filePath(QStringLiteral("uudelleen%1.Tr7").arg(run));
        QFile::remove(again);
        SaveSystemAs(again);
        std::string file = QString::fromLatin1(Bytes(again)).toStdString();
        if (start == StartState::Afresh) {
            afresh = std::move(seen);
            afreshFile = std::move(file);
        } else {
            EXPECT_TRUE(SeenAlike(seen, afresh));
            EXPECT_TRUE(SeenAlike(file, afreshFile)) << "the system file written again";
        }
    }
}

}  // namespace trabol::test
