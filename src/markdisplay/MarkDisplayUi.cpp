/*
 * Keeps the copies of each horse's group mark on the main, start-list board, graph,
 * system-percentage and reduced-system windows in step, reaching every window through Forms() and
 * the tables through Sys(). PaintToggledMark repaints one horse from the MarkToggle that
 * ToggleMark returns, so it needs only the old and the new group. PaintStartListMarks and
 * PaintGroupMarks rebuild everything from Marks: the first reads the group row (slot 0), the
 * second reads the member flags of slots 1..4. ClearMarkCells ends by calling the percentage and
 * graph clears, which also work alone.
 */
#include "markdisplay/MarkDisplayUi.h"

#include "core/AbcdConditions.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Colors.h"
#include "reduction/TProcent.h"
#include "reduction/TReduceraF.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

namespace trabol {

Label* MakeMarkLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* l = new Label(parent, name, caption, x, y, w, h);
    l->setColor(clWhite);
    l->setFontSpec(QStringLiteral("Arial"), 11);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The size is set in pixels, not points, so the box text keeps its 12 px height whatever the
// screen's point scaling.
QLineEdit* MakeMarkEdit(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    QLineEdit* e = MakeEdit(parent, name, text, x, y, w, h);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    e->setFont(f);
    SetEditColour(e, clWhite);
    return e;
}

void SetEditColour(QLineEdit* edit, Colour c) { SetBackground(edit, c); }

// Reads the palette's Base role, the role a line edit fills its text area with.
Colour EditColour(const QLineEdit* edit) { return FromQColor(edit->palette().color(QPalette::Base)); }

void ApplyLook(Label* label, const CellLook& look) {
    label->setColor(look.background);
    label->setFontColor(look.font);
}

// Any caption at all counts as filled. A group outside 0..kGroups still writes the number but
// leaves the cell's current colour.
void ToggleRowCell(Label* cell, int horse, int group) {
    if (!cell->caption().isEmpty()) {
        cell->setColor(clWhite);
        cell->setCaption(QString());
    } else {
        if (group >= 0 && group <= kGroups) cell->setColor(GroupColour(group));
        cell->setCaption(QString::number(horse));
    }
}

namespace {

// The six controls of one horse on the two percentage windows, in the order
// the mark toggle paints them.
void PaintPercentHorse(int leg, int h, Colour c) {
    TReduceraF& r = *Forms().ReduceraF;
    TProcent& p = *Forms().Procent;
    r.SLabel[leg][h]->setColor(c);
    r.OLabel[leg][h]->setColor(c);
    p.SLabel[leg][h]->setColor(c);
    p.OLabel[leg][h]->setColor(c);
    r.RLabel[leg][h]->setColor(c);
    SetEditColour(r.PEdit[leg][h], c);
}

// With an empty caption and white, this gives the unmarked look of a main-window mark cell.
void SetMarkCell(Label* cell, const QString& caption, Colour c) {
    cell->setText(caption);
    cell->setColor(c);
}

}  // namespace

void PaintToggledMark(const MarkToggle& t) {
    if (t.change == MarkChange::None) return;
    TV75x& main = *Forms().V75x;
    TData& board = *Forms().Data;
    TGrafik& graph = *Forms().Grafik;
    // Here a is 0 for a horse that had no group, and g == a is the Clear case, because ToggleMark
    // returns Clear exactly when the pressed group equals the old one.
    const int leg = t.leg, h = t.horse, g = t.group, a = t.oldGroup;

    // The percentage rows go white first, so after a Clear they stay white; a Set or Move repaints
    // them in the new colour below.
    PaintPercentHorse(leg, h, clWhite);
    // Only a real old group has cells to empty; for a Set, a is 0 and nothing is emptied.
    if (a >= 1 && a <= kGroups) {
        SetMarkCell(main.MarkCell[leg][a][h], QString(), clWhite);
        board.MarkSquare[leg][a][h]->setBrushColor(clWhite);
        graph.MarkSquare[leg][a][h]->setBrushColor(clWhite);
    }
    // This branch covers Set and Move. For example, moving horse 5 from group 2 to 3 empties the
    // group-2 cells above, and here the group-3 cell gets "5" in group 3's colour.
    if (g != a) {
        const Colour c = GroupColour(g);
        SetMarkCell(main.MarkCell[leg][g][h], QString::number(h), c);
        board.MarkSquare[leg][g][h]->setBrushColor(c);
        graph.MarkSquare[leg][g][h]->setBrushColor(c);
        board.HorsePanel[leg][h]->setColor(c);
        // A marked horse's name is bold, as the repaint after a load shows it.
        board.HLabel[leg][h]->setBold(true);
        board.HLabel[leg][h]->setColor(c);
        board.PLabel[leg][h]->setColor(c);
        board.OLabel[leg][h]->setColor(c);
        // The points label goes with the row, as the board repaint paints it;
        // left out, it would stay a patch of the row's previous colour.
        board.PoLabel[leg][h]->setColor(c);
        PaintPercentHorse(leg, h, c);
    } else {
        // For a Clear, the old group's cells were already emptied above, so only the board row
        // returns to the unmarked light yellow.
        board.HLabel[leg][h]->setBold(false);
        board.HLabel[leg][h]->setColor(clLightYellow);
        board.OLabel[leg][h]->setColor(clLightYellow);
        board.PLabel[leg][h]->setColor(clLightYellow);
        board.HorsePanel[leg][h]->setColor(clLightYellow);
        board.PoLabel[leg][h]->setColor(clLightYellow);
    }
}

void PaintStartListMarks() {
    const SystemData& d = Sys();
    TData& board = *Forms().Data;
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            // Slot 0 holds the horse's group number, 0 for none; the member flags of slots 1..4
            // are not read here.
            const int g = d.Marks[leg][0][h];
            // All four squares go white first, so a square of an earlier group does not stay
            // coloured.
            for (int s = 1; s <= kGroups; ++s) board.MarkSquare[leg][s][h]->setBrushColor(clWhite);
            board.HLabel[leg][h]->setBold(g != 0);
            // A group byte above 4 comes only from a damaged file: the name
            // shows it as marked, the row keeps its colours.
            if (g > kGroups) continue;
            // For example, g = 0 paints the whole row light yellow, while g = 2 paints it in group
            // 2's colour and fills square 2.
            const Colour c = g == 0 ? clLightYellow : GroupColour(g);
            board.HorsePanel[leg][h]->setColor(c);
            board.HLabel[leg][h]->setColor(c);
            board.PoLabel[leg][h]->setColor(c);
            board.OLabel[leg][h]->setColor(c);
            board.PLabel[leg][h]->setColor(c);
            if (g != 0) board.MarkSquare[leg][g][h]->setBrushColor(c);
        }
    }
}

void PaintGroupMarks() {
    const SystemData& d = Sys();
    TV75x& main = *Forms().V75x;
    TGrafik& graph = *Forms().Grafik;
    TProcent& p = *Forms().Procent;
    TReduceraF& r = *Forms().ReduceraF;
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int g = 1; g <= kGroups; ++g) {
            const Colour c = GroupColour(g);
            for (int h = 1; h <= kHorses; ++h) {
                // Only a flag of exactly 1 paints. Nothing is whitened first, so a non-member
                // keeps the colour it had. A horse flagged in two groups ends up in the higher
                // group's colour on the per-horse labels, because g runs upward.
                if (d.Marks[leg][g][h] != 1) continue;
                graph.MarkSquare[leg][g][h]->setBrushColor(c);
                main.MarkCell[leg][g][h]->setColor(c);
                main.MarkCell[leg][g][h]->setText(QString::number(h));
                p.SLabel[leg][h]->setColor(c);
                p.OLabel[leg][h]->setColor(c);
                r.SLabel[leg][h]->setColor(c);
                r.OLabel[leg][h]->setColor(c);
                SetEditColour(r.PEdit[leg][h], c);
                r.RLabel[leg][h]->setColor(c);
            }
        }
    }
}

void ClearMarkCells() {
    TV75x& main = *Forms().V75x;
    TData& board = *Forms().Data;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            for (int g = 1; g <= kGroups; ++g) SetMarkCell(main.MarkCell[leg][g][h], QString(), clWhite);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            for (int g = 1; g <= kGroups; ++g) board.MarkSquare[leg][g][h]->setBrushColor(clWhite);
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            // The board rows go silver here, not the light yellow an unmarked row gets from
            // PaintStartListMarks or PaintToggledMark. ClearAllMarks calls PaintStartListMarks
            // afterwards, which turns them light yellow.
            board.HorsePanel[leg][h]->setColor(clSilver);
            board.HLabel[leg][h]->setBold(false);
            board.HLabel[leg][h]->setColor(clSilver);
            board.OLabel[leg][h]->setColor(clSilver);
            board.PLabel[leg][h]->setColor(clSilver);
        }
    }
    ClearPercentMarks();
    ClearGraphMarks();
}

void ClearPercentMarks() {
    TReduceraF& r = *Forms().ReduceraF;
    TProcent& p = *Forms().Procent;
    // Each family is indexed by leg and holds 17 label pointers per leg, indexed by start number.
    // All four label families go white, so they share one loop.
    for (Label* (*family)[17] : {r.SLabel, p.SLabel, r.OLabel, p.OLabel})
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int h = 1; h <= kHorses; ++h) family[leg][h]->setColor(clWhite);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) SetEditColour(r.PEdit[leg][h], clWhite);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) r.RLabel[leg][h]->setColor(clWhite);
}

void ClearGraphMarks() {
    TGrafik& graph = *Forms().Grafik;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            for (int g = 1; g <= kGroups; ++g) graph.MarkSquare[leg][g][h]->setBrushColor(clWhite);
}

void PaintGroupListRows() {
    const SystemData& d = Sys();
    TV75x& main = *Forms().V75x;
    // The scroll bar's value is the number of the first visible condition. For example, at 5 the
    // four rows are numbered 5, 6, 7 and 8.
    const int position = main.RullistV->value();
    for (int s = 1; s <= 4; ++s) main.Vnr[s]->setText(QString::number(position + s - 1));
    for (int s = 1; s <= 4; ++s) {
        // A condition of 0 gives the whole row, group cells and count cells alike, the empty look.
        const int c = AbcdSlotCondition(position, s);
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int g = 1; g <= kGroups; ++g)
                ApplyLook(main.GroupCell[s][leg][g], c == 0 ? kEmptyLook : AbcdGroupCellLook(d, leg, g, c));
        for (int k = 7; k >= 0; --k) ApplyLook(main.CountCell[s][k], c == 0 ? kEmptyLook : AbcdCountCellLook(d, k, c));
    }
}

void ClearGroupList() {
    TV75x& main = *Forms().V75x;
    for (int s = 1; s <= 4; ++s)
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int g = 1; g <= kGroups; ++g) ApplyLook(main.GroupCell[s][leg][g], kEmptyLook);
    for (int s = 1; s <= 4; ++s)
        for (int k = 7; k >= 0; --k) ApplyLook(main.CountCell[s][k], kEmptyLook);
}

void ClearWinnersPerGroup() {
    TV75x& main = *Forms().V75x;
    // There are eight cells per group, for counts 0..7; RecomputeSystemSize later repaints any
    // whose impossible flag changes.
    for (int g = 1; g <= kGroups; ++g)
        for (int c = 7; c >= 0; --c) ApplyLook(main.WinCell[g][c], kEmptyLook);
}

}  // namespace trabol
