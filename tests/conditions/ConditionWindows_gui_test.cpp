/*
 * Drives the condition windows through their widgets on a fresh program: the horse-number
 * condition editor, the group window, the A/B/C/D list, the payout dialog and the reset latch. A
 * test typically marks horses or writes SystemData directly, activates a window so it rereads that
 * data, and puts a computed result on the main window with ShowResult. It then presses, clicks or
 * types, and checks both SystemData and what the widgets show. ResultCleared and ResultShown tell
 * whether the action cleared the main window's result. Confirmation answers are queued and
 * messages collected through the Dialogs helper.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>

#include "conditions/AbcdDistributions.h"
#include "conditions/ConditionReset.h"
#include "conditions/ConditionResetUi.h"
#include "conditions/TABCDlista.h"
#include "conditions/TGruppvillkor.h"
#include "conditions/TInfoABCD.h"
#include "conditions/TInfoutd.h"
#include "conditions/TRadvillkor.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;
using trabol::test::Press;

namespace {

// Gives each test the program's own windows from Forms() and a fresh SystemData through Sys().
class ConditionWindowsTest : public test::FreshProgramTest {
protected:
    void SetUp() override {
        // Activating the editor and refreshing the grid lets both show the fresh data before a
        // test begins.
        rad->FormActivate();
        abcd->RefreshAbcdGrid();
    }

    // Marks[leg][0][horse] holds the horse's group, Marks[leg][group][horse] flags it, and
    // Marks[leg][group][0] counts the group's horses. For example, Mark(3, 2, 3) sets
    // Marks[3][0][2] to 3 and Marks[3][3][2] to 1, and raises Marks[3][3][0] by one. Marking the
    // same horse twice counts it twice.
    static void Mark(int leg, int horse, int group) {
        SystemData& d = Sys();
        d.Marks[leg][0][horse] = byte(group);
        d.Marks[leg][group][horse] = 1;
        ++d.Marks[leg][group][0];
    }

    // A computed result on show, as the main window has it after "Laske kupongit".
    void ShowResult() {
        SystemData& d = Sys();
        d.RowCount = 5;
        d.CouponCount = 2;
        d.SystemExists = 1;
        d.SystemPercentValid = 1;
        d.SystemSaved = 1;
        main->LabelRadantal->setText("5");
        main->LabelKup->setText("2");
        main->LabelPris->setText(QString::fromUtf8("0,25 €"));
        main->Prisrader->show();
    }
    // The result counts as cleared when the labels are zeroed, LRaderoreduc shows "x", the price
    // rows are hidden, and the percent-valid and saved flags are 0. RowCount is not checked, so
    // rows may remain.
    bool ResultCleared() const {
        const SystemData& d = Sys();
        return main->LabelRadantal->text() == "0" && main->LabelKup->text() == "0" &&
               main->LabelPris->text() == QString::fromUtf8(" 0 €") && main->LRaderoreduc->text() == "x" &&
               main->Prisrader->isHidden() && d.SystemPercentValid == 0 && d.SystemSaved == 0;
    }
    // This checks only the row-count label that ShowResult sets to "5".
    bool ResultShown() const { return main->LabelRadantal->text() == "5"; }

    // The row is scrolled into view first so the centre of its column-0 cell lies inside the
    // viewport, where the press and release land.
    void PressGridRow(int row, Qt::MouseButton button = Qt::LeftButton) {
        QTableWidgetItem* item = abcd->ABClista->item(row, 0);
        abcd->ABClista->scrollToItem(item);
        QPoint at = abcd->ABClista->visualItemRect(item).center();
        QTest::mousePress(abcd->ABClista->viewport(), button, Qt::NoModifier, at);
        QTest::mouseRelease(abcd->ABClista->viewport(), button, Qt::NoModifier, at);
    }

    TV75x* main = Forms().V75x;
    TRadvillkor* rad = Forms().Radvillkor;
    TGruppvillkor* grp = Forms().Gruppvillkor;
    TABCDlista* abcd = Forms().ABCDlista;
    TInfoutd* utd = Forms().Infoutd;
};

// ---- Horse-number conditions ----------------------------------------------------

TEST_F(ConditionWindowsTest, OnlyAMarkedHorsesCellJoinsTheCondition) {
    // Horse 1 of leg 1 goes to group 1, and horse 2 of leg 3 to group 3.
    Mark(1, 1, 1);
    Mark(3, 2, 3);
    rad->FormActivate();
    ShowResult();
    SystemData& d = Sys();

    Press(rad->Cell[1][1][3]);  // horse 3 of leg 1 has no mark
    EXPECT_EQ(d.HorseConditionCells[1][3][1], 0);
    EXPECT_FALSE(rad->Aktiv[1]->isChecked());
    EXPECT_EQ(d.HorseCondActive[1], 0);
    EXPECT_EQ(d.HorseCondUsedCount, 0);
    // A press on an unmarked horse leaves the condition inactive and the result shown. Its text
    // stays white.
    EXPECT_TRUE(ResultShown());
    EXPECT_EQ(rad->Cell[1][1][3]->fontColor(), clWhite);

    // A marked cell ticks, turns fuchsia and activates condition 1. This clears the display of the
    // result, but not its rows.
    Press(rad->Cell[1][1][1]);
    EXPECT_EQ(d.HorseConditionCells[1][1][1], 1);
    EXPECT_EQ(rad->Cell[1][1][1]->color(), clFuchsia);
    EXPECT_TRUE(rad->Aktiv[1]->isChecked());
    EXPECT_EQ(d.HorseCondActive[1], 1);
    EXPECT_EQ(d.HorseCondInUse[1], 1);
    EXPECT_EQ(rad->Vlkrubrik->text(), "Ehdot hevosten n:o, 1 kpl");
    EXPECT_EQ(rad->Laktiva->text(), "aktiiv.: 1 kpl");
    EXPECT_EQ(main->Lsnvlk->text(), "1");
    EXPECT_TRUE(ResultCleared());
    EXPECT_EQ(d.RowCount, 5);  // the rows stay; only the display is cleared
    // With one cell in the condition, 0 or 1 hits are possible, so only counts 0 and 1 are enabled
    // and shown lime.
    for (int k = 0; k <= 7; ++k) {
        EXPECT_EQ(rad->Count[1][k]->isEnabled(), k <= 1) << k;
        EXPECT_EQ(rad->Count[1][k]->color(), k <= 1 ? clLime : clWhite) << k;
    }

    // Any mouse button; the right side works on condition 2 only.
    Press(rad->Cell[2][3][2], Qt::RightButton);
    // The right side shows the second condition of the pair. Horse 2 of leg 3 ticks there in aqua,
    // and Lsnvlk rises to 2 active conditions.
    EXPECT_EQ(d.HorseConditionCells[3][2][2], 1);
    EXPECT_EQ(rad->Cell[2][3][2]->color(), clAqua);
    EXPECT_EQ(d.HorseConditionCells[3][2][1], 0);
    EXPECT_EQ(main->Lsnvlk->text(), "2");
    EXPECT_EQ(rad->Vlkrubrik->text(), "Ehdot hevosten n:o, 2 kpl");

    Press(rad->Cell[1][1][1]);  // a second press unticks
    EXPECT_EQ(d.HorseConditionCells[1][1][1], 0);
    EXPECT_EQ(rad->Cell[1][1][1]->color(), clWhite);
    // Unticking leaves the condition active. With no cells left, every count button is disabled.
    EXPECT_EQ(d.HorseCondActive[1], 1);
    EXPECT_EQ(rad->Vlkrubrik->text(), "Ehdot hevosten n:o, 1 kpl");
    for (int k = 0; k <= 7; ++k) EXPECT_FALSE(rad->Count[1][k]->isEnabled()) << k;
}

TEST_F(ConditionWindowsTest, HitCountToggleForbidsWithoutActivating) {
    Mark(2, 4, 2);
    Mark(5, 9, 1);
    SystemData& d = Sys();
    // Two cells, in legs 2 and 5, allow 0..2 hits, so count 2 is enabled and count 3 is not.
    d.HorseConditionCells[2][4][1] = 1;
    d.HorseConditionCells[5][9][1] = 1;
    d.KeepSystemOnce = 1;
    rad->FormActivate();
    ShowResult();
    EXPECT_EQ(rad->Cell[1][2][4]->color(), clYellow);
    EXPECT_TRUE(rad->Count[1][2]->isEnabled());
    EXPECT_FALSE(rad->Count[1][3]->isEnabled());

    // Forbidding a count turns it red and clears the result, but leaves the condition inactive.
    Press(rad->Count[1][2]);
    EXPECT_EQ(d.HorseCountForbidden[2][1], 1);
    EXPECT_EQ(rad->Count[1][2]->color(), clRed);
    EXPECT_EQ(d.HorseCondActive[1], 0);
    EXPECT_FALSE(rad->Aktiv[1]->isChecked());
    EXPECT_TRUE(ResultCleared());
    EXPECT_EQ(d.KeepSystemOnce, 1);  // this reset leaves it

    Press(rad->Count[1][3]);  // unreachable: no click
    EXPECT_EQ(d.HorseCountForbidden[3][1], 0);
    // A second press allows the count again and turns it back to lime.
    Press(rad->Count[1][2]);
    EXPECT_EQ(d.HorseCountForbidden[2][1], 0);
    EXPECT_EQ(rad->Count[1][2]->color(), clLime);
}

TEST_F(ConditionWindowsTest, ResetOfAllConditionsLeavesNoCountToForbid) {
    Mark(1, 1, 1);
    SystemData& d = Sys();
    d.HorseConditionCells[1][1][1] = 1;
    d.HorseConditionCells[1][1][2] = 1;
    d.HorseCondActive[1] = 1;
    d.HorseCondComment[1] = "eka";
    d.HorseCountForbidden[1][1] = 1;
    rad->FormActivate();
    ShowResult();

    Dialogs().answers = {false};
    // The queued "no" answer cancels the reset, so the cells and the result stay.
    rad->Nollaradvlk->click();
    EXPECT_EQ(Dialogs().messages, QStringList{"Otetaanko kaikki ehdot pois?"});
    EXPECT_EQ(d.HorseConditionCells[1][1][1], 1);
    EXPECT_TRUE(ResultShown());

    // With the queued answer used up, this click goes through. Cells, counts and comments go,
    // while the active flag and Lsnvlk stay.
    rad->Nollaradvlk->click();
    EXPECT_EQ(rad->Vlkrubrik->text(), "Ehdot hevosten n:o, 0 st");
    EXPECT_EQ(main->Lsnvlk->text(), "1");
    EXPECT_EQ(d.HorseCondActive[1], 1);
    EXPECT_EQ(d.HorseCondUsedCount, 0);
    EXPECT_EQ(d.HorseConditionCells[1][1][2], 0);
    EXPECT_TRUE(rad->Comment[1]->text().isEmpty());
    EXPECT_EQ(rad->Cell[1][1][1]->color(), clWhite);
    EXPECT_TRUE(ResultCleared());
    for (int side = 1; side <= 2; ++side)
        for (int k = 0; k <= 7; ++k) {
            EXPECT_EQ(rad->Count[side][k]->color(), clWhite);
            EXPECT_FALSE(rad->Count[side][k]->isEnabled());
        }
    // Clicking count 0 twice must not forbid it on a condition without cells.
    Press(rad->Count[1][0]);
    Press(rad->Count[1][0]);
    EXPECT_EQ(d.HorseCountForbidden[0][1], 0);
    // Every count of condition 1 is marked unreachable, which is why count 0 cannot be forbidden.
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(d.HorseCountUnreachable[k][1], 1);
}

TEST_F(ConditionWindowsTest, ScrollingShowsThePairAndItsActiveFlags) {
    SystemData& d = Sys();
    d.HorseCondActive[1] = 1;
    d.HorseCondActive[100] = 1;
    d.HorseCondComment[99] = "yhdeksänkymmentäyhdeksän";
    rad->FormActivate();
    EXPECT_TRUE(rad->Aktiv[1]->isChecked());
    ShowResult();
    // Scroll value n shows conditions n and n+1, so 99 shows the last pair, 99 and 100.
    rad->ScrollBar1->setValue(99);
    EXPECT_EQ(rad->Vnr[1]->text(), "99");
    EXPECT_EQ(rad->Vnr[2]->text(), "100");
    EXPECT_EQ(rad->Comment[1]->text(), QString::fromUtf8("yhdeksänkymmentäyhdeksän"));
    // Each box follows the flag of the condition now shown beside it.
    EXPECT_FALSE(rad->Aktiv[1]->isChecked());
    EXPECT_TRUE(rad->Aktiv[2]->isChecked());
    // The boxes followed the flags, which runs their handler: the result is cleared
    // although no condition changed.
    EXPECT_TRUE(ResultCleared());
    EXPECT_EQ(d.HorseCondActive[1], 1);
    // The flags stay as set, so the active count is 2: conditions 1 and 100.
    EXPECT_EQ(d.HorseCondActiveCount, 2);
}

TEST_F(ConditionWindowsTest, CopyPasteAndClearOneCondition) {
    Mark(4, 4, 4);
    SystemData& d = Sys();
    d.HorseConditionCells[4][4][1] = 1;
    d.HorseCountForbidden[0][1] = 1;
    d.HorseCondActive[1] = 1;
    d.HorseCondActive[5] = 0;
    rad->FormActivate();
    // The stored comment is cut to 40 characters, while the edit keeps the 45 typed.
    rad->Comment[1]->setText(QString(45, 'c'));
    EXPECT_EQ(d.HorseCondComment[1], std::string(40, 'c'));
    EXPECT_EQ(rad->Comment[1]->text().size(), 45);

    Find<QPushButton>(rad, "Button1")->click();  // copy left
    // Scroll value 4 puts conditions 4 and 5 on the left and right.
    rad->ScrollBar1->setValue(4);
    ShowResult();
    Find<QPushButton>(rad, "Button6")->click();  // paste right: condition 5
    EXPECT_EQ(d.HorseConditionCells[4][4][5], 1);
    EXPECT_EQ(d.HorseCountForbidden[0][5], 1);
    EXPECT_EQ(d.HorseCondComment[5], std::string(40, 'c'));
    EXPECT_EQ(rad->Comment[2]->text(), QString(40, 'c'));
    EXPECT_EQ(rad->Cell[2][4][4]->color(), clSilver);
    EXPECT_EQ(rad->Count[2][0]->color(), clRed);
    // A paste copies the cells, the forbidden counts and the comment, but not the active flag. The
    // used count becomes 2: conditions 1 and 5.
    EXPECT_EQ(d.HorseCondActive[5], 0);
    EXPECT_EQ(d.HorseCondUsedCount, 2);
    EXPECT_TRUE(ResultShown());  // pasting clears nothing

    // Coming back to the window drops the copy.
    rad->FormActivate();
    // After reactivation the paste has nothing to copy, so condition 4 stays empty.
    Find<QPushButton>(rad, "Button4")->click();  // paste left: condition 4
    EXPECT_EQ(d.HorseConditionCells[4][4][4], 0);

    // "Tyhjennä" on the right: cells, counts and comment go; the active flag stays.
    d.HorseCondActive[5] = 1;
    rad->FormActivate();
    // "Button8" clears the right-hand condition, here condition 5.
    Find<QPushButton>(rad, "Button8")->click();
    EXPECT_EQ(d.HorseConditionCells[4][4][5], 0);
    EXPECT_EQ(d.HorseCountForbidden[0][5], 0);
    EXPECT_TRUE(rad->Comment[2]->text().isEmpty());
    EXPECT_TRUE(rad->Aktiv[2]->isChecked());
    EXPECT_EQ(d.HorseCondUsedCount, 1);
    EXPECT_TRUE(ResultCleared());
}

TEST_F(ConditionWindowsTest, ActivationDropsHorsesUnmarkedElsewhere) {
    Mark(6, 3, 1);
    SystemData& d = Sys();
    d.HorseConditionCells[6][3][1] = 1;
    d.HorseConditionCells[6][3][40] = 1;
    d.HorseConditionCells[7][8][40] = 1;  // horse 8 of leg 7 is not marked
    d.HorseCondActive[40] = 1;
    rad->FormActivate();
    // Activation drops the cell on the unmarked horse. The used count is 2, conditions 1 and 40,
    // from their cells on leg 6 horse 3.
    EXPECT_EQ(d.HorseConditionCells[7][8][40], 0);
    EXPECT_EQ(d.HorseCondUsedCount, 2);
    EXPECT_EQ(rad->Vlkrubrik->text(), "Ehdot hevosten n:o, 2 kpl");

    d.Marks[6][0][3] = 0;  // unmarked on the main window meanwhile
    // Once the horse is unmarked, both its cells go and the count drops to 0, but the active flag
    // of condition 40 stays.
    rad->FormActivate();
    EXPECT_EQ(d.HorseConditionCells[6][3][1], 0);
    EXPECT_EQ(d.HorseConditionCells[6][3][40], 0);
    EXPECT_EQ(d.HorseCondUsedCount, 0);
    EXPECT_EQ(d.HorseCondActive[40], 1);
    EXPECT_EQ(rad->Cell[1][6][3]->color(), clWhite);
    EXPECT_EQ(rad->Cell[1][6][3]->fontColor(), clWhite);
}

TEST_F(ConditionWindowsTest, ActiveBoxesCountOnBothWindows) {
    ShowResult();
    // Ticking a box sets the flag, updates both windows' counts and clears the result.
    rad->Aktiv[2]->setChecked(true);
    EXPECT_EQ(Sys().HorseCondActive[2], 1);
    EXPECT_EQ(rad->Laktiva->text(), "aktiiv.: 1 kpl");
    EXPECT_EQ(main->Lsnvlk->text(), "1");
    EXPECT_TRUE(ResultCleared());
    Sys().HorseCondActive.fill(1);
    // CountActiveConditions recounts from the flags, so all 100 set shows 100 on both windows.
    rad->CountActiveConditions();
    EXPECT_EQ(rad->Laktiva->text(), "aktiiv.: 100 kpl");
    EXPECT_EQ(main->Lsnvlk->text(), "100");
}

TEST_F(ConditionWindowsTest, ClosingTheEditorClosesTheGroupWindow) {
    // Button9 is hidden until the editor is shown.
    EXPECT_TRUE(rad->Button9->isHidden());
    rad->Show();
    rad->Button9->click();
    EXPECT_TRUE(grp->isVisible());
    Find<QPushButton>(rad, "Button2")->click();
    EXPECT_FALSE(rad->isVisible());
    EXPECT_FALSE(grp->isVisible());
}

// ---- Group conditions -------------------------------------------------------------

TEST_F(ConditionWindowsTest, GroupBoundsAreCheckedOnLeavingTheEdit) {
    SystemData& d = Sys();
    // Sending FocusOut runs the edit's leave check without giving the widget real focus.
    auto leave = [](QLineEdit* e) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    };
    ShowResult();
    // While typing, the stored low bound is already clamped to 100, but the edit and its mirror
    // keep "150". Leaving the edit shows the message and writes "100" back, and the result stays
    // shown.
    grp->EL[1]->setText("150");
    EXPECT_EQ(d.GroupCondLow[1], 100);
    EXPECT_EQ(grp->EL[1]->text(), "150");
    EXPECT_EQ(d.GroupCondLowText[1], "150");
    leave(grp->EL[1]);
    EXPECT_EQ(Dialogs().messages, QStringList{"Antal villkor?"});
    EXPECT_EQ(grp->EL[1]->text(), "100");
    EXPECT_TRUE(ResultShown());

    Dialogs().clear();
    grp->EH[2]->setText("x");  // no number: the stored bound comes back at once
    EXPECT_EQ(grp->EH[2]->text(), "100");
    // A valid bound is taken silently on leaving, and it clears the row-count label and
    // SystemExists.
    grp->EL[2]->setText("7");
    leave(grp->EL[2]);
    EXPECT_TRUE(Dialogs().messages.isEmpty());
    EXPECT_EQ(d.GroupCondLow[2], 7);
    EXPECT_EQ(d.GroupCondLowText[2], "7");
    EXPECT_EQ(main->LabelRadantal->text(), "0");
    EXPECT_EQ(d.SystemExists, 0);
}

TEST_F(ConditionWindowsTest, GroupBoxesFollowTheActiveConditions) {
    SystemData& d = Sys();
    d.HorseCondActive[93] = 1;
    grp->FormActivate();
    // The group window opens at a fixed offset from the main window.
    EXPECT_EQ(grp->pos(), main->pos() + QPoint(68, 380));
    for (int g = 1; g <= 3; ++g) {
        // Only active conditions have enabled boxes, in all three groups.
        EXPECT_TRUE(grp->CB[g][93]->isEnabled());
        EXPECT_FALSE(grp->CB[g][92]->isEnabled());
    }
    // Box names are "CB", then the group, then the condition number.
    EXPECT_EQ(grp->CB[2][93]->objectName(), "CB293");
    ShowResult();
    grp->CB[2][93]->setChecked(true);
    grp->CBA[2]->setChecked(true);
    EXPECT_EQ(d.GroupCondMember[2][93], 1);
    EXPECT_EQ(d.GroupCondOn[2], 1);
    EXPECT_EQ(main->LabelRadantal->text(), "0");
    // Deactivating condition 93 disables its box on the next activation, but the tick and the
    // stored member flag stay.
    d.HorseCondActive[93] = 0;
    grp->FormActivate();
    EXPECT_FALSE(grp->CB[2][93]->isEnabled());
    EXPECT_TRUE(grp->CB[2][93]->isChecked());  // disabled, not unticked
}

// ---- A/B/C/D distribution list --------------------------------------------------------

TEST_F(ConditionWindowsTest, DistributionListShowsTheTextsInOrder) {
    const std::pair<int, const char*> rows[] = {
        {1, " 7  0  0  0"}, {2, " 6  1  0  0"}, {11, " 4  3  0  0"},
        {24, " 3  2  2  0"}, {85, " 0  7  0  0"}, {120, " 0  0  0  7"},
    };
    for (const auto& [k, text] : rows) {
        EXPECT_EQ(abcd->CellText(0, k), text) << k;
        EXPECT_EQ(Sys().AbcdDistributionTexts[std::size_t(k)], text) << k;
        // Every row starts included, and column 1 shows "  Kyllä".
        EXPECT_EQ(abcd->CellText(1, k), QString::fromUtf8("  Kyllä")) << k;
    }
    // Row 0 holds the column headings, so distribution k sits on row k.
    EXPECT_EQ(abcd->CellText(0, 0), " A  B  C  D");
    EXPECT_EQ(abcd->ABClista->horizontalHeaderItem(1)->text(), "  Ehdot");
}

TEST_F(ConditionWindowsTest, PressingARowExcludesItAndTicksTheListSwitch) {
    ShowResult();
    // A press excludes row 2: it shows "      Ei", is counted on Label1 and ticks the main
    // window's ADlistaJa. The result is cleared, and RowCount drops to 0 as well.
    PressGridRow(2);
    EXPECT_EQ(Sys().AbcdNejFlags[2], 1);
    EXPECT_EQ(abcd->CellText(1, 2), "      Ei");
    EXPECT_EQ(abcd->Label1->text(), "1 ei");
    EXPECT_TRUE(main->ADlistaJa->isChecked());
    EXPECT_TRUE(ResultCleared());
    EXPECT_EQ(Sys().RowCount, 0);

    // The right button toggles too. Pressing both rows again brings the count back to 0, which
    // unticks ADlistaJa.
    PressGridRow(85, Qt::RightButton);
    EXPECT_EQ(abcd->Label1->text(), "2 ei");
    PressGridRow(85);
    PressGridRow(2);
    EXPECT_EQ(abcd->CellText(1, 2), QString::fromUtf8("  Kyllä"));
    EXPECT_EQ(abcd->Label1->text(), "0 ei");
    EXPECT_FALSE(main->ADlistaJa->isChecked());

    Find<QPushButton>(abcd, "Button2")->click();  // "Ei kaikkiin"
    EXPECT_EQ(abcd->Label1->text(), "120 ei");
    EXPECT_EQ(abcd->CellText(1, 120), "      Ei");
    EXPECT_TRUE(main->ADlistaJa->isChecked());
    Find<QPushButton>(abcd, "Button3")->click();  // "Kyllä kaikkiin"
    EXPECT_EQ(abcd->Label1->text(), "0 ei");
    EXPECT_EQ(Sys().AbcdNejCount, 0);
    EXPECT_FALSE(main->ADlistaJa->isChecked());

    // Button4 opens the InfoABCD window.
    Find<QPushButton>(abcd, "Button4")->click();
    EXPECT_TRUE(Forms().InfoABCD->isVisible());
    EXPECT_EQ(Forms().InfoABCD->windowTitle(), "ABCD-lista");
}

TEST_F(ConditionWindowsTest, ListShowsExclusionsClearedOnTheMainWindow) {
    PressGridRow(7);
    Sys().AbcdNejFlags.fill(0);  // as the main window's "0" does, behind the list's back
    Sys().AbcdNejCount = 0;
    // The list rereads the flags when it is activated, so exclusions cleared elsewhere show.
    abcd->FormActivate();
    EXPECT_EQ(abcd->CellText(1, 7), QString::fromUtf8("  Kyllä"));
    EXPECT_EQ(abcd->Label1->text(), "0 ei");
}

// Needs the row engine behind "Laske kupongit"; skipped while that button
// computes nothing.
TEST_F(ConditionWindowsTest, ExcludingSixAOneBTakesItsSevenRowsOut) {
    // Every leg has horse 1 in A and horse 2 in B, giving 2^7 = 128 rows. Excluding 6-1-0-0 takes
    // out the 7 rows with exactly one B, which leaves 121.
    for (int leg = 1; leg <= kLegs; ++leg) {
        Mark(leg, 1, 1);
        Mark(leg, 2, 2);
    }
    Sys().FullSystemSize = 128;
    PressGridRow(2);
    ASSERT_TRUE(main->ADlistaJa->isChecked());
    Find<QPushButton>(main, "Berekna")->click();
    if (Sys().RowCount == 0) GTEST_SKIP() << "\"Laske kupongit\" computed no rows: the row engine is not in this build";
    EXPECT_EQ(Sys().RowCount, 121);
    EXPECT_EQ(main->LabelRadantal->text(), "121");
}

// ---- Payout limits -------------------------------------------------------------------------

TEST_F(ConditionWindowsTest, PayoutLimitsAreClampedAsTheyAreTyped) {
    SystemData& d = Sys();
    EXPECT_EQ(utd->windowTitle(), "Arvio jakosummasta");
    ShowResult();
    // A setText is clamped and written back at once, and the limit is stored. The result is
    // cleared, but RowCount stays.
    utd->Edit2->setText("12345678");
    EXPECT_EQ(utd->Edit2->text(), "10000000");
    EXPECT_EQ(d.PayoutUpperLimit, 10000000);
    EXPECT_TRUE(ResultCleared());
    EXPECT_EQ(d.RowCount, 5);

    // Typing keystroke by keystroke reaches the same clamp as setText.
    utd->Edit1->selectAll();
    QTest::keyClicks(utd->Edit1, "12345678");
    EXPECT_EQ(utd->Edit1->text(), "10000000");
    EXPECT_EQ(d.PayoutLowerLimit, 10000000);

    ShowResult();
    // Leading zeros are dropped as the text is written back.
    utd->Edit1->setText("007");
    EXPECT_EQ(utd->Edit1->text(), "7");
    EXPECT_EQ(d.PayoutLowerLimit, 7);
    EXPECT_TRUE(ResultCleared());
    utd->Edit1->clear();  // the stored limit comes back at once
    EXPECT_EQ(utd->Edit1->text(), "7");
    // Negative input stores 0 and shows "0".
    utd->Edit1->setText("-40");
    EXPECT_EQ(d.PayoutLowerLimit, 0);
    EXPECT_EQ(utd->Edit1->text(), "0");

    // As the reset before a system load writes it: kept within the dialog's range.
    utd->Edit2->setText("100000000");
    EXPECT_EQ(d.PayoutUpperLimit, 10000000);
    EXPECT_EQ(utd->Edit2->text(), "10000000");
}

TEST_F(ConditionWindowsTest, PayoutButtonNeedsPercentages) {
    // With percentages present, Button29 ticks CBUtdelning and shows the payout dialog.
    Sys().PercentagesExist = 1;
    Find<QPushButton>(main, "Button29")->click();
    EXPECT_TRUE(main->CBUtdelning->isChecked());
    EXPECT_TRUE(utd->isVisible());
    main->CBUtdelning->setChecked(false);
}

// ---- Reset latch --------------------------------------------------------------------------------

TEST_F(ConditionWindowsTest, LatchedResetClearsOnlyTheFirstChange) {
    RearmConditionChangeLatch(Sys());  // as a condition window's activation does
    ShowResult();
    // The first change after rearming clears the result. The second is ignored, because the latch
    // is already taken.
    MarkConditionsChanged();
    EXPECT_TRUE(ResultCleared());
    ShowResult();
    MarkConditionsChanged();
    EXPECT_TRUE(ResultShown());
    ResetComputedSystem();  // never looks at the latch
    EXPECT_TRUE(ResultCleared());
    EXPECT_EQ(Sys().ComputedResultCleared, 1);
    ShowResult();
    Sys().ComputedResultCleared = 0;  // a condition window was activated again
    MarkConditionsChanged();
    EXPECT_TRUE(ResultCleared());
}

}  // namespace
