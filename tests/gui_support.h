// Helpers shared by the window tests.
#pragma once

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "core/FormsUi.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

namespace trabol::test {

inline DialogScript& Dialogs() {
    static DialogScript script;
    return script;
}

// A named control of a window, failing the test when it is missing.
template <typename T = QWidget>
T* Find(Form* form, const QString& name) {
    T* w = form->findChild<T*>(name);
    if (!w) ADD_FAILURE() << "no control " << name.toStdString() << " on " << form->objectName().toStdString();
    return w;
}

// A mouse press (and release) with the given button on a widget.
inline void Press(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(w, button, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
    QTest::mouseRelease(w, button, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
}

}  // namespace trabol::test
