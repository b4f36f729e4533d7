/*
 * Supports long computations on the GUI thread. BusyCursor sets the wait cursor for its lifetime,
 * and ClickWatch filters every event of the application while it lives. The computation calls
 * Poll() from its inner loop. Now and then Poll() lets queued events run, so that windows repaint
 * and a left press can be seen as a request to stop.
 */
#include "platform/Busy.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>

namespace trabol {
namespace {
// Shared by every ClickWatch, this is the number of polls after which a stop is reported. At zero
// or below, no stop is scripted.
long g_scriptedCancel = 0;
}

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

ClickWatch::ClickWatch() {
    qApp->installEventFilter(this);
    clock_.start();
}

ClickWatch::~ClickWatch() { qApp->removeEventFilter(this); }

void ClickWatch::ScriptCancelAfter(long polls) { g_scriptedCancel = polls; }

bool ClickWatch::Poll() {
    if (cancelled_) return true;
    ++polls_;
    // A scripted stop counts every poll, including polls made before the clock allows a pump.
    if (g_scriptedCancel > 0 && polls_ >= g_scriptedCancel) {
        cancelled_ = true;
        return true;
    }
    // The clock is read only on every 1024th call, and events run only when 40 ms have passed
    // since the last pump, which keeps most calls to a counter increment.
    if ((++counter_ & 1023u) == 0 && clock_.elapsed() >= 40) {
        Pump();
        clock_.restart();
    }
    // This is read after the pump, because the event filter may have seen a left press while the
    // events ran.
    return cancelled_;
}

// Queued events are handled for at most 5 ms, so one pump cannot stall the computation for long.
void ClickWatch::Pump() { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); }

bool ClickWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Every press is swallowed, whatever its button, but only the left button marks a stop.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) cancelled_ = true;
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Close:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::ContextMenu:
        // Input is dropped rather than queued, so it does not reach any window later. Paint and
        // other events fall through to the default.
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

}  // namespace trabol
