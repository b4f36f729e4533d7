/*
 * Window tests for the per-leg start list windows opened from the main window and the per-leg view
 * windows opened from the reduction form. Each window reads its own leg's SystemData tables when
 * activated: before the first import it shows a three-line message, afterwards one row per start
 * number, with scratched horses struck out in red. The start list columns follow the main window's
 * three switch lamps, read as on or off at each activation.
 */
#include <gtest/gtest.h>

#include "core/TV75x.h"
#include "reduction/TReduceraF.h"
#include "views/TA1.h"
#include "views/TA2.h"
#include "views/TA3.h"
#include "views/TA4.h"
#include "views/TA5.h"
#include "views/TA6.h"
#include "views/TA7.h"
#include "views/TStartlista1.h"
#include "views/TStartlista2.h"
#include "views/TStartlista3.h"
#include "views/TStartlista4.h"
#include "views/TStartlista5.h"
#include "views/TStartlista6.h"
#include "views/TStartlista7.h"
#include "views/view_gui_support.h"

using namespace trabol;

namespace {

// Index 0 is null so legs 1 to 7 index the array directly.
LegStartListWindow* List(int leg) {
    const AllForms& f = Forms();
    LegStartListWindow* w[8] = {nullptr,         f.Startlista1, f.Startlista2, f.Startlista3,
                                f.Startlista4,   f.Startlista5, f.Startlista6, f.Startlista7};
    return w[leg];
}

LegViewWindow* View(int leg) {
    const AllForms& f = Forms();
    LegViewWindow* w[8] = {nullptr, f.A1, f.A2, f.A3, f.A4, f.A5, f.A6, f.A7};
    return w[leg];
}

// The lamps act as the percentage, odds and horse switches, lime for on and red for off.
void SetSwitches(bool percent, bool odds, bool horse) {
    TV75x& m = *Forms().V75x;
    m.Signalstreck->setBrushColor(percent ? clLime : clRed);
    m.Signalodds->setBrushColor(odds ? clLime : clRed);
    m.Signalhest->setBrushColor(horse ? clLime : clRed);
}

class LegStartListTest : public test::FreshProgramTest {
protected:
};

}  // namespace

TEST_F(LegStartListTest, BeforeTheFirstImportOnlyTheMessageShows) {
    SystemData& d = Sys();
    // StartListEverImported stays 0, so the window treats the lists as never imported even with
    // StartListsExist set.
    test::FillLeg(d, 2, 10);   // as a loaded system file leaves them
    d.StartListsExist = 1;
    d.HorseScratched[2][2] = 1;
    LegStartListWindow* w = List(2);
    Forms().V75x->findChild<QPushButton*>("Button20")->click();   // "Lähtö 2"
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->HorseLabel[1]->text(), "För att se startlistan måste");
    EXPECT_EQ(w->HorseLabel[2]->text(), "du för först hämta in den");
    EXPECT_EQ(w->HorseLabel[3]->text(), "till programmet.");
    // The message lines start at the left edge with their number and percentage cells hidden, and
    // the number column stays blank below them.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(w->HorseLabel[r]->x(), 0);
        EXPECT_TRUE(w->NumberLabel[r]->isHidden());
        EXPECT_TRUE(w->PercentLabel[r]->isHidden());
    }
    for (int r = 4; r <= 15; ++r) EXPECT_EQ(w->NumberLabel[r]->text(), "");
    // Scratch styling follows the table even on message rows: row 2 is scratched, row 1 is not.
    EXPECT_TRUE(w->HorseLabel[2]->font().strikeOut());
    EXPECT_EQ(w->HorseLabel[2]->fontColor(), clRed);
    EXPECT_FALSE(w->HorseLabel[1]->font().strikeOut());
}

TEST_F(LegStartListTest, ColumnsFollowTheMainWindowsSwitches) {
    SystemData& d = Sys();
    test::FillStartLists(d, 16);
    d.HorsePresent[5][9] = 0;
    d.HorseLabels[5][9].clear();
    d.HorseScratched[5][4] = 1;
    d.LegPercentages[5][1] = 0;
    LegStartListWindow* w = List(5);

    // As the main window starts: percentage, number and horse.
    w->Show();
    // Leg 5 opens at a fixed offset from the main window; leg 7 below stands 122 pixels further
    // right.
    EXPECT_EQ(w->pos(), Forms().V75x->pos() + QPoint(350, 138));
    EXPECT_EQ(w->PercentLabel[1]->x(), 0);
    // A present horse with 0 % still prints "0 %"; horse 2 has 3 × 2 = 6 %.
    EXPECT_EQ(w->PercentLabel[1]->text(), "0 %");
    EXPECT_EQ(w->PercentLabel[2]->text(), "6 %");
    EXPECT_TRUE(w->OddsLabel[1]->isHidden());
    EXPECT_EQ(w->NumberLabel[1]->x(), 33);
    EXPECT_EQ(w->NumberLabel[15]->text(), "15");
    EXPECT_FALSE(w->NumberLabel[1]->isHidden());
    EXPECT_EQ(w->HorseLabel[1]->x(), 51);
    EXPECT_EQ(w->HorseLabel[1]->text(), " 1 Horse 5-1");
    // Absent horse 9 keeps its start number but gets blank percentage and name cells.
    EXPECT_EQ(w->PercentLabel[9]->text(), "");
    EXPECT_EQ(w->HorseLabel[9]->text(), "");
    EXPECT_EQ(w->NumberLabel[9]->text(), "9");
    // Every cell of scratched horse 4 is struck out in red, the hidden odds cell too.
    for (Label* l : {w->PercentLabel[4], w->OddsLabel[4], w->NumberLabel[4], w->HorseLabel[4]}) {
        EXPECT_TRUE(l->font().strikeOut());
        EXPECT_EQ(l->fontColor(), clRed);
    }
    // The window fits the horse column and 15 rows of 14 pixels plus 15.
    EXPECT_EQ(w->width(), w->HorseLabel[10]->geometry().right() + 1);
    EXPECT_EQ(w->height(), 15 * 14 + 15);

    // A switch pressed changes nothing until the next activation.
    SetSwitches(true, true, true);
    EXPECT_TRUE(w->OddsLabel[1]->isHidden());
    w->FormActivate();
    // With all three on, the 26-pixel odds column follows the 33-pixel percentage column, pushing
    // number to 59 and horse to 77; odds are 10 × start number and the scratched horse reads Str.
    EXPECT_EQ(w->OddsLabel[1]->x(), 33);
    EXPECT_EQ(w->OddsLabel[1]->text(), "10");
    EXPECT_EQ(w->OddsLabel[4]->text(), "Str");
    EXPECT_EQ(w->OddsLabel[9]->text(), "");
    EXPECT_EQ(w->NumberLabel[1]->x(), 59);
    EXPECT_EQ(w->HorseLabel[1]->x(), 77);

    SetSwitches(false, false, false);
    d.HorseScratched[5][4] = 0;
    w->FormActivate();
    // With every switch off only row 1 holds a hint, at x 20, and the cleared scratch restores
    // plain black text.
    EXPECT_EQ(w->NumberLabel[1]->x(), 0);
    EXPECT_EQ(w->HorseLabel[1]->x(), 20);
    EXPECT_EQ(w->HorseLabel[1]->text(), "Klicka på streck, odds eller häst.");
    EXPECT_FALSE(w->HorseLabel[1]->isHidden());
    EXPECT_TRUE(w->HorseLabel[2]->isHidden());
    EXPECT_TRUE(w->PercentLabel[1]->isHidden());
    EXPECT_FALSE(w->NumberLabel[4]->font().strikeOut());
    EXPECT_EQ(w->NumberLabel[4]->fontColor(), clBlack);

    // Each window reads its own leg and stands at its own place.
    SetSwitches(false, true, false);
    List(7)->Show();
    EXPECT_EQ(List(7)->pos(), Forms().V75x->pos() + QPoint(472, 138));
    // With odds alone, leg 7's horse 4 reads 40 and the number column follows the 26-pixel odds
    // column.
    EXPECT_EQ(List(7)->OddsLabel[4]->text(), "40");
    EXPECT_EQ(List(7)->NumberLabel[1]->x(), 26);
}

TEST_F(LegStartListTest, LegViewsShowNumberAndHorse) {
    SystemData& d = Sys();
    test::FillLeg(d, 3, 16);
    d.HorseScratched[3][1] = 1;
    LegViewWindow* v = View(3);
    TReduceraF* r = Forms().ReduceraF;

    // Before the first import: the numbers and the three lines.
    r->LegViewButton[3]->click();
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(v->caption(), "Avd 3");
    EXPECT_EQ(v->HorseLabel[1]->text(), "För att se startlistan måste");
    EXPECT_EQ(v->HorseLabel[4]->text(), "");
    EXPECT_EQ(v->NumberLabel[4]->text(), "4");
    EXPECT_TRUE(v->NumberLabel[1]->font().strikeOut());
    EXPECT_TRUE(v->HorseLabel[1]->font().strikeOut());
    int right = 0;
    for (int row = 1; row <= 3; ++row) right = std::max(right, v->HorseLabel[row]->geometry().right() + 1);
    EXPECT_EQ(v->width(), right);

    d.StartListEverImported = 1;
    d.HorseScratched[3][1] = 0;
    d.HorseScratched[3][2] = 1;
    // After import the names sit at x 18 next to the numbers; only 15 rows exist although 16
    // horses are filled.
    v->FormActivate();
    EXPECT_EQ(v->HorseLabel[1]->text(), " 1 Horse 3-1");
    EXPECT_EQ(v->HorseLabel[15]->text(), "15 Horse 3-15");
    EXPECT_EQ(v->HorseLabel[1]->x(), 18);
    EXPECT_FALSE(v->HorseLabel[1]->font().strikeOut());
    EXPECT_EQ(v->HorseLabel[2]->fontColor(), clRed);
    EXPECT_EQ(v->height(), 15 * 14 + 15);

    // Its close box clears the open flag; the leg button opens it again.
    EXPECT_EQ(d.LegViewOpen[3], 1);
    // Closing clears the flag in the shared data; the leg button then toggles the view, and hiding
    // it that way leaves the flag at 0.
    v->Close();
    EXPECT_EQ(d.LegViewOpen[3], 0);
    r->LegViewButton[3]->click();
    EXPECT_TRUE(v->isVisible());
    r->LegViewButton[3]->click();
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(d.LegViewOpen[3], 0);
}
