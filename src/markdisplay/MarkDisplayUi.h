// Every copy of the horses' A-D marks, on the main window, the start-list
// board, the graph window, the system-percentage and the reduced-system
// windows, and the main window's A/B/C/D condition list and winner counts:
// repainted from the tables, or given their empty look.  These routines only
// paint; they change no table and show or hide no window.
#pragma once

#include <QLineEdit>

#include "core/CellLook.h"
#include "marks/MarkRules.h"
#include "platform/Controls.h"

namespace trabol {

// ---- Controls of the mark families --------------------------------------------------

// A per-horse label of the percentage windows: opaque white, centred, Arial 11.
Label* MakeMarkLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
// A per-horse edit box of the reduced-system window: white, Arial 12.
QLineEdit* MakeMarkEdit(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h);
void SetEditColour(QLineEdit* edit, Colour c);
Colour EditColour(const QLineEdit* edit);
void ApplyLook(Label* label, const CellLook& look);

// A picked-row cell of the result and chance windows: an empty cell shows the
// start number on its group's colour, a filled one empties to white.
void ToggleRowCell(Label* cell, int horse, int group);

// ---- Marks ------------------------------------------------------------------------------

// The look of one toggled horse on all five windows: the old group's cells
// emptied, the new group's painted, or the board row back to unmarked.
void PaintToggledMark(const MarkToggle& t);

// The start-list board from the group row of Marks: every row, square and
// name (bold while marked) of all 16 start numbers of every leg.
void PaintStartListMarks();

// Every member horse of Marks (flag exactly 1) in its group's colour on the
// graph window, the main window (with its number), the system-percentage and
// the reduced-system windows.  Touches nothing else.
void PaintGroupMarks();

// Every copy of every mark unmarked: main-window cells empty and white, board
// squares white and rows silver with no bold name, then ClearPercentMarks and
// ClearGraphMarks.
void ClearMarkCells();
void ClearPercentMarks();
void ClearGraphMarks();

// ---- A/B/C/D condition list and winner counts ---------------------------------------

// The four visible conditions from the tables at the scroll bar's position.
void PaintGroupListRows();
// Every cell of the four visible conditions white with silver text.
void ClearGroupList();
// Every winner-count cell white with silver text.
void ClearWinnersPerGroup();

}  // namespace trabol
