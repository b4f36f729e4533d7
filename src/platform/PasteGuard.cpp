#include "platform/PasteGuard.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace trabol {

namespace {

// Whether `o` is a text area the user can type into.
bool TakesText(const QObject* o) {
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(o)) return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QTextEdit*>(o)) return !e->isReadOnly();
    return false;
}

// Whether `o` is the viewport of such a text area, which takes its mouse
// and drops.
bool IsTextAreaViewport(const QObject* o) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(o->parent());
    return area && area->viewport() == o && TakesText(area);
}

class PasteGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(e);
            if (!key->matches(QKeySequence::Paste) || !TakesText(o)) return false;
            // Ctrl+Shift+Insert takes the selection, as the text areas do.
            const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                                   key->key() == Qt::Key_Insert &&
                                   key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            return HoldBack(e, !OffersText(selection ? QClipboard::Selection : QClipboard::Clipboard));
        }
        case QEvent::MouseButtonRelease:
            return static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton &&
                   QGuiApplication::clipboard()->supportsSelection() && IsTextAreaViewport(o) &&
                   HoldBack(e, !OffersText(QClipboard::Selection));
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(e);
            if (!IsTextAreaViewport(o) || OffersText(drop->mimeData())) return false;
            // Refused to its source too, which keeps what was dragged.
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
            QDragLeaveEvent leave;  // takes the drop mark away
            QCoreApplication::sendEvent(o, &leave);
            return true;
        }
        default: return false;
        }
    }

private:
    // Takes `e` out of the area's way when `hold`.
    static bool HoldBack(QEvent* e, bool hold) {
        if (hold) e->accept();
        return hold;
    }
};

}  // namespace

bool OffersText(const QMimeData* data) { return data && data->hasText(); }

bool OffersText(QClipboard::Mode mode) { return OffersText(QGuiApplication::clipboard()->mimeData(mode)); }

void InstallPasteGuard() {
    static PasteGuard* guard = nullptr;
    if (guard) return;
    guard = new PasteGuard(qApp);
    qApp->installEventFilter(guard);
}

}  // namespace trabol
