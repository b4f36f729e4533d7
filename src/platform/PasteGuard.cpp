#include "platform/PasteGuard.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <type_traits>
#include <utility>

#include "platform/LinesClipboard.h"

namespace trabol {

namespace {

const QString kPlainText = QStringLiteral("text/plain");
const QString kPlainTextUtf8 = QStringLiteral("text/plain;charset=utf-8");
const QString kUriList = QStringLiteral("text/uri-list");

// Whether `o` is a text area the user can type into.
bool TakesText(const QObject* o) {
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(o)) return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QTextEdit*>(o)) return !e->isReadOnly();
    return false;
}

// The text area whose viewport `o` is (which takes its mouse, its drops and
// its context menu), when the user can type into it.
QAbstractScrollArea* AreaOfViewport(QObject* o) {
    auto* area = qobject_cast<QAbstractScrollArea*>(o->parent());
    return area && area->viewport() == o && TakesText(area) ? area : nullptr;
}

// Calls `f` with the text area `o` as what it is.
template <typename F>
void WithArea(QObject* o, F&& f) {
    if (auto* e = qobject_cast<QPlainTextEdit*>(o))
        f(e);
    else if (auto* e = qobject_cast<QTextEdit*>(o))
        f(e);
}

// The area's own insert of a paste or a drop (protected, and overridden
// where an area has rules of its own), reached through a pointer to it.
template <typename Area>
struct InsertOf : Area {
    static void Insert(Area* area, const QMimeData* data) { (area->*&InsertOf::insertFromMimeData)(data); }
};

template <typename Area>
void PasteCopy(Area* area, QClipboard::Mode mode) {
    if (const auto copy = TextCopy(QGuiApplication::clipboard()->mimeData(mode)))
        InsertOf<Area>::Insert(area, copy.get());
}

// The standard menu of the area, its paste going the guard's way.
template <typename Area>
QMenu* ContextMenu(Area* area, const QPoint& at) {
    QMenu* menu = area->createStandardContextMenu(at);
    for (QAction* a : menu->actions()) {
        if (a->objectName() != QLatin1String("edit-paste")) continue;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, area, [area] { PasteCopy(area, QClipboard::Clipboard); });
    }
    return menu;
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
            WithArea(o, [&](auto* area) { PasteCopy(area, selection ? QClipboard::Selection : QClipboard::Clipboard); });
            return Taken(e);
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(e);
            QAbstractScrollArea* area = nullptr;
            if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() ||
                !(area = AreaOfViewport(o)))
                return false;
            // The selection's text where the pointer is.
            if (const auto copy = TextCopy(QGuiApplication::clipboard()->mimeData(QClipboard::Selection))) {
                WithArea(area, [&](auto* a) {
                    a->setTextCursor(a->cursorForPosition(mouse->position().toPoint()));
                    InsertOf<std::remove_pointer_t<decltype(a)>>::Insert(a, copy.get());
                });
            }
            return Taken(e);
        }
        case QEvent::ContextMenu: {
            auto* event = static_cast<QContextMenuEvent*>(e);
            // The viewport's menu, or the area's own from the keyboard.
            QAbstractScrollArea* area = AreaOfViewport(o);
            if (!area && TakesText(o) && event->reason() == QContextMenuEvent::Keyboard)
                area = static_cast<QAbstractScrollArea*>(o);
            if (!area || area->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
            const QPoint at = area->viewport()->mapFrom(static_cast<QWidget*>(o), event->pos());
            QMenu* menu = nullptr;
            WithArea(area, [&](auto* a) { menu = ContextMenu(a, at); });
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(event->globalPos());
            return Taken(e);
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* drag = static_cast<QDropEvent*>(e);
            if (drag->mimeData() == forwarded_ || !AreaOfViewport(o)) return false;
            auto* port = static_cast<QWidget*>(o);
            // What the drag offers is read when it enters, and that copy
            // is what the area sees while the drag lasts.
            if (e->type() == QEvent::DragEnter || drag_.port != port || drag_.offered != drag->mimeData())
                drag_ = {port, drag->mimeData(), TextCopy(drag->mimeData())};
            const std::unique_ptr<QMimeData> copy =
                e->type() == QEvent::Drop ? std::exchange(drag_, {}).copy : nullptr;
            const QMimeData* text = copy ? copy.get() : drag_.copy.get();
            if (!text) {
                // Refused to its source too, which keeps what was dragged.
                drag->setDropAction(Qt::IgnoreAction);
                drag->ignore();
                QDragLeaveEvent leave;  // takes the drop mark away
                if (e->type() == QEvent::Drop) QCoreApplication::sendEvent(o, &leave);
            } else if (e->type() == QEvent::DragEnter) {
                Forward<QDragEnterEvent>(static_cast<QDragEnterEvent*>(drag), port, text);
            } else if (e->type() == QEvent::DragMove) {
                Forward<QDragMoveEvent>(static_cast<QDragMoveEvent*>(drag), port, text);
            } else {
                Forward<QDropEvent>(drag, port, text);
            }
            return true;
        }
        case QEvent::DragLeave:
            if (drag_.port == o) drag_ = {};
            return false;
        default: return false;
        }
    }

private:
    // Takes `e` out of the area's way, done.
    static bool Taken(QEvent* e) {
        e->accept();
        return true;
    }

    // Hands the area `e` with `text` in place of what the drag offers, and
    // tells the drag the area's answer.
    template <typename Event>
    void Forward(Event* e, QWidget* port, const QMimeData* text) {
        Event copy(e->position().toPoint(), e->possibleActions(), text, e->buttons(), e->modifiers());
        copy.setDropAction(e->dropAction());
        copy.setAccepted(e->isAccepted());
        const QMimeData* outer = std::exchange(forwarded_, text);
        QCoreApplication::sendEvent(port, &copy);
        forwarded_ = outer;
        e->setDropAction(copy.dropAction());
        e->setAccepted(copy.isAccepted());
    }

    struct Drag {
        QPointer<QWidget> port;
        const QMimeData* offered = nullptr;
        std::unique_ptr<QMimeData> copy;  // none: it offers no text
    };
    Drag drag_;
    const QMimeData* forwarded_ = nullptr;  // what an event the guard hands on holds
};

}  // namespace

bool OffersText(const QMimeData* data) { return data && data->hasText(); }


std::unique_ptr<QMimeData> TextCopy(const QMimeData* offered) {
    if (!offered) return nullptr;
    if (const auto* lines = dynamic_cast<const LinesMimeData*>(offered)) return lines->Copy();
    // What it offers is asked once (an X clipboard asks its owner then), and
    // its text once, as bytes: no format is asked for twice, and a text far
    // too large is not decoded here.
    const QStringList formats = offered->formats();
    QByteArray bytes;
    if (formats.contains(kPlainText))
        bytes = offered->data(kPlainText);
    else if (formats.contains(kPlainTextUtf8))
        bytes = offered->data(kPlainTextUtf8);
    else if (formats.contains(kUriList))
        bytes = offered->text().toUtf8();  // the addresses as text
    if (bytes.isEmpty()) return nullptr;
    auto copy = std::make_unique<QMimeData>();
    copy->setData(kPlainText, bytes);
    return copy;
}

void PasteInto(QPlainTextEdit* area, QClipboard::Mode mode) { PasteCopy(area, mode); }

void PasteInto(QTextEdit* area, QClipboard::Mode mode) { PasteCopy(area, mode); }

void InstallPasteGuard() {
    static PasteGuard* guard = nullptr;
    if (guard) return;
    guard = new PasteGuard(qApp);
    qApp->installEventFilter(guard);
}

}  // namespace trabol
