/*
 * Window tests of the horse marks. A press on a mark cell, a board square or a graph square sets,
 * moves or clears a horse's group mark. After each press the tests read back the marks in
 * SystemData, the colour and text of every copy of the mark, the size and marked-count labels, and
 * the reset of any computed result. The winner-count cells of each group are checked as they turn
 * allowed, forbidden or impossible while marks come and go. The clear-all button is checked for
 * both answers to its question, and each expectation depends on the presses made before it.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/TV75x.h"
#include "marks/mark_gui_support.h"
#include "reduction/TReduceraF.h"
#include "views/TGrafik.h"

using namespace trabol;
using trabol::test::ColourOf;
using trabol::test::Dialogs;
using trabol::test::Find;
using trabol::test::Press;

namespace {

// Fixture for reaching the main form's mark cells; presses use the left button unless another is
// given.
class MarksTest : public test::FreshProgramTest {
protected:
    // Looks a label up by object name on the main form, e.g. "R3207" for leg 3, group 2, horse 7.
    Label* Cell(const char* name) { return Find<Label>(main, name); }
    void PressCell(int leg, int group, int h, Qt::MouseButton button = Qt::LeftButton) {
        Press(main->MarkCell[leg][group][h], button);
    }
    // Taken from Forms() when the fixture object is constructed; every helper here works on this
    // main form.
    TV75x* main = Forms().V75x;
};

// Per-horse name suffix, leg then horse with no padding: Id(2, 16) gives "216" and Id(3, 7) gives
// "37".
QString Id(int leg, int h) { return QStringLiteral("%1%2").arg(leg).arg(h); }
// Per-group square name: "R", then leg, group and horse padded to two digits, so Square(3, 2, 7)
// is "R3207" and Square(7, 4, 16) is "R7416".
QString Square(int leg, int g, int h) { return QStringLiteral("R%1%2%3").arg(leg).arg(g).arg(h, 2, 10, QChar('0')); }

}  // namespace

TEST_F(MarksTest, PressSetsClearsAndMovesAMark) {
    SystemData& d = Sys();
    // Zeroed first, so the flag on leg 3, and leg 2 staying 0 later, show that only the pressed
    // leg is flagged.
    d.LegMarksChanged.fill(0);
    Press(Cell("R3207"));
    EXPECT_EQ(Cell("R3207")->text(), "7");
    EXPECT_EQ(Cell("R3207")->color(), clYellow);
    // Index 0 of the group dimension holds the horse's group, 2 here; index 0 of the horse
    // dimension holds the group's horse count for the leg, 1 here.
    EXPECT_EQ(d.Marks[3][0][7], 2);
    EXPECT_EQ(d.Marks[3][2][7], 1);
    EXPECT_EQ(d.Marks[3][2][0], 1);
    EXPECT_EQ(d.LegMarksChanged[3], 1);
    // The code is group times 100 plus horse: 2 * 100 + 7 = 207.
    EXPECT_EQ(d.ClickedMarkCode, 207);

    // A right press on the cell that holds the mark clears it, and both the group entry and the
    // count drop back to 0.
    Press(Cell("R3207"), Qt::RightButton);
    EXPECT_EQ(Cell("R3207")->text(), "");
    EXPECT_EQ(Cell("R3207")->color(), clWhite);
    EXPECT_EQ(d.Marks[3][0][7], 0);
    EXPECT_EQ(d.Marks[3][2][0], 0);

    // After the middle press and a press on group 4 of the same horse, only group 4 holds the
    // mark: its count is 1, group 2's is 0, and the cell turns silver.
    Press(Cell("R3207"), Qt::MiddleButton);
    Press(Cell("R3407"));
    EXPECT_EQ(Cell("R3207")->text(), "");
    EXPECT_EQ(Cell("R3207")->color(), clWhite);
    EXPECT_EQ(Cell("R3407")->text(), "7");
    EXPECT_EQ(Cell("R3407")->color(), clSilver);
    EXPECT_EQ(d.Marks[3][0][7], 4);
    EXPECT_EQ(d.Marks[3][2][7], 0);
    EXPECT_EQ(d.Marks[3][4][7], 1);
    EXPECT_EQ(d.Marks[3][2][0], 0);
    EXPECT_EQ(d.Marks[3][4][0], 1);
    EXPECT_EQ(d.LegMarksChanged[2], 0);
}

TEST_F(MarksTest, SizeAndMarkedCountFollowEveryPress) {
    TData* board = Forms().Data;
    // Three legs with one horse each and four empty legs: the size shows 0 while any leg is empty,
    // and the marked count is 3.
    for (int leg = 1; leg <= 3; ++leg) PressCell(leg, 1, 1);
    for (Label* l : {main->Maxrader, board->Maxrader}) EXPECT_EQ(l->text(), "0");
    for (Label* l : {main->Antalkusar, board->Antalkusar}) EXPECT_EQ(l->text(), "3");

    // Marks every remaining horse, skipping horse 1 of legs 1 to 3, where a second press would
    // clear it; 1 + (leg + h) % 4 spreads the marks over all four groups.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            if (!(leg <= 3 && h == 1)) PressCell(leg, 1 + (leg + h) % 4, h);
    // Every horse of every leg is marked: 16 per leg over 7 legs gives 16^7 = 268435456 rows and 7
    // * 16 = 112 marked horses.
    for (Label* l : {main->Maxrader, board->Maxrader}) EXPECT_EQ(l->text(), "268435456");
    for (Label* l : {main->Antalkusar, board->Antalkusar}) EXPECT_EQ(l->text(), "112");
    EXPECT_EQ(Sys().FullSystemSize, 268435456);
}

TEST_F(MarksTest, AMarkChangeResetsTheComputedResult) {
    SystemData& d = Sys();
    // A computed system with valid percentages is set up, and the reduction window shown, so the
    // press can be seen to undo each of them.
    d.SystemExists = 1;
    d.RowCount = 12;
    d.SystemPercentValid = 1;
    main->LabelRadantal->setText("12");
    Forms().ReduceraF->OLabel[2][5]->setText("  40");
    Forms().ReduceraF->show();
    PressCell(2, 1, 5);
    EXPECT_EQ(d.SystemExists, 0);
    EXPECT_EQ(d.RowCount, 0);
    EXPECT_EQ(main->LabelRadantal->text(), "0");
    EXPECT_EQ(d.SystemPercentValid, 0);
    EXPECT_FALSE(Forms().ReduceraF->isVisible());
    // The pressed horse's percentage cell is reset to zero in its four-wide form.
    EXPECT_EQ(Forms().ReduceraF->OLabel[2][5]->text(), "   0");
    // Percentages no longer valid: the column stays as it is.
    Forms().ReduceraF->OLabel[2][5]->setText("  40");
    PressCell(2, 1, 5);
    EXPECT_EQ(Forms().ReduceraF->OLabel[2][5]->text(), "  40");
}

TEST_F(MarksTest, ReserveQuestionMarkOnlyInChosenOrderModeWithEveryLegMarked) {
    SystemData& d = Sys();
    d.ReserveMode = 2;
    // Six of the seven legs are marked in chosen-order mode, and the reserve window stays hidden
    // until the last leg gets a mark.
    for (int leg = 1; leg <= 6; ++leg) PressCell(leg, 2, 3);
    EXPECT_TRUE(main->ResF->isHidden());
    PressCell(7, 2, 3);
    EXPECT_TRUE(main->LabelRes->isHidden());
    EXPECT_FALSE(main->ResF->isHidden());
    // The windows are put back as before, so the next press in mode 1 can be seen to leave the
    // reserve window hidden.
    main->ResF->hide();
    main->LabelRes->show();
    d.ReserveMode = 1;
    PressCell(7, 2, 4);
    EXPECT_TRUE(main->ResF->isHidden());
}

// A horse marked from any of the three windows with mark cells shows its
// group on all five windows, and the same press again clears every copy.
TEST_F(MarksTest, EveryCopyOfAMarkTakesTheGroupColour) {
    // One family of per-horse controls on one window, each named by its prefix plus Id.
    struct Family {
        Form* window;
        const char* prefix;  // per-horse name prefix, or "" for a per-group square family
    };
    const Family perHorse[] = {
        {Forms().Data, "Panel"}, {Forms().Data, "H"},      {Forms().Data, "P"},      {Forms().Data, "O"},
        {Forms().Data, "Po"},
        {Forms().Procent, "s"},  {Forms().Procent, "o"},   {Forms().ReduceraF, "s"}, {Forms().ReduceraF, "o"},
        {Forms().ReduceraF, "p"}, {Forms().ReduceraF, "r"},
    };
    // Windows that hold one square per group for each horse, named by Square.
    Form* perGroup[] = {Forms().V75x, Forms().Data, Forms().Grafik};
    // Each case presses a square of its source window; together they cover legs 1 and 7, horses 1
    // and 16, and all four groups.
    const struct {
        Form* source;
        int leg, group, horse;
    } cases[] = {
        {Forms().V75x, 3, 2, 7},  {Forms().Data, 1, 1, 1},  {Forms().Grafik, 5, 3, 12},
        {Forms().V75x, 7, 4, 16}, {Forms().Data, 2, 1, 16}, {Forms().Grafik, 6, 2, 16},
    };
    for (const auto& c : cases) {
        // Text added to each failure to name the case's window and square.
        const std::string what = c.source->objectName().toStdString() + " " + Square(c.leg, c.group, c.horse).toStdString();
        auto name = [&](const Family& f) {
            QString id = Id(c.leg, c.horse);
            // The reduced-system window writes horse 16 of its s family with a capital S.
            if (f.window == Forms().ReduceraF && QString(f.prefix) == "s" && c.horse == 16) return "S" + id;
            return QString(f.prefix) + id;
        };
        // When marked, every per-horse control and only the group's square take the group colour;
        // when unmarked, the board's controls show light yellow and all others white.
        auto check = [&](bool marked) {
            for (const Family& f : perHorse) {
                Colour unmarked = f.window == Forms().Data ? clLightYellow : clWhite;
                EXPECT_EQ(ColourOf(Find(f.window, name(f))), marked ? GroupColour(c.group) : unmarked)
                    << what << " " << f.window->objectName().toStdString() << "." << name(f).toStdString();
            }
            for (Form* w : perGroup)
                for (int g = 1; g <= kGroups; ++g)
                    EXPECT_EQ(ColourOf(Find(w, Square(c.leg, g, c.horse))),
                              marked && g == c.group ? GroupColour(c.group) : clWhite)
                        << what << " " << w->objectName().toStdString() << " group " << g;
            EXPECT_EQ(main->MarkCell[c.leg][c.group][c.horse]->text(), marked ? QString::number(c.horse) : "");
        };
        // Start from another group, so the press moves the mark.
        PressCell(c.leg, c.group % 4 + 1, c.horse);
        // A right press on the square of the wanted group moves the mark there from the starting
        // group.
        Press(Find(c.source, Square(c.leg, c.group, c.horse)), Qt::RightButton);
        check(true);
        EXPECT_EQ(main->MarkCell[c.leg][c.group % 4 + 1][c.horse]->text(), "") << what;
        // A left press on the same square then clears every copy and the bold of the board name.
        Press(Find(c.source, Square(c.leg, c.group, c.horse)));
        check(false);
        EXPECT_FALSE(Forms().Data->HLabel[c.leg][c.horse]->bold());
    }
}

TEST_F(MarksTest, SetKeepsABoldNameAndClearRemovesIt) {
    TData* board = Forms().Data;
    PressCell(4, 1, 9);
    PaintStartListMarks();  // as after a load
    ASSERT_TRUE(board->HLabel[4][9]->bold());
    // Moving the mark to group 3 keeps the bold the repaint gave; only the clearing press on that
    // group removes it.
    PressCell(4, 3, 9);
    EXPECT_TRUE(board->HLabel[4][9]->bold());
    PressCell(4, 3, 9);
    EXPECT_FALSE(board->HLabel[4][9]->bold());
}

TEST_F(MarksTest, ThePointsLabelGoesWithItsBoardRow) {
    TData* board = Forms().Data;
    PressCell(4, 1, 9);
    PaintStartListMarks();  // as after a load: the points label is fuchsia too
    // Clearing the mark after the repaint returns the points label to the board's light yellow.
    PressCell(4, 1, 9);
    EXPECT_EQ(board->PoLabel[4][9]->color(), clLightYellow);
    // Setting group 2 gives the points label and the horse panel the same yellow.
    PressCell(4, 2, 9);
    EXPECT_EQ(board->PoLabel[4][9]->color(), clYellow);
    EXPECT_EQ(board->HorsePanel[4][9]->color(), clYellow);
}

// ---- Winner counts ------------------------------------------------------------------

TEST_F(MarksTest, WinnerCountCellsShowImpossibleAllowedAndForbidden) {
    SystemData& d = Sys();
    // Group 1 gets horses in two legs, so 0 to 2 winners are possible and counts 3 to 7 are
    // impossible; group 2 has none.
    PressCell(1, 1, 3);
    PressCell(2, 1, 4);
    // Winner cells are indexed group then count, while WinnerCountAllowed is indexed count then
    // group.
    auto look = [&](int g, int c) { return CellLook{main->WinCell[g][c]->color(), main->WinCell[g][c]->fontColor()}; };
    for (int c = 0; c <= 7; ++c) {
        EXPECT_EQ(look(1, c), c <= 2 ? kAllowedLook : kEmptyLook) << c;
        EXPECT_EQ(look(2, c), kEmptyLook) << c;
    }
    // Applied in order: two presses on Avin1 forbid count 1 and allow it again, and Avin2 stays
    // forbidden for the checks after the loop.
    const struct {
        const char* cell;
        int group, count;
        CellLook after;
        flag allowed;
    } presses[] = {
        {"Avin1", 1, 1, kForbiddenLook, 0}, {"Avin1", 1, 1, kAllowedLook, 1}, {"Avin2", 1, 2, kForbiddenLook, 0},
        {"Avin5", 1, 5, kEmptyLook, 1},     // impossible: cannot be toggled
        {"Bvin0", 2, 0, kEmptyLook, 1},     // group without horses
    };
    for (const auto& p : presses) {
        // The result is set up again before each press, so every press can be seen to reset it.
        d.SystemExists = 1;
        main->LabelRadantal->setText("9");
        Press(Find<Label>(main, p.cell), Qt::RightButton);
        EXPECT_EQ(look(p.group, p.count), p.after) << p.cell;
        EXPECT_EQ(d.WinnerCountAllowed[p.count][p.group], p.allowed) << p.cell;
        EXPECT_EQ(d.SystemExists, 0) << p.cell;  // every press resets the result
        EXPECT_EQ(main->LabelRadantal->text(), "0") << p.cell;
    }
    // Forbidden count 2 turns white when it becomes impossible, red again when possible.
    PressCell(2, 1, 4);
    // With leg 2's mark cleared, group 1 has horses in one leg, so count 2 is impossible and shows
    // empty, yet its forbidden flag stays 0.
    EXPECT_EQ(look(1, 2), kEmptyLook);
    EXPECT_EQ(d.WinnerCountAllowed[2][1], 0);
    // A mark in leg 6 makes count 2 possible again, and the kept flag brings the forbidden look
    // back.
    PressCell(6, 1, 4);
    EXPECT_EQ(look(1, 2), kForbiddenLook);
}

TEST_F(MarksTest, AnEmptiedGroupGetsCountZeroAllowedAgain) {
    SystemData& d = Sys();
    PressCell(5, 3, 2);
    // A left press on Cvin0 forbids zero winners for group 3 while that group holds one horse.
    Press(Find<Label>(main, "Cvin0"));
    ASSERT_EQ(d.WinnerCountAllowed[0][3], 0);
    // Clearing that only horse empties the group, which allows count 0 again and shows it white on
    // silver.
    PressCell(5, 3, 2);
    EXPECT_EQ(d.WinnerCountAllowed[0][3], 1);
    EXPECT_EQ(main->WinCell[3][0]->color(), clWhite);
    EXPECT_EQ(main->WinCell[3][0]->fontColor(), clSilver);
    // With a horse in the group again, count 0 shows lime on black.
    PressCell(1, 3, 8);
    EXPECT_EQ(main->WinCell[3][0]->color(), clLime);
    EXPECT_EQ(main->WinCell[3][0]->fontColor(), clBlack);
}

TEST_F(MarksTest, WinnerTogglesLeaveOnlyTheHeaderInTheDistributionList) {
    // A distribution row is set and the list rebuilt, so row 1 has text before the toggle.
    Sys().AbcdDistributionRows[4] = 10;
    main->RebuildAbcdListRows();
    ASSERT_EQ(main->ABClista->item(1, 0)->text(), " 6  0  0  1");
    // Zeroed before the toggle, so afterwards row 1 must be empty and only the header row remains.
    Sys().AbcdDistributionRows[4] = 0;
    PressCell(1, 1, 1);
    Press(Find<Label>(main, "Avin1"));
    EXPECT_EQ(main->ABClista->item(1, 0)->text(), "");
    EXPECT_EQ(main->ABClista->item(0, 0)->text(), " A  B  C  D");
}

// ---- Clearing all marks -------------------------------------------------------------

TEST_F(MarksTest, ClearAllMarksAsksAndClearsEveryDisplay) {
    SystemData& d = Sys();
    TData* board = Forms().Data;
    TProcent* percent = Forms().Procent;
    // Each leg gets one of horses 10 to 16 in group 1 + leg % 4; in leg 2 this is horse 11 in
    // group 3, which the checks below use.
    for (int leg = 1; leg <= kLegs; ++leg) PressCell(leg, 1 + leg % 4, leg + 9);
    PressCell(2, 1, 16);
    PaintStartListMarks();
    // Count 1 of group 2 is forbidden and condition cells are set, so the clear can be seen to
    // reset both.
    Press(Find<Label>(main, "Bvin1"));
    d.HorseConditionCells[2][11][3] = 1;
    d.HorseCondInUse[3] = 1;
    d.LegMarksChanged.fill(0);
    percent->OLabel[2][11]->setText("  50");
    // A copy of the marks, to show that a refused question leaves them untouched.
    const auto marks = d.Marks;

    // The first answer refuses, so no mark, winner flag, colour or percentage may change.
    Dialogs().answers = {false};
    Find<QPushButton>(main, "Button10")->click();
    EXPECT_EQ(Dialogs().messages, QStringList{"Otetaanko kaikki merkinnät pois taulukosta?"});
    EXPECT_EQ(d.Marks, marks);
    EXPECT_EQ(d.WinnerCountAllowed[1][2], 0);
    EXPECT_EQ(main->MarkCell[2][3][11]->text(), "11");
    EXPECT_EQ(board->HorsePanel[2][11]->color(), clAqua);
    EXPECT_TRUE(board->HLabel[2][11]->bold());
    EXPECT_EQ(percent->OLabel[2][11]->color(), clAqua);
    EXPECT_EQ(percent->OLabel[2][11]->text(), "  50");

    // Accepted this time, with the reduction window shown so that its hiding can be checked.
    Dialogs().answers = {true};
    Forms().ReduceraF->show();
    Find<QPushButton>(main, "Button10")->click();
    for (int leg = 1; leg <= kLegs; ++leg) {
        EXPECT_EQ(d.LegMarksChanged[leg], 1);
        for (int h = 1; h <= kHorses; ++h) {
            for (int g = 1; g <= kGroups; ++g) {
                EXPECT_EQ(main->MarkCell[leg][g][h]->text(), "");
                EXPECT_EQ(main->MarkCell[leg][g][h]->color(), clWhite);
                EXPECT_EQ(board->MarkSquare[leg][g][h]->brushColor(), clWhite);
                EXPECT_EQ(Forms().Grafik->MarkSquare[leg][g][h]->brushColor(), clWhite);
            }
            for (QWidget* w : std::initializer_list<QWidget*>{board->HorsePanel[leg][h], board->HLabel[leg][h],
                                                              board->PoLabel[leg][h], board->OLabel[leg][h],
                                                              board->PLabel[leg][h]})
                EXPECT_EQ(ColourOf(w), clLightYellow) << w->objectName().toStdString();
            EXPECT_FALSE(board->HLabel[leg][h]->bold());
            EXPECT_EQ(percent->SLabel[leg][h]->color(), clWhite);
            EXPECT_EQ(percent->OLabel[leg][h]->color(), clWhite);
            EXPECT_EQ(percent->OLabel[leg][h]->text(), "   0");
        }
    }
    for (int g = 1; g <= kGroups; ++g)
        for (int c = 0; c <= 7; ++c) {
            EXPECT_EQ(main->WinCell[g][c]->color(), clWhite);
            EXPECT_EQ(main->WinCell[g][c]->fontColor(), clSilver);
            // After a clear every count is both allowed and impossible, as no group has horses.
            EXPECT_EQ(d.WinnerCountAllowed[c][g], 1);
            EXPECT_EQ(d.WinnerCountImpossible[c][g], 1);
        }
    // A default-made SystemData supplies the empty arrays to compare against.
    auto clean = std::make_unique<SystemData>();
    EXPECT_EQ(d.Marks, clean->Marks);
    EXPECT_EQ(d.HorseConditionCells, clean->HorseConditionCells);
    EXPECT_EQ(d.HorseCondInUse, clean->HorseCondInUse);
    EXPECT_EQ(main->Maxrader->text(), "0");
    EXPECT_EQ(main->Antalkusar->text(), "0");
    EXPECT_EQ(board->Antalkusar->text(), "0");
    EXPECT_FALSE(Forms().ReduceraF->isVisible());
}

// Names of marked horses look the same whether the marks were given by
// presses or repainted as a load repaints them: bold while marked.
TEST_F(MarksTest, ANameIsBoldWhileMarkedOnBothPaths) {
    TData* board = Forms().Data;
    PressCell(4, 1, 9);                                    // set
    PressCell(2, 2, 16);                                   // set, the sixteenth horse
    PressCell(6, 2, 3);
    PressCell(6, 4, 3);                                    // move
    Press(Find(board, Square(1, 3, 7)));                   // set on the board
    PressCell(5, 1, 2);
    PressCell(5, 1, 2);                                    // set and clear
    // The bold flag of every board name, leg by leg and horse by horse, so the two paths can be
    // compared as a whole.
    const auto boldNames = [board] {
        std::vector<bool> bold;
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int h = 1; h <= kHorses; ++h) bold.push_back(board->HLabel[leg][h]->bold());
        return bold;
    };
    const std::vector<bool> pressed = boldNames();
    EXPECT_TRUE(board->HLabel[4][9]->bold());
    EXPECT_TRUE(board->HLabel[2][16]->bold());
    EXPECT_TRUE(board->HLabel[6][3]->bold());
    EXPECT_TRUE(board->HLabel[1][7]->bold());
    EXPECT_FALSE(board->HLabel[5][2]->bold());
    PaintStartListMarks();   // as after loading these marks
    // The repaint must give the same bold flags as the presses did, no more and no fewer.
    EXPECT_EQ(boldNames(), pressed);
}
