// A result saved with "Tallenna tulos" grades the same after a load and
// "Laske": the horses marked absent and the operator's reserve order come
// back with it, in a program started afresh and in one that worked on
// another race, and a system saved with none absent grades with none after
// another system was graded with one absent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>

#include "../core/system_fixture.h"
#include "another_race.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "grading/TRetta2.h"
#include "gui_support.h"
#include "race_view.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TATGBrowser.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;
using test::Press;

// The GS75 list of 7 December 2024 (or its V75 twin) on the board, and a
// system of it computed with "Laske kupongit": horses 1 and 2 of every leg.
// Horse 3 of leg 1, not in the system, is its fixed reserve.
void ComputeSystemOfAList(QPushButton* TATGBrowser::*game, const char* code) {
    QApplication::clipboard()->setText(QString::fromStdString(test::TabPage(code, "")));
    Press(Forms().ATGBrowser->*game);
    SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg) {
        test::MarkRange(d, leg, 1, kHorses, 0);  // whatever the race before marked
        test::MarkRange(d, leg, 1, 2, 1);
    }
    d.ReserveMode = 3;
    d.FixedReserves[1][1] = 3;
    d.FixedReserves[1][2] = 0;
    // A reduced system of the race before is let go when asked.
    const QStringList asked = d.ReducedSystemExists == 1 ? QStringList{"Poistetaanko järjestelmä?    "} : QStringList{};
    Dialogs().messages.clear();
    Press(Find<QPushButton>(Forms().V75x, QStringLiteral("Berekna")));  // "Laske kupongit"
    EXPECT_EQ(d.CouponCount > 0, true);
    EXPECT_EQ(Dialogs().messages, asked);
    Dialogs().messages.clear();
}

// "Oikea rivi" on the main window opens the result window.
TRetta2* OpenResultWindow() {
    Press(Find<QPushButton>(Forms().V75x, QStringLiteral("Button5")));
    return Forms().Retta2;
}

// Leg 1 won by horse 3, which the system lacks, the other legs by horse 1;
// payouts 250, 15 and 1,50 for 7, 6 and 5 right.
void EnterResult(TRetta2* w) {
    Press(w->rr[1][3]);
    for (int leg = 2; leg <= kLegs; ++leg) Press(w->rr[leg][1]);
    const char* payouts[3] = {"250", "15", "1,50"};
    for (int k = 7; k >= 5; --k) {
        w->PayoutEdit(k)->setText(QString::fromLatin1(payouts[7 - k]));
        w->PayoutEditExit(k);
    }
}

// Horse 1 of leg 1 absent, so that its reserve, the winner, brings its rows
// home; the operator's reserve order of leg 2 begun with 2, 1.
void MarkAbsentHorseAndOrder(TRetta2* w) {
    Press(w->st[1][1]);
    emit w->Turo[2][1]->clicked();
}

// What the result window shows: winners, absent horses, the reserve order,
// payouts, counts, winnings and the winning coupons.
std::string ResultShown(const TRetta2* w) {
    std::string seen;
    auto add = [&seen](const std::string& what, const QString& value) { seen += what + ": " + value.toStdString() + "\n"; };
    for (int leg = 1; leg <= kLegs; ++leg) {
        QString winners, absent, order;
        for (int h = 1; h <= kHorses; ++h) {
            if (!w->rr[leg][h]->caption().isEmpty()) winners += w->rr[leg][h]->caption() + u' ';
            if (!w->st[leg][h]->caption().isEmpty()) absent += w->st[leg][h]->caption() + u' ';
            order += w->Turo[leg][h]->caption() + u' ';
        }
        const std::string l = "leg " + std::to_string(leg);
        add(l + " winner", winners);
        add(l + " absent", absent);
        add(l + " reserve order", order);
    }
    for (const Label* l : {w->N7rett, w->N6rett, w->N5rett, w->N4rett, w->N3rett, w->N2rett, w->N1rett, w->N0rett,
                           w->Vinst7Edit, w->Vinst6Edit, w->Vinst5Edit, w->VinstSummaEdit, w->Visaantal})
        add(l->objectName().toStdString(), l->caption());
    for (int k = 7; k >= 5; --k) add("payout " + std::to_string(k), w->PayoutEdit(k)->text());
    for (int r = 1; r < w->Rettlista->rowCount(); ++r)
        for (int c = 0; c < 4; ++c) add("coupon list " + std::to_string(r), w->Rettlista->item(r, c)->text());
    return seen;
}

// The loaded system graded as the player does: "Oikea rivi", then "Laske".
std::string GradedAfterLoad() {
    TRetta2* w = OpenResultWindow();
    w->Button1->click();
    return ResultShown(w);
}

void SaveResult(TRetta2* w, const QString& path) {
    Dialogs().messages.clear();
    Dialogs().fileNames = {path};
    w->Button9->click();  // "Tallenna tulos"
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
}

class SavedResult : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(SavedResult, AResultGradedWithAnAbsentHorseGradesTheSameAfterASaveAndALoad) {
    ComputeSystemOfAList(&TATGBrowser::KnGS75, "GS75");
    TRetta2* w = OpenResultWindow();
    EnterResult(w);
    MarkAbsentHorseAndOrder(w);
    w->Button1->click();  // "Laske"
    const std::string graded = ResultShown(w);
    // Half the rows have horse 1 in leg 1: its reserve won.
    ASSERT_EQ(w->N7rett->caption(), "1 st");
    ASSERT_EQ(w->N6rett->caption(), "7 st");
    const QString saved = dir.filePath(QStringLiteral("tulos.Tr7"));
    SaveResult(w, saved);

    for (test::StartState start : test::kEveryStartState) {
        SCOPED_TRACE(test::Describe(start));
        test::StartIn(start, dir.path());
        test::LoadSystemFrom(saved);
        EXPECT_EQ(GradedAfterLoad(), graded);
    }
}

TEST_F(SavedResult, ASystemSavedWithNoHorseAbsentGradesWithNoneAfterAnotherWasGradedWithOne) {
    // A V75 system with its result, saved with no horse absent.
    ComputeSystemOfAList(&TATGBrowser::KnV75, "V75");
    TRetta2* w = OpenResultWindow();
    EnterResult(w);
    const QString saved = dir.filePath(QStringLiteral("ei_poissa.Tr7"));
    SaveResult(w, saved);
    test::FreshProgram();
    test::LoadSystemFrom(saved);
    const std::string afresh = GradedAfterLoad();
    ASSERT_EQ(Forms().Retta2->N7rett->caption(), "0 st");

    for (test::StartState start : test::kEveryStartState) {
        SCOPED_TRACE(test::Describe(start));
        test::StartIn(start, dir.path());
        // Another race's system graded with an absent horse and its own
        // reserve order.
        ComputeSystemOfAList(&TATGBrowser::KnGS75, "GS75");
        TRetta2* other = OpenResultWindow();
        EnterResult(other);
        MarkAbsentHorseAndOrder(other);
        other->Button1->click();
        ASSERT_NE(ResultShown(other), afresh);
        test::LoadSystemFrom(saved);
        EXPECT_EQ(GradedAfterLoad(), afresh);
    }
}

}  // namespace
}  // namespace trabol
