// Helpers shared by the window tests.
#pragma once

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "conditions/AbcdDistributions.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

namespace trabol::test {

inline DialogScript& Dialogs() {
    static DialogScript script;
    return script;
}

// Records the program as start-up leaves it: every window's controls and the
// data.  The test runner calls it once, after creating the windows.
void RecordFreshProgram();

// Puts the program back as recorded: every window hidden and every control
// as at start, the data as at start, no page loading and no busy cursor, the
// dialog script empty, the test hooks (modal windows, printer, font dialog,
// click-to-stop, browser) off, the clipboard empty, and the fetches pointed at
// a closed loopback port with the normal download deadline.  Every fixture's
// SetUp starts with it, so that tests pass in any order.
void FreshProgram();

// A fixture for tests that need only the fresh program.
class FreshProgramTest : public ::testing::Test {
protected:
    void SetUp() override { FreshProgram(); }
};

// The program's data back at its start-up defaults, keeping what start-up
// itself put in place: the program folder, the bet-file date and the
// distribution texts of the A/B/C/D list.
inline void ResetProgramData() {
    SystemData& d = Sys();
    const std::string dir = d.ProgramDir, date = d.StartListDate;
    SetGlobalDefaults(d);
    d.ProgramDir = dir;
    d.StartListDate = date;
    FillAbcdDistributionTexts(d);
}

// Hides every window but the main window, as at the program's start, for
// tests that need no other window open (left open by an earlier test).
inline void HideOtherWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QStringLiteral("V75x")) w->hide();
}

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

}  // namespace trabol::test
