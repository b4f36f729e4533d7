// Helpers of the window tests around marks and the A/B/C/D list.
#pragma once

#include <QLineEdit>
#include <QSignalBlocker>
#include <string>

#include "conditions/AbcdDistributions.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "markdisplay/MarkDisplayUi.h"
#include "platform/Controls.h"
#include "reduction/TProcent.h"
#include "startlists/TData.h"

namespace trabol::test {

// The colour a control shows: a label's or panel's background, a shape's
// brush, an edit box's base.
inline Colour ColourOf(QWidget* w) {
    if (auto* l = qobject_cast<Label*>(w)) return l->color();
    if (auto* s = qobject_cast<Shape*>(w)) return s->brushColor();
    if (auto* p = qobject_cast<Panel*>(w)) return p->color();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return EditColour(e);
    ADD_FAILURE() << "no colour for " << (w ? w->objectName().toStdString() : "null");
    return 0xFFFFFFFF;
}

// The program back at its start-up state as far as marks and the A/B/C/D
// list go: tables at their defaults, every display empty.
inline void ResetMarks() {
    ResetProgramData();
    TV75x& main = *Forms().V75x;
    {
        QSignalBlocker block(main.RullistV);
        main.RullistV->setValue(1);
    }
    ClearMarkCells();
    PaintStartListMarks();
    ClearWinnersPerGroup();
    PaintGroupListRows();
    for (Label* l : {main.Maxrader, main.Antalkusar, Forms().Data->Maxrader, Forms().Data->Antalkusar})
        l->setText("0");
    main.Labelantalvlk->setText("Ehdot, 0 kpl");
    main.NejPanel->setCaption("0 Nej");
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) Forms().Procent->OLabel[leg][h]->setText("   0");
    main.RebuildAbcdListRows();
    Dialogs().clear();
}

}  // namespace trabol::test
