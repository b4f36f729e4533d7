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

}  // namespace trabol::test
