/*
 * Window tests for the seven per-leg graph windows, fetched by leg number through Graf. Each test
 * starts from a fresh program, fills the shared SystemData tables, then shows or re-activates a
 * window and checks its labels and bar shapes. A window reads the tables again on each Show or
 * FormActivate, so a change made between activations only appears at the next one.
 */
#include <gtest/gtest.h>

#include "core/TV75x.h"
#include "views/TGraf1.h"
#include "views/TGraf2.h"
#include "views/TGraf3.h"
#include "views/TGraf4.h"
#include "views/TGraf5.h"
#include "views/TGraf6.h"
#include "views/TGraf7.h"
#include "platform/dialog_return.h"
#include "views/view_gui_support.h"

using namespace trabol;

namespace {

// Slot 0 is null so the leg number indexes the array directly; only legs 1 to 7 are valid.
LegGraphWindow* Graf(int leg) {
    const AllForms& f = Forms();
    LegGraphWindow* w[8] = {nullptr, f.Graf1, f.Graf2, f.Graf3, f.Graf4, f.Graf5, f.Graf6, f.Graf7};
    return w[leg];
}

using LegGraphTest = test::FreshProgramTest;

}  // namespace

TEST_F(LegGraphTest, FamilyNamesCaptionsAndFonts) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        LegGraphWindow* w = Graf(leg);
        EXPECT_EQ(w->objectName(), QStringLiteral("Graf%1").arg(leg));
        EXPECT_EQ(w->caption(), QStringLiteral("75-%1").arg(leg));
        EXPECT_EQ(w->size(), QSize(400, 582));
        EXPECT_EQ(w->font().pixelSize(), leg == 1 ? 13 : 11);
        EXPECT_EQ(test::Find<Label>(w, "Label65")->text(), "Järjestelmä%");
        // Rows are 34 pixels apart from a top of 31, so the reduced bar of horse 16 starts at
        // (141, 31 + 15 × 34 = 541).
        EXPECT_EQ(test::Find<Shape>(w, "sr16")->geometry().topLeft(), QPoint(141, 31 + 34 * 15));
    }
}

TEST_F(LegGraphTest, DrawsThreeBarsPerHorse) {
    SystemData& d = Sys();
    test::FillStartLists(d, 16);
    d.HorsePresent[4][5] = 0;     // free start number: no bars whatever the tables hold
    d.HorseScratched[4][2] = 1;
    d.SystemPercent[4][1] = 40;
    d.SystemPercent[4][5] = 40;
    d.SystemPercentValid = 1;
    d.BuiltRowPercent[4][1] = 7;  // no reduced system: not drawn
    d.GameCode = "v75";
    d.RaceInfoLines[4][1] = "Solvalla";
    d.RaceInfoLines[4][2] = "2140 m";

    LegGraphWindow* w = Graf(4);
    w->Show();
    EXPECT_EQ(w->caption(), "V75-4   Solvalla   2140 m");
    EXPECT_EQ(test::Find<Label>(w, "h1")->text(), " 1 Horse 4-1");
    // Bars are 2 pixels per point: horse 1 has 3 % from the filled lists, so sp1 is 6 wide and its
    // text starts 10 pixels past the bar's end.
    EXPECT_EQ(test::Find<Shape>(w, "sp1")->width(), 6);
    EXPECT_EQ(test::Find<Label>(w, "lp1")->text(), "  3 %");
    EXPECT_EQ(test::Find<Label>(w, "lp1")->x(), 141 + 6 + 10);
    // 40 % in the system section gives 80 pixels, and its text is the plain number, not the padded
    // percentage text.
    EXPECT_EQ(test::Find<Shape>(w, "sf1")->width(), 80);
    EXPECT_EQ(test::Find<Label>(w, "lf1")->text(), "40 %");
    EXPECT_EQ(test::Find<Shape>(w, "sr1")->width(), 0);
    EXPECT_EQ(test::Find<Label>(w, "lr1")->text(), "");
    // Horse 5 gets no bars or texts although its system percentage is 40.
    EXPECT_EQ(test::Find<Shape>(w, "sp5")->width(), 0);
    EXPECT_EQ(test::Find<Label>(w, "lp5")->text(), "");
    EXPECT_EQ(test::Find<Shape>(w, "sf5")->width(), 0);
    EXPECT_TRUE(test::Find<Label>(w, "h2")->font().strikeOut());
    EXPECT_EQ(test::Find<Label>(w, "h2")->fontColor(), clRed);
    // Sixteen horses: legs 2-7 hide "Paluu", leg 1 keeps it.
    EXPECT_TRUE(w->Button1->isHidden());

    // The next activation follows the tables; a finished scratch goes.
    d.HorseScratched[4][2] = 0;
    d.HorseLabels[4][16] = "16 ";
    d.ReducedSystemExists = 1;
    // Redrawn from the tables: the cleared scratch brings back a plain black name, a bare "16 "
    // counts as a free start so the button returns, and 7 % now draws as 14 pixels.
    w->FormActivate();
    EXPECT_FALSE(test::Find<Label>(w, "h2")->font().strikeOut());
    EXPECT_EQ(test::Find<Label>(w, "h2")->fontColor(), clBlack);
    EXPECT_FALSE(w->Button1->isHidden());
    EXPECT_EQ(test::Find<Shape>(w, "sr1")->width(), 14);
    EXPECT_EQ(test::Find<Label>(w, "lr1")->text(), "7 %");

    // Leg 1 keeps its return button even with start 16 taken; clicking it closes the graph without
    // a message.
    d.HorseLabels[1][16] = "16 Long name";
    Graf(1)->Show();
    EXPECT_FALSE(Graf(1)->Button1->isHidden());
    Graf(1)->Button1->click();
    EXPECT_FALSE(Graf(1)->isVisible());
    EXPECT_TRUE(test::Dialogs().messages.isEmpty());
}

// Without start lists the window says so and keeps its last drawing; the
// main window's button does not open it at all.
TEST_F(LegGraphTest, WithoutStartListsTheDrawingStays) {
    SystemData& d = Sys();
    test::FillStartLists(d);
    LegGraphWindow* w = Graf(6);
    w->Show();
    w->hide();
    d.StartListsExist = 0;
    d.HorseLabels[6][1] = "changed";
    w->Show();
    EXPECT_EQ(test::Dialogs().messages, QStringList{"Hae ensin lähtölista."});
    // The failed Show keeps the names from the earlier drawing instead of the changed table.
    EXPECT_EQ(w->NameLabel[1]->text(), " 1 Horse 6-1");
    // The return from the message box is not a new activation.
    test::ReturnFromDialog(w);
    EXPECT_EQ(test::Dialogs().messages.size(), 1);
    w->hide();

    test::Dialogs().clear();
    // The main window checks the same flag before opening; once it is set again, opening redraws
    // and picks up the changed label.
    Forms().V75x->findChild<QPushButton*>("Button44")->click();   // "76-6"
    EXPECT_EQ(test::Dialogs().messages, QStringList{"Hae ensin lähtölista."});
    EXPECT_FALSE(w->isVisible());
    d.StartListsExist = 1;
    Forms().V75x->findChild<QPushButton*>("Button44")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->NameLabel[1]->text(), "changed");
}
