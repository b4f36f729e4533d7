/*
 * Checks how the repaint and clear routines carry the mark and condition tables of Sys() onto the
 * windows. Each test writes the tables or pre-paints controls by hand, calls a routine, then reads
 * colours, texts and font flags back from the controls. The runner builds a fresh program before
 * each fixture is made, so the fixture's window pointers belong to the current windows and no
 * paint from an earlier test remains. Controls pre-painted by hand show which parts a routine
 * repaints and which it leaves alone.
 */
#include <gtest/gtest.h>

#include "core/TV75x.h"
#include "marks/mark_gui_support.h"
#include "reduction/TReduceraF.h"
#include "views/TGrafik.h"

using namespace trabol;
using trabol::test::ColourOf;

namespace {

class MarkDisplayTest : public test::FreshProgramTest {
protected:
    // The board controls of one horse's row, always in the same order, so that colours captured
    // before a repaint can be compared one by one after it.
    std::vector<QWidget*> BoardRow(int leg, int h) {
        return {board->HorsePanel[leg][h], board->HLabel[leg][h], board->PoLabel[leg][h], board->OLabel[leg][h],
                board->PLabel[leg][h]};
    }
    // The six controls of one horse on the two percentage windows.
    std::vector<QWidget*> PercentHorse(int leg, int h) {
        TReduceraF* r = Forms().ReduceraF;
        TProcent* p = Forms().Procent;
        return {r->SLabel[leg][h], r->OLabel[leg][h], r->PEdit[leg][h], r->RLabel[leg][h], p->SLabel[leg][h],
                p->OLabel[leg][h]};
    }
    // These are taken from Forms() when the fixture is made, after the runner has rebuilt the
    // windows; a test that calls FreshProgram() itself must not use them afterwards.
    TData* board = Forms().Data;
    TV75x* main = Forms().V75x;
    TGrafik* graph = Forms().Grafik;
};

}  // namespace

TEST_F(MarkDisplayTest, BoardRepaintFollowsTheGroupRow) {
    SystemData& d = Sys();
    d.Marks[2][0][3] = 3;
    d.Marks[2][0][16] = 1;
    d.Marks[2][0][5] = 7;   // damaged
    d.Marks[4][0][1] = 2;
    // Both squares are pre-painted in the colour that group 1's square takes below. Horse 1 of leg
    // 4 is in group 2 and horse 5 of leg 2 is damaged, so the repaint must turn both squares
    // white.
    board->MarkSquare[4][1][1]->setBrushColor(clFuchsia);
    board->MarkSquare[2][1][5]->setBrushColor(clFuchsia);
    // The strike-out and font colour set by hand must survive the repaint, which only adds the
    // bold name.
    board->HLabel[2][3]->setStrikeOut(true);
    board->HLabel[2][3]->setFontColor(clRed);
    board->HorsePanel[2][16]->hide();   // no sixteenth horse, as at start
    std::vector<Colour> damagedRow;
    for (QWidget* w : BoardRow(2, 5)) damagedRow.push_back(ColourOf(w));
    PaintStartListMarks();

    for (QWidget* w : BoardRow(2, 3)) EXPECT_EQ(ColourOf(w), clAqua) << w->objectName().toStdString();
    for (int g = 1; g <= kGroups; ++g) EXPECT_EQ(board->MarkSquare[2][g][3]->brushColor(), g == 3 ? clAqua : clWhite);
    EXPECT_TRUE(board->HLabel[2][3]->bold());
    EXPECT_TRUE(board->HLabel[2][3]->font().strikeOut());
    EXPECT_EQ(board->HLabel[2][3]->fontColor(), clRed);

    // The hidden row of horse 16 is painted in group 1's colour like a shown row, and the repaint
    // does not show it.
    ASSERT_TRUE(board->HorsePanel[2][16]->isHidden());
    for (QWidget* w : BoardRow(2, 16)) EXPECT_EQ(ColourOf(w), clFuchsia) << w->objectName().toStdString();
    EXPECT_EQ(board->MarkSquare[2][1][16]->brushColor(), clFuchsia);
    EXPECT_TRUE(board->HorsePanel[2][16]->isHidden());

    // Horse 1 of leg 4 is in group 2, so the stray colour on its group-1 square is cleared and its
    // group-2 square turns yellow.
    EXPECT_EQ(board->MarkSquare[4][1][1]->brushColor(), clWhite);
    EXPECT_EQ(board->MarkSquare[4][2][1]->brushColor(), clYellow);

    // A group byte above 4: four white squares, bold name, the row as it was.
    for (int g = 1; g <= kGroups; ++g) EXPECT_EQ(board->MarkSquare[2][g][5]->brushColor(), clWhite);
    EXPECT_TRUE(board->HLabel[2][5]->bold());
    for (std::size_t i = 0; i < damagedRow.size(); ++i)
        EXPECT_EQ(ColourOf(BoardRow(2, 5)[i]), damagedRow[i]) << BoardRow(2, 5)[i]->objectName().toStdString();

    // Unmarking and repainting turns the row back to light yellow and the name plain, while the
    // strike-out set by hand stays.
    d.Marks[2][0][3] = 0;
    PaintStartListMarks();
    for (QWidget* w : BoardRow(2, 3)) EXPECT_EQ(ColourOf(w), clLightYellow);
    EXPECT_FALSE(board->HLabel[2][3]->bold());
    EXPECT_TRUE(board->HLabel[2][3]->font().strikeOut());
}

TEST_F(MarkDisplayTest, GroupRepaintPaintsMemberFlagsOnly) {
    SystemData& d = Sys();
    d.Marks[4][1][2] = 1;   // horse 2 of leg 4 in A and in C
    d.Marks[4][3][2] = 1;
    d.Marks[4][0][2] = 2;   // group row disagrees: the flags decide
    d.Marks[6][2][16] = 1;
    d.Marks[1][4][9] = 2;   // not exactly 1: nothing
    // Only member flags that are exactly 1 are painted. Each such horse gets its group's colour
    // and its number in the main window's cell and on the graph square, and its six percentage
    // controls are coloured.
    PaintGroupMarks();
    PaintGroupMarks();      // twice gives the same look

    for (int g : {1, 3}) {
        EXPECT_EQ(main->MarkCell[4][g][2]->color(), GroupColour(g));
        EXPECT_EQ(main->MarkCell[4][g][2]->text(), "2");
        EXPECT_EQ(graph->MarkSquare[4][g][2]->brushColor(), GroupColour(g));
    }
    // Group 2 holds no flag for horse 2, even though the group row says 2, so its cell stays
    // empty.
    EXPECT_EQ(main->MarkCell[4][2][2]->text(), "");
    for (QWidget* w : PercentHorse(4, 2)) EXPECT_EQ(ColourOf(w), clAqua) << w->objectName().toStdString();
    for (QWidget* w : PercentHorse(6, 16)) EXPECT_EQ(ColourOf(w), clYellow) << w->objectName().toStdString();
    EXPECT_EQ(main->MarkCell[6][2][16]->text(), "16");
    EXPECT_EQ(main->MarkCell[1][4][9]->text(), "");
    EXPECT_EQ(graph->MarkSquare[1][4][9]->brushColor(), clWhite);
    for (QWidget* w : PercentHorse(1, 9)) EXPECT_EQ(ColourOf(w), clWhite);
    // Only four windows: the board is left to its own repaint.
    EXPECT_EQ(board->HorsePanel[4][2]->color(), clLightYellow);
}

TEST_F(MarkDisplayTest, MarkCellResetEmptiesEveryCopyOfEveryHorse) {
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) {
            // The code 100 × (1 + h % 4) + h puts horse h in group h % 4 + 1. For example, horse 4
            // goes in group 1 and horse 7 in group 4, so every group holds horses in every leg
            // before the reset.
            Sys().ClickedMarkCode = 100 * (1 + h % 4) + h;
            main->MarkToggleLeg(leg);
        }
    PaintStartListMarks();
    // A strike-out, a label colour and a percentage text are set by hand after the paint to show
    // what the reset leaves alone. Calling the reset twice shows that a second call changes
    // nothing.
    board->HLabel[3][16]->setStrikeOut(true);
    board->PoLabel[3][4]->setColor(clFuchsia);
    Forms().Procent->OLabel[5][5]->setText("  12");
    ClearMarkCells();
    ClearMarkCells();

    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) {
            for (int g = 1; g <= kGroups; ++g) {
                EXPECT_EQ(main->MarkCell[leg][g][h]->text(), "");
                EXPECT_EQ(main->MarkCell[leg][g][h]->color(), clWhite);
                EXPECT_EQ(board->MarkSquare[leg][g][h]->brushColor(), clWhite);
                EXPECT_EQ(graph->MarkSquare[leg][g][h]->brushColor(), clWhite);
            }
            // PoLabel is left out of this check because it keeps the colour set by hand, which is
            // checked below.
            for (QWidget* w : {static_cast<QWidget*>(board->HorsePanel[leg][h]), static_cast<QWidget*>(board->HLabel[leg][h]),
                               static_cast<QWidget*>(board->OLabel[leg][h]), static_cast<QWidget*>(board->PLabel[leg][h])})
                EXPECT_EQ(ColourOf(w), clSilver) << w->objectName().toStdString();
            EXPECT_FALSE(board->HLabel[leg][h]->bold());
            for (QWidget* w : PercentHorse(leg, h)) EXPECT_EQ(ColourOf(w), clWhite) << w->objectName().toStdString();
        }
    EXPECT_TRUE(board->HLabel[3][16]->font().strikeOut());
    EXPECT_EQ(board->PoLabel[3][4]->color(), clFuchsia);
    EXPECT_EQ(Forms().Procent->OLabel[5][5]->text(), "  12");
    EXPECT_TRUE(board->HorsePanel[3][16]->isHidden());
    EXPECT_TRUE(Forms().ReduceraF->SLabel[3][16]->isHidden());
    EXPECT_EQ(Forms().ReduceraF->SLabel[3][16]->objectName(), "S316");
}

TEST_F(MarkDisplayTest, ConditionRowsFollowTheScrollPosition) {
    SystemData& d = Sys();
    // Condition 99: group B of leg 3 only, counts 2..7 impossible, count 1 forbidden.
    d.AbcdConditionCells[3][2][99] = 1;
    d.AbcdConditionCells[0][0][99] = 1;
    d.AbcdCountUnreachable[0][99] = 0;
    d.AbcdCountUnreachable[1][99] = 0;
    d.AbcdCountForbidden[1][99] = 1;
    d.AbcdCountForbidden[5][99] = 1;  // impossible wins over forbidden
    d.AbcdConditionCells[1][1][100] = 2;  // not exactly 1: not counted
    // Scroll value 97 puts conditions 97 to 100 in slots 1 to 4, since slot s shows value + s − 1.
    // Condition 99 therefore lands in slot 3, and condition 100, whose only cell holds 2, lands in
    // slot 4.
    main->RullistV->setValue(97);

    for (int s = 1; s <= 4; ++s) EXPECT_EQ(main->Vnr[s]->text(), QString::number(96 + s));
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int g = 1; g <= kGroups; ++g) {
            // Within legs 1 to 7 and groups 1 to 4, only the one cell set to exactly 1 is painted
            // yellow on black; all of slot 4's cells stay white.
            CellLook want = leg == 3 && g == 2 ? CellLook{clYellow, clBlack} : kEmptyLook;
            EXPECT_EQ((CellLook{main->GroupCell[3][leg][g]->color(), main->GroupCell[3][leg][g]->fontColor()}), want);
            EXPECT_EQ(main->GroupCell[4][leg][g]->color(), clWhite);
        }
    auto count = [&](int s, int k) { return CellLook{main->CountCell[s][k]->color(), main->CountCell[s][k]->fontColor()}; };
    // Count 0 is reachable and not forbidden, count 1 is reachable and forbidden, and the
    // remaining counts are unreachable.
    EXPECT_EQ(count(3, 0), kAllowedLook);
    EXPECT_EQ(count(3, 1), kForbiddenLook);
    for (int k = 2; k <= 7; ++k) EXPECT_EQ(count(3, k), kEmptyLook);

    // One step back: condition 99 moves one slot to the right.
    main->RullistV->setValue(96);
    EXPECT_EQ(main->Vnr[1]->text(), "96");
    EXPECT_EQ(main->GroupCell[4][3][2]->color(), clYellow);
    EXPECT_EQ(main->GroupCell[3][3][2]->color(), clWhite);
    EXPECT_EQ(count(4, 1), kForbiddenLook);

    // Clearing empties every slot's cells but keeps the scroll position and the slot numbers.
    ClearGroupList();
    EXPECT_EQ(main->Vnr[1]->text(), "96");
    EXPECT_EQ(main->RullistV->value(), 96);
    for (int s = 1; s <= 4; ++s) {
        for (int k = 0; k <= 7; ++k) EXPECT_EQ(count(s, k), kEmptyLook);
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int g = 1; g <= kGroups; ++g) EXPECT_EQ(main->GroupCell[s][leg][g]->color(), clWhite);
    }
}

TEST_F(MarkDisplayTest, WinnerSelectorsClearWhateverTheTablesHold) {
    SystemData& d = Sys();
    // Count 0 of group 1 is made possible and two cells are pre-painted, yet every cell must come
    // out white on silver, so the clear does not depend on the tables.
    d.WinnerCountImpossible[0][1] = 0;
    main->WinCell[1][0]->setColor(clLime);
    main->WinCell[4][7]->setColor(clRed);
    ClearWinnersPerGroup();
    for (int g = 1; g <= kGroups; ++g)
        for (int c = 0; c <= 7; ++c) {
            EXPECT_EQ(main->WinCell[g][c]->color(), clWhite);
            EXPECT_EQ(main->WinCell[g][c]->fontColor(), clSilver);
        }
}
