/*
 * GUI tests for the window that edits number-based conditions, driven through the program's shared
 * forms and Sys() tables. Clicking a label cell flips a flag and recolours the cell, while spin
 * boxes and check boxes write group bounds, group flags and pair modes. A scroll bar chooses which
 * groups the visible slots show. The tests also pin a latch: only the first condition click after
 * an activation clears the result shown on the main window.
 */
#include <gtest/gtest.h>

#include <QSignalBlocker>

#include "conditions/Tovrigavillkor.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "conditions/condition_gui_support.h"
#include "gui_support.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;
using trabol::test::Press;

namespace {

class OtherConditionsWindow : public test::FreshProgramTest {
protected:
    // Every test starts from an activated window, which arms the clear-result latch and puts the
    // scroll bar back at 0.
    void SetUp() override { w->FormActivate(); }
    // Puts a computed-looking result on the main window.
    void ShowResult() {
        main->LabelRadantal->setText("5");
        main->LabelKup->setText("2");
        main->LabelPris->setText("1 €");
    }
    // True when the main window's row-count, LabelKup and price labels show "0", "0" and " 0 €".
    bool ResultCleared() const {
        return main->LabelRadantal->text() == "0" && main->LabelKup->text() == "0" &&
               main->LabelPris->text() == QString::fromUtf8(" 0 €");
    }
    Label* L(const QString& name) { return Find<Label>(w, name); }
    Tovrigavillkor* w = Forms().ovrigavillkor;
    TV75x* main = Forms().V75x;
};

}  // namespace

TEST_F(OtherConditionsWindow, MainButtonTicksActiveAndShowsTheWindow) {
    trabol::test::ExpectMainButtonTicksAndShows("Button17", main->Vlkovrigt, w);
    EXPECT_EQ(w->windowTitle(), "Muut ehdot");
    EXPECT_EQ(w->size(), QSize(277, 498));
}

TEST_F(OtherConditionsWindow, ConditionClicksClearTheResultOncePerActivation) {
    ShowResult();
    // A red cell marks a forbidden count and lime an allowed one; this first click also sets
    // LRaderoreduc to "x".
    Press(L("ovrn13"));
    EXPECT_EQ(Sys().NumberCountForbidden[1][3], 1);
    EXPECT_EQ(L("ovrn13")->color(), clRed);
    EXPECT_TRUE(ResultCleared());
    EXPECT_EQ(main->LRaderoreduc->text(), "x");

    ShowResult();
    Press(L("ovrn13"));
    EXPECT_EQ(Sys().NumberCountForbidden[1][3], 0);
    EXPECT_EQ(L("ovrn13")->color(), clLime);
    EXPECT_FALSE(ResultCleared()) << "the latch holds until the window is activated again";

    // Activation re-arms the latch, so the next cell click, here on an odd-count cell, clears the
    // result again.
    w->FormActivate();
    Press(L("LU3"));
    EXPECT_EQ(Sys().OddCountForbidden[3], 1);
    EXPECT_TRUE(ResultCleared());

    // Bounds and group flags never clear the result.
    w->FormActivate();
    ShowResult();
    w->ovrh[1]->setValue(3);
    w->ovrl[2]->setValue(2);
    w->ovrk[3]->setChecked(true);
    EXPECT_EQ(Sys().NumberGroupMax[1], 3);
    EXPECT_EQ(Sys().NumberGroupMin[2], 2);
    EXPECT_EQ(Sys().NumberGroupRequired[3], 1);
    EXPECT_FALSE(ResultCleared());
    // The bounds and flags above did not spend the latch, so this member click still clears the
    // result; set members show yellow.
    Press(L("ovrvlk81"));
    EXPECT_EQ(Sys().NumberGroupMember[8][1], 1);
    EXPECT_EQ(L("ovrvlk81")->color(), clYellow);
    EXPECT_TRUE(ResultCleared());
}

// LabelPar is shown only while cell 1 is forbidden. It names the least allowed count, then
// switches to the all-same and no-rows captions. It hides again once LL1 is cleared, even with LL2
// to LL7 still forbidden.
TEST_F(OtherConditionsWindow, LabelParFollowsTheEqualNumberCells) {
    EXPECT_TRUE(w->LabelPar->isHidden());
    Press(L("LL1"));
    EXPECT_EQ(Sys().SameNumberForbidden[1], 1);
    EXPECT_FALSE(w->LabelPar->isHidden());
    EXPECT_EQ(w->LabelPar->text(), QString::fromUtf8("Väh. 2 samaa nroa"));
    for (const char* name : {"LL2", "LL3", "LL4", "LL5", "LL6"}) Press(L(name));
    EXPECT_EQ(w->LabelPar->text(), "Kaikki nrot samoja");
    Press(L("LL7"));
    EXPECT_EQ(w->LabelPar->text(), QString::fromUtf8("Ei rivejä "));
    Press(L("LL1"));
    EXPECT_EQ(Sys().SameNumberForbidden[1], 0);
    EXPECT_TRUE(w->LabelPar->isHidden());
    EXPECT_EQ(L("LL1")->color(), clLime);
    EXPECT_EQ(L("LL7")->color(), clRed);
}

// Slot i shows group Rullist + i, so at scroll 1 slot 1 shows group 2 (removed, member 5 set), and
// at scroll 17 slot 3 writes group 20. Checking one box of a slot unchecks its other box and
// clears that flag. The heading counts used groups: one required and one removed give 2.
TEST_F(OtherConditionsWindow, GroupBoxesExcludeEachOtherAndFollowTheScrollBar) {
    w->ovrk[1]->setChecked(true);   // group 1 "Vaad."
    w->ovrtb[2]->setChecked(true);  // group 2 "Poist."
    EXPECT_EQ(w->Label160->text(), "Ehdot nro:lle, 2 kpl");
    w->ovrk[2]->setChecked(true);
    EXPECT_FALSE(w->ovrtb[2]->isChecked());
    EXPECT_EQ(Sys().NumberGroupRequired[2], 1);
    EXPECT_EQ(Sys().NumberGroupRemoved[2], 0);
    w->ovrtb[2]->setChecked(true);
    EXPECT_FALSE(w->ovrk[2]->isChecked());
    EXPECT_EQ(Sys().NumberGroupRemoved[2], 1);
    EXPECT_EQ(Sys().NumberGroupUsedCount, 2);

    Sys().NumberGroupMember[5][2] = 1;
    w->Rullist->setValue(1);
    EXPECT_TRUE(w->ovrtb[1]->isChecked());
    EXPECT_FALSE(w->ovrk[1]->isChecked());
    EXPECT_EQ(L("ovrvlk51")->color(), clYellow);
    EXPECT_EQ(Sys().NumberGroupRequired[1], 1);
    EXPECT_EQ(Sys().NumberGroupRemoved[2], 1);
    EXPECT_EQ(Sys().NumberGroupRequired[2], 0);

    w->Rullist->setValue(17);
    w->ovrh[3]->setValue(4);
    EXPECT_EQ(Sys().NumberGroupMax[20], 4);
    Press(L("ovrvlk163"));
    EXPECT_EQ(Sys().NumberGroupMember[16][20], 1);

    w->FormActivate();
    EXPECT_EQ(w->Rullist->value(), 0);
    EXPECT_TRUE(w->ovrk[1]->isChecked());
}

// park sets mode 1; partb sets mode 2 and unchecks park; clearing partb returns the mode to 0.
// Activation reads the stored modes back into the boxes.
TEST_F(OtherConditionsWindow, PairBoxesSetTheModes) {
    w->park[2]->setChecked(true);
    EXPECT_EQ(Sys().PairModes[2], 1);
    w->partb[2]->setChecked(true);
    EXPECT_FALSE(w->park[2]->isChecked());
    EXPECT_EQ(Sys().PairModes[2], 2);
    w->partb[2]->setChecked(false);
    EXPECT_EQ(Sys().PairModes[2], 0);

    Sys().PairModes[3] = 2;
    w->FormActivate();
    EXPECT_TRUE(w->partb[3]->isChecked());
    EXPECT_FALSE(w->park[3]->isChecked());
}
