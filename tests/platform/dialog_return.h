// The desktop's side of a dialog that a window opens: the dialog takes the
// activation from the window and gives it back when it closes.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace trabol::test {

// The desktop activates `window`; the event is given as the desktop gives
// it, whether or not this platform does.
inline void Activate(QWidget* window) {
    window->activateWindow();
    QApplication::processEvents();
    QEvent come(QEvent::WindowActivate);
    QApplication::sendEvent(window, &come);
}

inline void ReturnFromDialog(QWidget* window) {
    {
        QDialog dialog(window);
        dialog.show();
        Activate(&dialog);
        QEvent leave(QEvent::WindowDeactivate);
        QApplication::sendEvent(window, &leave);
    }
    Activate(window);
}

// The same activation coming from another window of the program.
inline void ActivateFrom(QWidget* other, QWidget* window) {
    Activate(other);
    Activate(window);
}

}  // namespace trabol::test
