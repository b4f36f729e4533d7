// Helpers shared by the window tests.
//
// How a window test starts from the program as it started: before every
// test (before its fixture is made) the runner calls FreshProgram(), which
// deletes every window and creates them all again, in the program's order,
// from the program data as they were before the first window was created.
// Whatever a window keeps, in its controls or in its own members, is then as
// at start, so a window needs no reset code of its own.  A test takes its
// windows from Forms() (a fixture may do so in its members) and keeps none
// across a FreshProgram() of its own.  What lives outside the windows (the
// program data with the row tables, the platform's hooks, the printer, the
// dialog script, the clipboard, the cursor, the current folder, the decimal
// separator, the settings) is put back by FreshProgram() too; the hooks
// before the old windows go.  The settings are the run's own, never the
// developer's, and start empty.
#pragma once

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

namespace trabol::test {

inline DialogScript& Dialogs() {
    static DialogScript script;
    return script;
}

// Starts the program for the window tests, as the program's own start does:
// records what must be put back before each test, then creates the windows.
void StartProgram();

// Puts the program back as it started: the windows built afresh, and the
// data, hooks and platform state as at start (see above).  The runner calls
// it before every test; a test calls it itself only to start the program
// again halfway, say to load what it saved, or to build the windows for a
// user whose decimal separator is `separator` (0: the one at start).
void FreshProgram(char separator = 0);

// The base of every window-test fixture; the fresh program is already in
// place when a fixture is made.
class FreshProgramTest : public ::testing::Test {};

// A named control of a window, failing the test when it is missing.
template <typename T = QWidget>
T* Find(Form* form, const QString& name) {
    T* w = form->findChild<T*>(name);
    if (!w) ADD_FAILURE() << "no control " << name.toStdString() << " on " << form->objectName().toStdString();
    return w;
}

// The whole content of a file; empty when it cannot be read.
inline QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A mouse press (and release) with the given button on a widget.
inline void Press(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(w, button, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
    QTest::mouseRelease(w, button, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
}

// Every control of every window as the user sees it: one line per control,
// in window order, naming the control and giving its visibility, geometry,
// font, colours, texts, checks, values, items and cells.  Two programs that
// give the same list look and read alike.
std::vector<std::string> DescribeAllControls();
// The same, recorded when the program started.
const std::vector<std::string>& ControlsAtStart();

}  // namespace trabol::test
