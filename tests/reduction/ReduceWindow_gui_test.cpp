/*
 * Drives the reduce window and the system percentage window through their buttons, edits and radio
 * buttons, each test in a fresh program. It checks what lands in the shared SystemData from Sys()
 * and what the labels show. Messages the windows would show are collected by Dialogs() and
 * compared as text. Order matters in several places: shares are computed by a button before the
 * fill buttons copy them, FormActivate rewrites the cell texts, and the seed and row target are
 * set before a build is clicked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <memory>

#include "../core/system_fixture.h"
#include "conditions/AbcdDistributions.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "core/NumberText.h"
#include "gui_support.h"
#include "platform/Busy.h"
#include "reduction/TInfoPieni.h"
#include "reduction/TInfoStreck.h"
#include "reduction/TInfoVchans.h"
#include "reduction/TInforeducering.h"
#include "reduction/TProcent.h"
#include "reduction/TReducR.h"
#include "reduction/TReduceraF.h"
#include "reduction/TSlump.h"
#include "views/TA3.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::MarkRange;

namespace {

class ReduceWindowTest : public test::FreshProgramTest {
protected:
    static void ChooseStreck(QRadioButton* b) { b->setChecked(true); }

    // Sends the focus-out event straight to the edit, so its leaving checks run without moving
    // real focus.
    static void Leave(QWidget* edit) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    }

    // Every leg: horses 1 and 2 in A, win probabilities 1 and 1.
    static void TwoHorsesPerLeg() {
        for (int leg = 1; leg <= 7; ++leg) {
            MarkRange(Sys(), leg, 1, 2, 1);
            Sys().WinProbability[leg][1] = Sys().WinProbability[leg][2] = 1;
        }
    }

    void CheckCode(int target) {
        // Chooses the check-code option with code 765 and a row target; the rows expected by the
        // first test follow from that code.
        Forms().Slump->RadioButton2->setChecked(true);
        Forms().Slump->slumpedit->setText("765");
        r->Editradantal->setText(QString::number(target));
    }

    std::vector<std::vector<int>> SingleRows() const {
        std::vector<std::vector<int>> rows;
        // SingleRowCopy counts rows and legs from 1, and each inner vector holds one row's horse
        // per leg.
        for (int i = 1; i <= Sys().RowCount; ++i) {
            std::vector<int> row;
            for (int leg = 1; leg <= 7; ++leg) row.push_back(Sys().SingleRowCopy[leg][i]);
            rows.push_back(row);
        }
        return rows;
    }

    // These pointers are read once, when the fixture is made, after the base fixture has been
    // built.
    TReduceraF* r = Forms().ReduceraF;
    TProcent* p = Forms().Procent;
    TV75x* main = Forms().V75x;
};

}  // namespace

TEST_F(ReduceWindowTest, ABuildWithTheCheckCodeBecomesThePricedSystem) {
    SetDecimalSeparator(',');  // the texts below are a Finnish user's
    TwoHorsesPerLeg();
    CheckCode(2);
    // SystemExists is set so the test can see the build clear it and set ReducedSystemExists
    // instead.
    Sys().SystemExists = 1;
    r->Konstrueraknapp->click();
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_EQ(SingleRows(), (std::vector<std::vector<int>>{{1, 2, 1, 1, 1, 2, 1}, {1, 1, 2, 2, 1, 1, 1}}));
    EXPECT_EQ(r->LRader->text(), "2");
    EXPECT_EQ(main->LabelRadantal->text(), "2");
    EXPECT_EQ(main->LabelKup->text(), "2");
    EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8("0,10 €"));
    EXPECT_TRUE(main->qw1->text().startsWith("Avdföljd: "));
    EXPECT_EQ(Sys().SystemExists, 0);
    EXPECT_EQ(Sys().ReducedSystemExists, 1);
    // The builder's shares as plain numbers; the next activation pads them.
    EXPECT_EQ(r->RLabel[1][1]->text(), "100");
    EXPECT_EQ(r->RLabel[2][2]->text(), "50");
    EXPECT_EQ(r->RLabel[1][2]->text(), "0");
    EXPECT_FALSE(r->KnAvbryt->isVisibleTo(r));
    r->FormActivate();
    EXPECT_EQ(r->RLabel[1][2]->text(), "   0");
    EXPECT_EQ(r->RLabel[2][2]->text(), " 50");
}

TEST_F(ReduceWindowTest, RefusedBuildsTellWhy) {
    TwoHorsesPerLeg();
    // Legs 3 and 6 both hold only 0 % horses, and the single message names leg 6. The refused
    // build leaves no system and no rows.
    for (int leg : {3, 6}) Sys().WinProbability[leg][1] = Sys().WinProbability[leg][2] = 0;
    CheckCode(5);
    Sys().SystemExists = 1;
    r->Konstrueraknapp->click();
    EXPECT_EQ(Dialogs().messages, QStringList{QStringLiteral("Ainoastaan 0 %:n hevonen lähdössä 6. Muuta.")});
    EXPECT_EQ(Sys().SystemExists, 0);
    EXPECT_EQ(Sys().RowCount, 0);

    TwoHorsesPerLeg();
    // A target of 0 is refused with a question for the row count, and the cancel button is hidden
    // again.
    r->Editradantal->setText("0");
    Dialogs().clear();
    r->Konstrueraknapp->click();
    EXPECT_EQ(Dialogs().messages, QStringList{QStringLiteral("Rivien lukumäärä?")});
    EXPECT_FALSE(r->KnAvbryt->isVisibleTo(r));

    // A group bound that is no number: told, nothing built.
    Sys().GroupCondLowText[2] = "";
    r->Editradantal->setText("5");
    Dialogs().clear();
    // The empty lower bound for group condition 2 is no number, so the build reports it and makes
    // no rows.
    r->Konstrueraknapp->click();
    ASSERT_EQ(Dialogs().messages.size(), 1);
    EXPECT_TRUE(Dialogs().messages[0].startsWith(QStringLiteral("Ryhmäehdon 2 raja")));
    EXPECT_EQ(Sys().RowCount, 0);
}

TEST_F(ReduceWindowTest, AnUnreachableTargetStopsOnAClickOnKeskeyta) {
    // 2^7 = 128 different rows cannot make 200: the build runs until the
    // press on "Keskeytä", which the click watch takes, and keeps its rows.
    TwoHorsesPerLeg();
    CheckCode(200);
    // The press is queued before the click, so it waits until the running build's click watch
    // reads it.
    QApplication::postEvent(r->KnAvbryt, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    r->Konstrueraknapp->click();
    EXPECT_EQ(Sys().RowCount, 128);
    EXPECT_EQ(r->LRader->text(), "128");
    EXPECT_EQ(main->LabelRadantal->text(), "128");
    EXPECT_EQ(Sys().ReducedSystemExists, 1);
    EXPECT_FALSE(r->KnAvbryt->isVisibleTo(r));

    // Stopped before the first row: an empty system, the shares kept.
    Sys().WinnerCountAllowed[7][1] = 0;
    // ScriptCancelAfter(1) stops the build through the click watch before its first row, so prices
    // read 0 while RLabel keeps the shares of the earlier build.
    ClickWatch::ScriptCancelAfter(1);
    r->Konstrueraknapp->click();
    EXPECT_EQ(Sys().RowCount, 0);
    EXPECT_EQ(Sys().ReducedSystemExists, 0);
    EXPECT_EQ(main->LabelRadantal->text(), "0");
    EXPECT_EQ(main->LabelKup->text(), "0");
    EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8(" 0 €"));
    EXPECT_EQ(r->RLabel[1][1]->text(), "50");
}

TEST_F(ReduceWindowTest, RowTargetEdit) {
    // Typing stores the number at once, even above the limit; the 100 000 cap and its message come
    // only on leaving the edit.
    r->Editradantal->setText("250000");
    EXPECT_EQ(Sys().RowTarget, 250000);
    Leave(r->Editradantal);
    EXPECT_EQ(Dialogs().messages, QStringList{QStringLiteral("Högst 100 000 rader.")});
    EXPECT_EQ(Sys().RowTarget, 100000);
    EXPECT_EQ(r->Editradantal->text(), "100000");

    Dialogs().clear();
    // Empty text keeps the stored target, asks for a count on leaving, and the edit stays empty.
    r->Editradantal->setText("");
    EXPECT_EQ(Sys().RowTarget, 100000);
    Leave(r->Editradantal);
    EXPECT_EQ(Dialogs().messages, QStringList{QStringLiteral("Rivien lukumäärä?")});
    EXPECT_EQ(r->Editradantal->text(), "");

    // Text that is no number is replaced by the stored target, and a negative one stores 0.
    r->Editradantal->setText("12x");
    EXPECT_EQ(r->Editradantal->text(), "100000");
    r->Editradantal->setText("-5");
    EXPECT_EQ(Sys().RowTarget, 0);
}

TEST_F(ReduceWindowTest, SeedEditShowsTheStoredCode) {
    QLineEdit* seed = Forms().Slump->slumpedit;
    // The edit rewrites itself with the stored seed, so leading zeros vanish and unreadable or
    // empty text shows the old code again.
    seed->setText("0765");
    EXPECT_EQ(seed->text(), "765");
    seed->setText("1234");
    EXPECT_EQ(Sys().RandomSeed, 1234);
    seed->setText("");
    EXPECT_EQ(seed->text(), "1234");
    seed->setText("12a");
    EXPECT_EQ(seed->text(), "1234");
    EXPECT_EQ(Sys().RandomSeed, 1234);
}

TEST_F(ReduceWindowTest, ProbabilityEditsAcceptZeroToHundred) {
    const struct {
        int leg, horse;
        const char* text;
        int stored;
        const char* shown;
    } cases[] = {
        {1, 10, "7", 7, "   7"}, {7, 1, "45", 45, " 45"}, {2, 3, "100", 100, "100"}, {2, 3, "101", 100, "100"},
        {2, 3, "-3", 100, "100"}, {2, 3, "abc", 100, "100"}, {2, 3, "", 100, "100"}, {4, 16, " 12", 12, " 12"},
    };
    // Each case edits one cell and leaves it. A refused text keeps the earlier 100 and shows it,
    // while accepted values are padded as PadCellNumber does.
    for (const auto& c : cases) {
        r->PEdit[c.leg][c.horse]->setText(c.text);
        Leave(r->PEdit[c.leg][c.horse]);
        EXPECT_EQ(Sys().WinProbability[c.leg][c.horse], c.stored) << c.text;
        EXPECT_EQ(r->PEdit[c.leg][c.horse]->text(), c.shown) << c.text;
    }
    EXPECT_EQ(r->EditedProbabilityCode, 416);
    // Leg 1 horse 7 is never edited and keeps 0.
    EXPECT_EQ(Sys().WinProbability[1][7], 0);
}

TEST_F(ReduceWindowTest, ActivationRefreshesTheWindow) {
    SystemData& d = Sys();
    d.SystemPercent[1][1] = 100;
    d.SystemPercent[2][3] = 7;
    d.SystemPercentValid = 1;
    d.BuiltRowPercent[3][4] = 45;
    d.WinProbability[5][6] = 9;
    d.ScoringComment[1] = "ensimmäinen";
    // Ecvnr is set to 7 beforehand so the test can see activation reset it to 1 and show that
    // entry's ScoringComment.
    r->Ecvnr->setValue(7);
    main->VlkstartnrJA->setChecked(true);
    r->FormActivate();
    EXPECT_EQ(r->OLabel[1][1]->text(), "100");
    EXPECT_EQ(r->OLabel[2][3]->text(), "   7");
    EXPECT_EQ(r->RLabel[3][4]->text(), " 45");
    // On activation PEdit shows WinProbability unpadded, while OLabel and RLabel are padded.
    EXPECT_EQ(r->PEdit[5][6]->text(), "9");
    EXPECT_EQ(r->Ecvnr->value(), 1);
    EXPECT_EQ(r->Ecvnrkomm->text(), QString::fromUtf8("ensimmäinen"));
    // CBStartnr follows the main window's VlkstartnrJA.
    EXPECT_TRUE(r->CBStartnr->isChecked());
    EXPECT_FALSE(r->CBChans->isChecked());
    // No start list imported in this run: no name hints.
    EXPECT_FALSE(r->CheckBox8->isVisibleTo(r));
    EXPECT_TRUE(r->OLabel[1][1]->toolTip().isEmpty());
    // No percentages: every percentage cell and sum reads "  0".
    EXPECT_EQ(r->SLabel[1][1]->text(), "  0");
    EXPECT_EQ(r->SumLabel[1]->text(), "  0");
    EXPECT_EQ(p->SLabel[1][1]->text(), "  0");

    // Shares not current: the o cells keep their texts.  A load in progress
    // keeps the restriction boxes.
    d.SystemPercentValid = 0;
    // The new 3 never appears, because invalid shares leave the o cells as they were.
    // KeepSystemOnce keeps CBStartnr checked although the main box is cleared.
    d.SystemPercent[1][1] = 3;
    main->VlkstartnrJA->setChecked(false);
    d.KeepSystemOnce = 1;
    r->FormActivate();
    EXPECT_EQ(r->OLabel[1][1]->text(), "100");
    EXPECT_TRUE(r->CBStartnr->isChecked());
    d.KeepSystemOnce = 0;

    // A start list imported: hints with horse and driver on the cells.
    d.StartListEverImported = 1;
    d.HorseLabels[2][5] = " 5 Salama";
    d.DriverNames[2][5] = "Ajaja";
    r->FormActivate();
    EXPECT_TRUE(r->CheckBox8->isVisibleTo(r));
    // Hints read the horse label, a slash, then the driver. A horse with neither still gets "/",
    // and unchecking CheckBox8 removes the hints.
    EXPECT_EQ(r->PEdit[2][5]->toolTip(), QStringLiteral(" 5 Salama/Ajaja"));
    EXPECT_EQ(r->SLabel[2][6]->toolTip(), QStringLiteral("/"));
    r->CheckBox8->setChecked(false);
    EXPECT_TRUE(r->RLabel[2][5]->toolTip().isEmpty());
}

TEST_F(ReduceWindowTest, StreckChoiceIsSharedByBothWindows) {
    SystemData& d = Sys();
    for (int leg = 1; leg <= 7; ++leg) {
        d.LegPercentages[leg][1] = 150;
        d.LegPercentages[leg][2] = 50;
        d.PercentTexts[leg][1] = "150";
        d.PercentTexts[leg][2] = "50";
    }
    r->FormActivate();
    EXPECT_EQ(r->SLabel[1][1]->text(), "150");
    EXPECT_EQ(p->SLabel[1][2]->text(), "50");
    EXPECT_EQ(r->SumLabel[4]->text(), "200");

    // Choosing Streck 100 in the percentage window sets Streck100Mode and checks the same choice
    // in the reduce window. Then 150 and 50 of a 200 sum show as 75 and 25, and horses without a
    // percentage show empty.
    p->RadioButton2->setChecked(true);
    EXPECT_EQ(d.Streck100Mode, 1);
    EXPECT_TRUE(r->RadioButton2->isChecked());
    EXPECT_EQ(r->SLabel[1][1]->text(), "75");
    EXPECT_EQ(p->SLabel[7][2]->text(), "25");
    EXPECT_EQ(r->SLabel[1][3]->text(), "");
    EXPECT_EQ(p->SumLabel[1]->text(), "100");

    // Activation shows the public percentages again; the mode stays, and
    // "Muunto pisteiksi" fills the normalised ones.
    r->FormActivate();
    EXPECT_EQ(r->SLabel[1][1]->text(), "150");
    EXPECT_TRUE(p->RadioButton2->isChecked());
    // Button2 copies whichever percentages the mode picks: 75 with Streck100Mode 1, and 150 after
    // switching back.
    r->Button2->click();
    EXPECT_EQ(d.WinProbability[1][1], 75);
    EXPECT_EQ(r->PEdit[1][2]->text(), " 25");

    r->RadioButton1->setChecked(true);
    EXPECT_EQ(d.Streck100Mode, 0);
    EXPECT_TRUE(p->RadioButton1->isChecked());
    r->Button2->click();
    EXPECT_EQ(d.WinProbability[1][1], 150);
}

TEST_F(ReduceWindowTest, ColumnFillsCopyTheShownShares) {
    SystemData& d = Sys();
    MarkRange(d, 1, 1, 2, 1);
    for (int leg = 2; leg <= 7; ++leg) MarkRange(d, leg, 1, 1, 1);
    // "Laske": the unreduced shares, computed when not current.
    r->Button3->click();
    EXPECT_EQ(d.SystemPercentValid, 1);
    EXPECT_EQ(r->OLabel[1][2]->text(), " 50");
    EXPECT_EQ(r->OLabel[3][1]->text(), "100");
    // Button4 copies the shares into WinProbability: 50 for each of leg 1's two horses and 100 for
    // the single horse of each other leg.
    r->Button4->click();
    EXPECT_EQ(d.WinProbability[1][2], 50);
    EXPECT_EQ(r->PEdit[3][1]->text(), "100");

    // After a mark change the cells read "   0" while the table keeps the
    // shares: the table is stored, the cells' texts are shown.
    for (int h = 1; h <= 16; ++h) r->OLabel[1][h]->setText("   0");
    d.WinProbability[1][2] = 0;
    r->Button4->click();
    EXPECT_EQ(d.WinProbability[1][2], 50);
    EXPECT_EQ(r->PEdit[1][2]->text(), "   0");

    d.BuiltRowPercent[6][16] = 33;
    r->RLabel[6][16]->setText("33");
    // Button10 copies the built-row shares from the RLabel cells.
    r->Button10->click();
    EXPECT_EQ(d.WinProbability[6][16], 33);
    EXPECT_EQ(r->PEdit[6][16]->text(), "33");

    d.ScoringPoints[2][4][5] = 8;
    r->Ecvnr->setValue(5);
    // Button9 copies ScoringPoints for the entry chosen in Ecvnr, here 5, and clears every other
    // cell, so leg 6 horse 16 drops back to 0.
    r->Button9->click();
    EXPECT_EQ(d.WinProbability[2][4], 8);
    EXPECT_EQ(r->PEdit[2][4]->text(), "   8");
    EXPECT_EQ(d.WinProbability[6][16], 0);
}

TEST_F(ReduceWindowTest, LegColumnsHideAndViewsToggle) {
    // Unchecking a leg's box hides its column and shows the leg's three Lock blocks, while other
    // legs stay visible.
    r->LegBox[3]->setChecked(false);
    EXPECT_FALSE(r->PEdit[3][5]->isVisibleTo(r));
    for (int block = 1; block <= 3; ++block) EXPECT_TRUE(r->Lock[3][block]->isVisibleTo(r));
    EXPECT_TRUE(r->PEdit[4][5]->isVisibleTo(r));
    r->LegBox[3]->setChecked(true);
    EXPECT_TRUE(r->PEdit[3][5]->isVisibleTo(r));
    EXPECT_FALSE(r->Lock[3][2]->isVisibleTo(r));

    // The leg-view button toggles the A3 window and LegViewOpen. Closing A3 by itself also clears
    // LegViewOpen, so the next click opens it again.
    r->LegViewButton[3]->click();
    EXPECT_TRUE(Forms().A3->isVisible());
    EXPECT_EQ(Sys().LegViewOpen[3], 1);
    Forms().A3->Close();   // its own close icon
    EXPECT_EQ(Sys().LegViewOpen[3], 0);
    r->LegViewButton[3]->click();
    EXPECT_TRUE(Forms().A3->isVisible());
    r->LegViewButton[3]->click();
    EXPECT_FALSE(Forms().A3->isVisible());
    EXPECT_EQ(Sys().LegViewOpen[3], 0);
}

TEST_F(ReduceWindowTest, HelpAndPayoutButtons) {
    const struct {
        QPushButton* button;
        Form* window;
        const char* caption;
    } helps[] = {{r->Button6, Forms().InfoStreck, "Pelin prosenttijakauma"},
                 {r->Button20, Forms().InfoPieni, "Pienentämätön järj. "},
                 {r->Button21, Forms().InfoVchans, "Voiton todennäköisyyden määrittäminen"},
                 {r->Button22, Forms().ReducR, "Pienennetty järjest."},
                 {r->Button23, Forms().Inforeducering, "Valitse rivien ero"}};
    // Each help button opens its window with the caption listed, and that window's Button1 closes
    // it.
    for (const auto& h : helps) {
        h.button->click();
        EXPECT_TRUE(h.window->isVisible()) << h.caption;
        EXPECT_EQ(h.window->caption(), QString::fromUtf8(h.caption));
        trabol::test::Find<QPushButton>(h.window, "Button1")->click();
        EXPECT_FALSE(h.window->isVisible()) << h.caption;
    }

    // With a percentage in only one leg, Button8 refuses with a message and AllLegsHavePercentages
    // reads 0.
    Sys().LegPercentages[1][1] = 10;
    r->Button8->click();
    EXPECT_EQ(Dialogs().messages, QStringList{QStringLiteral("Prosenttijakauma puuttuu.")});
    EXPECT_EQ(Sys().AllLegsHavePercentages, 0);
}

TEST_F(ReduceWindowTest, SystemPercentageTable) {
    SystemData& d = Sys();
    d.SystemPercent[1][1] = 45;
    // The 45 is not shown because SystemPercentValid is still 0.
    p->FormActivate();
    EXPECT_EQ(p->OLabel[1][1]->text(), "   0");

    // With no marked horse, Button3 only shows the message and computes nothing.
    p->Button3->click();
    EXPECT_EQ(Dialogs().messages, QStringList{QStringLiteral("Valitse ensin vähintään yksi hevonen / lähtö.")});
    EXPECT_EQ(p->OLabel[1][1]->text(), "   0");

    for (int leg = 1; leg <= 7; ++leg) MarkRange(d, leg, 1, 2, 1);
    // Leg 2 also gets horse 3, marked with 2, so three horses share it at 33 each; unmarked horse
    // 4 reads "   0".
    MarkRange(d, 2, 3, 3, 2);
    p->Button3->click();
    EXPECT_EQ(d.SystemPercentValid, 1);
    EXPECT_EQ(p->OLabel[1][1]->text(), " 50");
    EXPECT_EQ(p->OLabel[2][3]->text(), " 33");
    EXPECT_EQ(p->OLabel[2][4]->text(), "   0");
    // Current shares are shown without computing again.
    d.SystemPercent[1][1] = 100;
    p->Button3->click();
    EXPECT_EQ(p->OLabel[1][1]->text(), "100");
    p->FormActivate();
    EXPECT_EQ(p->OLabel[1][1]->text(), "100");
}
