/*
 * Exercises the leg pop-ups opened from the board's header buttons through KavdClick. Only one may
 * be open at a time, and every way of closing clears both the LegPopupOpen flag and the window.
 * Rows are placed by the board's slots, with bars sized by percentage, and the pop-up follows the
 * board when it moves. Leg 1's points column follows the board's CBPoeng box.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include "startlists/LegPopupUi.h"
#include "startlists/TData.h"
#include "views/ViewRules.h"
#include "views/view_gui_support.h"

using namespace trabol;

namespace {

class LegPopupTest : public test::FreshProgramTest {
protected:
    // True when exactly `leg`'s pop-up is flagged and visible and no other leg's is either;
    // OnlyOpen(0) means none is open.
    bool OnlyOpen(int leg) {
        for (int k = 1; k <= kLegs; ++k) {
            const bool open = k == leg;
            if (Sys().LegPopupOpen[std::size_t(k)] != (open ? 1 : 0) || LegPopupOf(k)->isVisible() != open)
                return false;
        }
        return true;
    }
    TData* board = Forms().Data;
};

}  // namespace

TEST_F(LegPopupTest, HeaderButtonsOpenOnePopupAtATime) {
    // A second click on the same header closes it; a click on another header closes the one open.
    board->KavdClick(3);
    EXPECT_TRUE(OnlyOpen(3));
    board->KavdClick(3);
    EXPECT_TRUE(OnlyOpen(0));

    board->KavdClick(5);
    board->KavdClick(2);
    EXPECT_TRUE(OnlyOpen(2));

    // Leg 1 alone needs start lists; leg 6 opens on empty tables.
    board->KavdClick(1);
    EXPECT_EQ(test::Dialogs().messages, QStringList{"Ei lähtölistaa."});
    EXPECT_TRUE(OnlyOpen(2));
    board->KavdClick(6);
    EXPECT_TRUE(OnlyOpen(6));
    // Empty tables give a blank name and a zero-width bar.
    EXPECT_EQ(LegPopupOf(6)->NameLabel[1]->text(), "  ");
    EXPECT_EQ(LegPopupOf(6)->Bar[1]->width(), 0);
    EXPECT_EQ(LegPopupOf(6)->Prop1->text(), "");
}

TEST_F(LegPopupTest, EveryWayOfClosingClearsTheFlag) {
    LegPopup* p = LegPopupOf(4);
    board->KavdClick(4);
    test::Press(p->Label21);
    EXPECT_TRUE(OnlyOpen(0));
    board->KavdClick(4);
    EXPECT_TRUE(OnlyOpen(4));

    // A right-button release on Shapex closes it too.
    QTest::mouseRelease(test::Find<Shape>(p, "Shapex"), Qt::RightButton);
    EXPECT_TRUE(OnlyOpen(0));

    board->KavdClick(4);
    QTest::mouseDClick(p->Prop1, Qt::LeftButton);   // race lines do not close it
    EXPECT_TRUE(OnlyOpen(4));
    QTest::mouseDClick(p->NameLabel[3], Qt::LeftButton);
    EXPECT_TRUE(OnlyOpen(0));

    board->KavdClick(4);
    QTest::mouseDClick(p, Qt::LeftButton, Qt::NoModifier, QPoint(300, 400));
    EXPECT_TRUE(OnlyOpen(0));

    // The board closing closes the open pop-up.
    board->KavdClick(7);
    board->ClosePopups();
    EXPECT_TRUE(OnlyOpen(0));
}

TEST_F(LegPopupTest, RowsFollowTheBoardsOrderAndPercentages) {
    SystemData& d = Sys();
    // Fifteen horses per leg; leg 2's percentages 25, 100 and 0 give bars 50, 200 and 0 pixels
    // wide, two per percent.
    test::FillStartLists(d, 15);
    d.LegPercentages[2][1] = 25;
    d.LegPercentages[2][2] = 100;
    d.LegPercentages[2][3] = 0;
    d.RaceInfoLines[2][1] = "Lähtö 2";
    d.RaceInfoLines[2][2] = "1640 m";
    // Start number 7 in slot 1, start number 1 in slot 7; 16 absent.
    board->HorsePanel[2][7]->move(board->HorsePanel[2][7]->x(), 29);
    board->HorsePanel[2][1]->move(board->HorsePanel[2][1]->x(), 29 * 7);
    board->HorsePanel[2][16]->hide();
    board->move(40, 30);

    board->KavdClick(2);
    LegPopup* p = LegPopupOf(2);
    // The board's own Left and Top (a shown window may report them framed).
    const QPoint first(board->x(), board->y());
    // The pop-up sits 226 right of and 32 below the board's top-left.
    EXPECT_EQ(p->pos(), first + QPoint(226, 32));
    EXPECT_EQ(p->Title->text(), "75-2");
    EXPECT_EQ(p->Prop1->text(), "Lähtö 2");
    EXPECT_EQ(p->Prop2->text(), "1640 m");
    EXPECT_EQ(p->NameLabel[1]->text(), " 1 Horse 2-1  ");
    EXPECT_EQ(p->Bar[1]->width(), 50);
    EXPECT_EQ(p->Bar[2]->width(), 200);
    EXPECT_EQ(p->Bar[3]->width(), 0);
    // Each bar starts 119 pixels right of its name label.
    EXPECT_EQ(p->Bar[1]->x() - p->NameLabel[1]->x(), 130 - 11);
    // A huge percentage of a damaged import: a long bar, not a wrapped one.
    d.LegPercentages[2][4] = 2147483647;
    p->FormActivate();
    EXPECT_EQ(p->Bar[4]->width(), kBarWidthLimit);

    // Rows sit at 29 × slot − 1 below a common border: horse 7 in slot 1 at 28, horse 1 in slot 7
    // at 202, and hidden horse 16's bar at 463.
    const int border = p->NameLabel[1]->y() - (29 * 7 - 1);
    EXPECT_EQ(p->NameLabel[7]->y(), border + 28);
    EXPECT_EQ(p->Bar[7]->y(), border + 28);
    EXPECT_EQ(p->Bar[1]->y(), border + 29 * 7 - 1);
    EXPECT_TRUE(p->NameLabel[16]->isHidden());
    EXPECT_EQ(p->Bar[16]->y(), border + 463);

    // A mouse move over the moved board brings the open pop-up back.
    board->move(100, 80);
    EXPECT_EQ(p->pos(), first + QPoint(226, 32));
    board->MovePopupsWithBoard();
    EXPECT_EQ(p->pos(), QPoint(board->x() + 226, board->y() + 32));

    // A horse that comes back shows its name again at the next activation.
    board->HorsePanel[2][16]->show();
    p->FormActivate();
    EXPECT_FALSE(p->NameLabel[16]->isHidden());
}

TEST_F(LegPopupTest, LegOneShowsPointsWhileTheBoardsBoxIsTicked) {
    SystemData& d = Sys();
    test::FillStartLists(d, 16);
    d.HorsePoints[1][2] = 12;
    d.HorsePoints[1][16] = 3;
    // CBPoeng is looked up by name; when missing, one is made for the test and deleted after, and
    // its tick state is restored.
    auto* box = board->findChild<QCheckBox*>("CBPoeng");
    const bool madeHere = box == nullptr;
    if (madeHere) {
        box = new QCheckBox(board);
        box->setObjectName("CBPoeng");
        box->hide();
    }
    const bool wasTicked = box->isChecked();
    LegPopup* p = LegPopupOf(1);

    box->setChecked(false);
    board->KavdClick(1);
    // Unticked, the points label stays shown but empty.
    EXPECT_FALSE(p->PointsLabel[2]->isHidden());
    EXPECT_EQ(p->PointsLabel[2]->text(), "");
    p->CloseLegPopup();

    box->setChecked(true);
    board->KavdClick(1);
    // Ticked, leg 1 shows points, empty for horse 1, which has none, while leg 2's pop-up hides
    // its points column.
    EXPECT_EQ(p->PointsLabel[1]->text(), "");
    EXPECT_EQ(p->PointsLabel[2]->text(), "12");
    EXPECT_EQ(p->PointsLabel[16]->text(), "3");
    EXPECT_TRUE(LegPopupOf(2)->PointsLabel[2]->isHidden());

    box->setChecked(wasTicked);
    if (madeHere) delete box;
}
