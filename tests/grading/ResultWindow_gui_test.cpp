/*
 * Exercises the result window (TRetta2): winner and absent clicks, grading with Button1, payouts,
 * the next-leg window, printing, the text report, saving, activation, scroll bars and the help
 * window. Each test works on the shared Forms().Retta2 in a freshly started program, with a
 * RecordingSurface installed as printer so that printed texts and fonts can be counted. File names
 * and answers come from the stubbed Dialogs(), which also collects the messages shown. A grading
 * clears on any change of input and on activation from another window, but it survives focus
 * coming back from the window's own dialogs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>

#include "../core/system_fixture.h"
#include "GradingFixture.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/NumberText.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "grading/TNesta.h"
#include "grading/TRetta2.h"
#include "grading/TRettningsinfo.h"
#include "gui_support.h"
#include "platform/QtPrintSurface.h"
#include "platform/RecordingSurface.h"
#include "platform/dialog_return.h"
#include "reduction/TChans.h"

using namespace trabol;
using trabol::test::AddCoupon;
using trabol::test::Dialogs;
using trabol::test::Press;
using trabol::test::SetMark;
using trabol::test::SetWinners;

namespace {

class ResultWindow : public test::FreshProgramTest {
protected:
    // Installs the recording printer before each test, since the window prints through it.
    void SetUp() override { SetPrinter(&printer); }
    // Three coupons; horse 1 of leg 1 in group A, 2 in group B.
    void SmallSystem() {
        SystemData& d = Sys();
        AddCoupon(d, {{1, 2}, {1}, {1}, {1}, {1}, {1}, {1}});
        AddCoupon(d, {{3}, {2, 3}, {1}, {1}, {1}, {1}, {1}});
        AddCoupon(d, {{4}, {4}, {4}, {4}, {1, 2, 3}, {1}, {1}});
        SetMark(d, 1, 1, 1);
        SetMark(d, 1, 2, 2);
    }
    void Click(Label* l) { Press(l); }
    RecordingSurface printer;
    TRetta2* w = Forms().Retta2;
};

TEST_F(ResultWindow, WinnerClicksSetMoveAndRemoveTheWinner) {
    SmallSystem();
    SystemData& d = Sys();
    // Horse 2 of leg 1 is in group B, so the winner label turns yellow, and the win-chance window
    // mirrors the caption.
    Click(w->rr[1][2]);
    EXPECT_EQ(d.CorrectRow[1], 2);
    EXPECT_EQ(w->rr[1][2]->caption(), "2");
    EXPECT_EQ(w->rr[1][2]->color(), clYellow);
    EXPECT_EQ(Forms().Chans->rr[1][2]->caption(), "2");

    // Picking horse 1 moves the winner: the old label empties back to white, the new one takes
    // group A's fuchsia, and ChanceRow follows.
    Click(w->rr[1][1]);
    EXPECT_EQ(d.CorrectRow[1], 1);
    EXPECT_EQ(w->rr[1][2]->caption(), "");
    EXPECT_EQ(w->rr[1][2]->color(), clWhite);
    EXPECT_EQ(w->rr[1][1]->color(), clFuchsia);
    EXPECT_EQ(d.ChanceRow[1], 1);
    EXPECT_EQ(Forms().Chans->rr[1][2]->caption(), "");

    // An unmarked winner shows on white; a second click removes it.
    Click(w->rr[3][9]);
    EXPECT_EQ(w->rr[3][9]->color(), clWhite);
    EXPECT_EQ(w->rr[3][9]->caption(), "9");
    Click(w->rr[3][9]);
    EXPECT_EQ(d.CorrectRow[3], 0);
    EXPECT_EQ(d.ChanceRow[3], 0);
    EXPECT_EQ(w->rr[3][9]->caption(), "");
    EXPECT_EQ(Forms().Chans->rr[3][9]->caption(), "");

    // A new group shows only when the main window opens the window again.
    SetMark(d, 1, 1, 3);
    EXPECT_EQ(w->rr[1][1]->color(), clFuchsia);
    w->RefreshWinnerLabels();
    EXPECT_EQ(w->rr[1][1]->color(), clAqua);
}

TEST_F(ResultWindow, AbsentClicksToggle) {
    // Each click flips Scratched for the horse, and a set flag shows the number in red.
    Click(w->st[4][12]);
    EXPECT_EQ(Sys().Scratched[4][12], 1);
    EXPECT_EQ(w->st[4][12]->caption(), "12");
    EXPECT_EQ(w->st[4][12]->fontColor(), clRed);
    Click(w->st[4][12]);
    EXPECT_EQ(Sys().Scratched[4][12], 0);
    EXPECT_EQ(w->st[4][12]->caption(), "");
}

TEST_F(ResultWindow, GradingFillsTheWindowAndAnyInputClearsIt) {
    SetDecimalSeparator(',');  // the texts below are a Finnish user's
    SmallSystem();
    SystemData& d = Sys();
    // SetWinner bypasses the clicks. A payout counts only after PayoutEditExit, as on leaving the
    // entry.
    for (int leg = 1; leg <= 7; ++leg) w->SetWinner(leg, 1);
    w->Utd7Edit->setText("1000");
    w->PayoutEditExit(7);
    w->Utd6Edit->setText("12,5");
    w->PayoutEditExit(6);
    w->Button1->click();
    // The counts follow SmallSystem's rows. The 7-right row pays 1000 and the 6-right row 12,50,
    // which makes 1012,50; no 5-right payout was entered, so that amount is 0,00. The list holds a
    // header row and one row for each of coupons 1 and 2.
    EXPECT_EQ(d.RowsGraded, 1);
    EXPECT_EQ(w->N7rett->caption(), "1 st");
    EXPECT_EQ(w->N6rett->caption(), "1 st");
    EXPECT_EQ(w->N5rett->caption(), "2 st");
    EXPECT_EQ(w->N4rett->caption(), "0");
    EXPECT_EQ(w->N3rett->caption(), "1");
    EXPECT_EQ(w->N2rett->caption(), "2");
    EXPECT_EQ(w->Vinst7Edit->caption(), "1000,00");
    EXPECT_EQ(w->Vinst6Edit->caption(), "12,50");
    EXPECT_EQ(w->Vinst5Edit->caption(), "0,00");
    EXPECT_EQ(w->VinstSummaEdit->caption(), "1012,50");
    EXPECT_EQ(w->Visaantal->caption(), "2 kpl kuponkeja");
    EXPECT_FALSE(w->Visaantal->isHidden());
    ASSERT_EQ(w->Rettlista->rowCount(), 3);
    EXPECT_EQ(w->Rettlista->item(0, 0)->text(), "  Kup");
    EXPECT_EQ(w->Rettlista->item(1, 0)->text(), "      1");
    EXPECT_EQ(w->Rettlista->item(2, 3)->text(), "      2");
    // All seven winners: no next leg.
    EXPECT_FALSE(w->Knappnesta->isEnabled());

    // A payout change clears the amounts only; an absent click everything.
    w->Utd5Edit->setText("1");
    EXPECT_EQ(d.RowsGraded, 0);
    EXPECT_EQ(w->Vinst7Edit->caption(), "");
    EXPECT_EQ(w->N7rett->caption(), "1 st");
    Click(w->st[2][5]);
    EXPECT_EQ(w->N7rett->caption(), "");
    EXPECT_EQ(w->N0rett->caption(), "");
    EXPECT_TRUE(w->Visaantal->isHidden());
    EXPECT_EQ(w->Rettlista->item(1, 0)->text(), "");
    // Printout and report refuse until "Laske" runs again.
    w->Button3->click();
    w->Button7->click();
    EXPECT_EQ(Dialogs().messages, QStringList({"Laita oikea rivi ennen tulostusta.", "Laita oikea rivi ennen tulostusta."}));
    EXPECT_EQ(printer.Documents(), 0);
}

// Payouts typed in cents, left with Tab, show as typed here and on the
// win-chance window and are saved as typed, on a desktop of either
// separator.
TEST_F(ResultWindow, PayoutsTypedInCentsShowAndSaveAsTyped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (char sep : {',', '.'}) {
        // Each pass restarts the program with that desktop separator and types the payouts with
        // it.
        test::FreshProgram(sep);
        TRetta2* result = Forms().Retta2;
        const QString s(QLatin1Char{sep});
        const struct {
            QLineEdit* edit;
            int k;
            QString typed;
        } cases[] = {
            {result->Utd7Edit, 7, "3" + s + "97"},
            {result->Utd6Edit, 6, "1" + s + "14"},
            {result->Utd5Edit, 5, "7" + s + "94"},
        };
        for (const auto& c : cases) {
            c.edit->clear();
            QTest::keyClicks(c.edit, c.typed);
            // A Tab focus-out finishes the entry. The text then shows with six leading spaces,
            // both here and on the win-chance window.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(c.edit, &out);
            const QString shown = QStringLiteral("      ") + c.typed;
            EXPECT_EQ(c.edit->text().toStdString(), shown.toStdString()) << "with '" << sep << "'";
            EXPECT_EQ(Forms().Chans->PayoutEdit(c.k)->text().toStdString(), shown.toStdString()) << "with '" << sep << "'";
        }
        const QString name = dir.filePath(QStringLiteral("maksut") + (sep == ',' ? "-pilkku" : "-piste"));
        Dialogs().fileNames = {name};
        test::Find<QPushButton>(Forms().V75x, "Button9")->click();
        // The payouts for 4..7 right, then the texts of the entries for 7..5.
        QByteArray payoutLines = "\r\n0\r\n7,94\r\n1,14\r\n3,97\r\n      3,97\r\n      1,14\r\n      7,94\r\n";
        if (sep == '.') payoutLines.replace(',', '.');
        // Saving appends .Tr7 to the chosen name.
        EXPECT_TRUE(test::Bytes(name + ".Tr7").contains(payoutLines)) << "with '" << sep << "'";
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    }
}

TEST_F(ResultWindow, NextLegWindowCountsTheRowsOfEachMarkedHorse) {
    SmallSystem();
    SystemData& d = Sys();
    SetMark(d, 1, 4, 1);
    // With no winners every row has 0 right, so N0rett equals the row count, and the next-leg
    // button is enabled.
    w->Button1->click();  // no winner at all
    ASSERT_TRUE(w->Knappnesta->isEnabled());
    EXPECT_EQ(w->N0rett->caption(), QString::number(d.RowCount));
    // The next-leg window counts rows for each marked horse of leg 1: horses 1 and 2 one row each
    // from coupon 1, and horse 4 three rows from coupon 3. Horse 3 is unmarked, so its count is
    // empty despite its two rows.
    w->Knappnesta->click();
    TNesta* n = Forms().Nesta;
    EXPECT_EQ(n->Rubrik->caption(), "Rivien lukumäärä 1 oikein 1 lähdön jälkeen. ");
    EXPECT_EQ(n->r[1]->caption(), "1");
    EXPECT_EQ(n->r[2]->caption(), "1");
    EXPECT_EQ(n->r[4]->caption(), "3");
    EXPECT_EQ(n->r[3]->caption(), "");  // not marked in leg 1
    // "Paluu" closes both windows.
    w->Button2->click();
    EXPECT_TRUE(n->isHidden());
    EXPECT_TRUE(w->isHidden());
}

TEST_F(ResultWindow, PrintoutAndReportOfAGrading) {
    SmallSystem();
    SystemData& d = Sys();
    // Coupon 2's two 5-right rows end the printout, set in the window's result font.
    for (int leg = 1; leg <= 7; ++leg) w->SetWinner(leg, 1);
    d.SystemName = "NN";
    d.SystemDate = "DD";
    w->Button1->click();
    w->Button3->click();
    ASSERT_EQ(printer.Documents(), 1);
    std::vector<PrintOp> texts = printer.Texts();
    EXPECT_EQ(texts[0].text, "Trabol 75");
    EXPECT_EQ(texts.back().text, "Kup 2:   2 viitosia");
    EXPECT_EQ(texts.back().font, w->FontDialogV75res.font);

    QTemporaryDir dir;
    const QString chosen = dir.filePath("tulos");
    // One file name per report; each report appends .txt.
    Dialogs().fileNames = {chosen, chosen};
    w->Button7->click();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines((chosen + ".txt").toStdString(), lines, SIZE_MAX));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Trabol V75");
    EXPECT_EQ(lines[4], "Rätt rad: 1, 1, 1, 1, 1, 1, 1");
    EXPECT_EQ(lines[6], "Kup 1:   1 sjua + 1 sexa");
    // A second report over the same file asks first; No writes nothing.
    Dialogs().answers = {false};
    d.SystemName = "Toinen";
    w->Button7->click();
    EXPECT_EQ(Dialogs().messages.last(), "Tallennetaanko tiedoston tulos.txt päälle?");
    ASSERT_TRUE(ReadTextLines((chosen + ".txt").toStdString(), lines, SIZE_MAX));
    EXPECT_EQ(lines[0], "Trabol V75");
}

TEST_F(ResultWindow, TooSmallPrintAreaIsRefused) {
    SmallSystem();
    w->Button1->click();
    const PrintFont keep = w->FontDialogV75res.font;
    // Size 80 leaves too small a print area. The font is restored at once so that later tests
    // print normally.
    w->FontDialogV75res.font.size = 80;
    w->Button3->click();
    w->FontDialogV75res.font = keep;
    EXPECT_EQ(Dialogs().messages, QStringList({"Liian pieni tulostusalue. Valitse pienempi kirjasin."}));
    EXPECT_EQ(printer.Documents(), 0);
}

TEST_F(ResultWindow, ActivationResetsAndFollowsTheGame) {
    SmallSystem();
    SystemData& d = Sys();
    // With GameKind 1 the 5-right payout entry is disabled, and ResultPrintPortrait 0 puts the
    // printer in landscape on Show.
    d.GameKind = 1;
    d.ResultPrintPortrait = 0;
    w->Show();
    EXPECT_FALSE(w->Utd5Edit->isEnabled());
    EXPECT_FALSE(printer.Portrait());
    w->Button1->click();
    // Activation clears the grading, the counts and the next-leg button.
    w->FormActivate();
    EXPECT_EQ(d.RowsGraded, 0);
    EXPECT_EQ(w->N0rett->caption(), "");
    EXPECT_FALSE(w->Knappnesta->isEnabled());
    // FormClose stores the printer's orientation, set to portrait here, as ResultPrintPortrait 1.
    printer.SetPortrait(true);
    w->hide();
    w->FormClose();
    EXPECT_EQ(d.ResultPrintPortrait, 1);
    d.GameKind = 2;
    w->FormActivate();
    EXPECT_TRUE(w->Utd5Edit->isEnabled());
}

TEST_F(ResultWindow, MainWindowButtonOpensOnlyWithASystem) {
    auto* button = Forms().V75x->findChild<QPushButton*>("Button5");
    ASSERT_NE(button, nullptr);
    // Without coupons the button shows a message and leaves the window hidden. With a system the
    // window opens with its list header filled.
    button->click();
    EXPECT_EQ(Dialogs().messages, QStringList({"Ei ole järjestelmää tarkistettavaksi."}));
    EXPECT_TRUE(w->isHidden());
    SmallSystem();
    button->click();
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->Rettlista->item(0, 3)->text(), "   5 o");
}

TEST_F(ResultWindow, StoredWinnersOfALoad) {
    SystemData& d = Sys();
    w->SetWinner(1, 3);
    w->SetWinner(2, 4);
    // Indexed by leg, with slot 0 unused. Leg 1 keeps winner 3, leg 2's 0 removes winner 4, and
    // leg 3 takes 6. ChanceRow follows the winners, even for leg 3 whose chance was zeroed just
    // before.
    d.LoadedCorrectRow = {0, 3, 0, 6, 0, 0, 0, 0};
    d.ChanceRow[3] = 0;
    w->ApplyStoredWinners();
    EXPECT_EQ(d.CorrectRow[1], 3);
    EXPECT_EQ(w->rr[1][3]->caption(), "3");
    EXPECT_EQ(d.CorrectRow[2], 0);
    EXPECT_EQ(w->rr[2][4]->caption(), "");
    EXPECT_EQ(d.CorrectRow[3], 6);
    EXPECT_EQ(d.ChanceRow[3], 6);
    EXPECT_EQ(Forms().Chans->rr[3][6]->caption(), "6");
    EXPECT_EQ(d.ChanceRow[1], 3);
}

TEST_F(ResultWindow, ReserveOrderBlock) {
    // Position 1 of leg 1 exchanges its number with the later holder of 2.
    emit w->Turo[1][1]->clicked();
    EXPECT_EQ(w->Turo[1][1]->caption(), "2");
    EXPECT_EQ(w->Turo[1][2]->caption(), "1");
    // The position-16 label changes position 15.
    emit w->Turo[6][16]->clicked();
    // Position 15 takes 16 with no exchange, so 16 stands twice.
    EXPECT_EQ(w->Turo[6][15]->caption(), "16");
    EXPECT_EQ(w->Turo[6][16]->caption(), "16");
    // Each label is named Turo plus the leg and the position.
    EXPECT_EQ(w->findChild<Label*>("Turo716"), w->Turo[7][16]);
    // Leave the order as it was for the other tests.
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 1; p <= 16; ++p) w->Turo[leg][p]->setCaption(QString::number(p));
}

using ResultHelp = test::FreshProgramTest;

TEST_F(ResultHelp, HelpWindowText) {
    // Button6 opens the help window with its own caption and a 17-line text; the help window's
    // Button1 hides it.
    Forms().Retta2->Button6->click();
    TRettningsinfo* help = Forms().Rettningsinfo;
    EXPECT_FALSE(help->isHidden());
    EXPECT_EQ(help->caption(), "Oikean rivin laskenta");
    const QStringList lines = help->Memo1->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[2], "Merkitse oikea rivi oheiseen taulukkoon ja paina \"Laske\". ");
    EXPECT_EQ(lines[16], "panostuksestasi.");
    help->findChild<QPushButton*>("Button1")->click();
    EXPECT_TRUE(help->isHidden());
}

}  // namespace

// Printing to a file, the report, the font and the printer dialogs hand the
// focus back to the window: the result stays on it and prints again.  Coming
// back from another window of the program clears it, as before.
TEST_F(ResultWindow, ResultOutlivesTheWindowsDialogs) {
    SmallSystem();
    SystemData& d = Sys();
    for (int leg = 1; leg <= 7; ++leg) w->SetWinner(leg, 1);
    w->Show();
    QApplication::processEvents();
    w->Button1->click();
    ASSERT_EQ(w->N7rett->caption(), "1 st");
    // Checks RowsGraded, a count, the coupon total and a list cell after each dialog.
    const auto stillShown = [&](const char* after) {
        EXPECT_EQ(d.RowsGraded, 1) << after;
        EXPECT_EQ(w->N7rett->caption(), "1 st") << after;
        EXPECT_EQ(w->Visaantal->caption(), "2 kpl kuponkeja") << after;
        EXPECT_EQ(w->Rettlista->item(1, 0)->text(), "      1") << after;
    };

    // ReturnFromDialog hands the focus back as a closing dialog would. A second print must then
    // still run, which makes two documents.
    w->Button3->click();   // "Tulosta"
    test::ReturnFromDialog(w);
    stillShown("Tulosta");
    w->Button3->click();
    EXPECT_EQ(printer.Documents(), 2);

    QTemporaryDir dir;
    Dialogs().fileNames = {dir.filePath("tulos")};
    w->Button7->click();   // "Tekstitied."
    test::ReturnFromDialog(w);
    stillShown("Tekstitied.");

    // The font script accepts and the printer dialog hook cancels, so both dialogs end without a
    // message.
    FontDialog::SetScript([](PrintFont&) { return true; });
    w->Button4->click();   // "Kirjasin"
    test::ReturnFromDialog(w);
    stillShown("Kirjasin");
    QtPrintSurface::SetDialogHook([](QPrinter&) { return false; });
    w->Button5->click();   // "Tulostin"
    test::ReturnFromDialog(w);
    stillShown("Tulostin");
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join('|').toStdString();

    // Activation from the help window, another window of the program, clears the result.
    w->Button6->click();   // "?": the help window
    test::ActivateFrom(Forms().Rettningsinfo, w);
    EXPECT_EQ(d.RowsGraded, 0);
    EXPECT_EQ(w->N7rett->caption(), "");
    Forms().Rettningsinfo->hide();
}

// Scroll bars only on a screen narrower than 800 pixels; the window is its
// client area, nothing more, on any other.
TEST_F(ResultWindow, ScrollBarsOnlyOnASmallScreen) {
    // Needs a screen at least 800 pixels wide, so that the window opens at 745 by 431 without
    // scroll bars.
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    ASSERT_GE(screen, 800);
    w->Show();
    EXPECT_FALSE(w->ScrollBox->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(w->ScrollBox->verticalScrollBar()->isVisible());
    EXPECT_EQ(w->size(), QSize(745, 431));
    // SetScrollBars takes a screen width: bars appear for 799 and 640, but not for 800 or 1280.
    for (const int width : {1280, 800, 799, 640}) {
        w->SetScrollBars(width);
        QApplication::processEvents();
        EXPECT_EQ(w->ScrollBox->horizontalScrollBar()->isVisible(), width < 800) << width;
        EXPECT_EQ(w->ScrollBox->verticalScrollBar()->isVisible(), width < 800) << width;
    }
    // Restores the real screen width for the tests that follow.
    w->SetScrollBars(screen);
}
