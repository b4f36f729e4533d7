#include "platform/Form.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include "platform/Controls.h"

namespace trabol {
namespace {
std::function<void(Form*)> g_modalHook;
// The window of the program that last became active.  Dialogs and other
// programs do not change it, so the focus coming back from them finds the
// window still in place and its activation handler does not run again.
Form* g_activeForm = nullptr;

// The focus policy a control had before it was found outside its window's
// client area and taken out of the focus chain.
constexpr char kPolicyOutOfSight[] = "trabolPolicyOutOfSight";
// Set on the commands out of sight that the keyboard still reaches.
constexpr char kKeyboardOutOfSight[] = "trabolKeyboardOutOfSight";

// Whether the whole of a control shows inside its window: within every
// parent up to the window.  Inside a scroll area it counts as showing when
// the area does, as the area scrolls a control that takes the focus into
// sight.
bool InSight(const QWidget* w, const QWidget* window) {
    QRect r = w->rect();
    for (const QWidget* c = w; c != window; c = c->parentWidget()) {
        const QWidget* parent = c->parentWidget();
        if (!parent) return false;
        r.translate(c->pos());
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent) r = parent->rect();
        if (!parent->rect().contains(r)) return false;
    }
    return true;
}

// What the focus marker says of a control: its caption as the user would
// read it on the control.
QString CaptionOf(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QString text = b->text();
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        return text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    }
    return w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName();
}
}

Form::Form(const QString& name, const QString& caption, int clientWidth, int clientHeight)
    : QWidget(nullptr, Qt::Window) {
    setObjectName(name);
    setWindowTitle(caption);
    resize(clientWidth, clientHeight);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        focusWatch_ = connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { MarkFocus(now); });
}

Form::~Form() {
    if (g_activeForm == this) g_activeForm = nullptr;
    // QWidget's own destructor, which runs after this one, hides the window,
    // clears the focus and deletes the controls, and each of those may signal.
    // The window is no longer a Form by then: neither the focus marker nor a
    // handler the window gave one of its controls may run.
    disconnect(focusWatch_);
    for (QObject* control : findChildren<QObject*>()) control->disconnect(this);
}

void Form::setColor(Colour c) { SetBackground(this, c); }

void Form::SetFixedBorder(Qt::WindowFlags extra) {
    setFixedSize(size());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint | extra);
}

void Form::SetModalHook(std::function<void(Form*)> hook) { g_modalHook = std::move(hook); }

void Form::Show() {
    // A hidden window is never the active one, whatever the desktop last said.
    const bool wasActive = isVisible() && isActiveWindow();
    show();
    raise();
    activateWindow();
    if (!wasActive) ActivateOnShow();
}

void Form::ActivateOnShow() {
    g_activeForm = this;
    FormActivate();
}

int Form::ShowModal() {
    modalResult_ = 0;
    setWindowModality(Qt::ApplicationModal);
    if (g_modalHook) {
        show();
        ActivateOnShow();
        g_modalHook(this);
        hide();
        setWindowModality(Qt::NonModal);
        return modalResult_;
    }
    show();
    raise();
    activateWindow();
    ActivateOnShow();
    QEventLoop loop;
    while (isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void Form::PlaceOnScreen(int designLeft, int designTop) {
    QScreen* screen = QGuiApplication::primaryScreen();
    int sw = screen ? screen->geometry().width() : 1024;
    int left = designLeft, top = designTop;
    if (sw > 800) {
        left += sw / 2 - 400;
        top += sw / 2 * 3 / 4 - 300;
    }
    move(left, top);
}

void Form::KeepInKeyboardOrder(std::initializer_list<QWidget*> controls) {
    for (QWidget* w : controls) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && !w->property(kKeyboardOutOfSight).toBool()) {
            // Space changes a box, or what the command does next, while the
            // focus stays on it: the marker follows.  Connected after the
            // window's own handlers, it tells what they leave.
            const auto follow = [this, button] {
                if (focusMarker_ && !focusMarker_->isHidden() && focusWidget() == button) MarkFocus(button);
            };
            connect(button, &QAbstractButton::toggled, this, follow);
            connect(button, &QAbstractButton::clicked, this, follow);
        }
        w->setProperty(kKeyboardOutOfSight, true);
        const QVariant kept = w->property(kPolicyOutOfSight);
        if (kept.isValid()) {
            w->setFocusPolicy(Qt::FocusPolicy(kept.toInt()));
            w->setProperty(kPolicyOutOfSight, QVariant());
        }
    }
}

void Form::MarkFocus(QWidget* focused) {
    const bool mark = focused && focused->window() == this && focused->property(kKeyboardOutOfSight).toBool() &&
                      !InSight(focused, this);
    if (!mark) {
        if (focusMarker_) focusMarker_->hide();
        return;
    }
    if (!focusMarker_) {
        focusMarker_ = new QLabel(this);
        focusMarker_->setObjectName(QStringLiteral("FocusMarker"));
        focusMarker_->setFrameStyle(QFrame::Box | QFrame::Plain);
        focusMarker_->setLineWidth(2);
        focusMarker_->setMargin(3);
        focusMarker_->setAutoFillBackground(true);
        focusMarker_->setForegroundRole(QPalette::HighlightedText);
        focusMarker_->setBackgroundRole(QPalette::Highlight);
        focusMarker_->setFocusPolicy(Qt::NoFocus);
    }
    focusMarker_->setText(KeyboardMarkerText(focused));
    focusMarker_->adjustSize();
    focusMarker_->move(4, height() - focusMarker_->height() - 4);
    focusMarker_->raise();
    focusMarker_->show();
}

QString Form::KeyboardMarkerText(const QWidget* control) const {
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button || !button->isCheckable()) return CaptionOf(control);
    if (qobject_cast<const QRadioButton*>(button))
        return (button->isChecked() ? QStringLiteral("(\u2022) ") : QStringLiteral("( ) ")) + CaptionOf(control);
    const auto* box = qobject_cast<const QCheckBox*>(button);
    const Qt::CheckState state = box ? box->checkState() : button->isChecked() ? Qt::Checked : Qt::Unchecked;
    const QString mark = state == Qt::Checked            ? QStringLiteral("[x] ")
                         : state == Qt::PartiallyChecked ? QStringLiteral("[-] ")
                                                         : QStringLiteral("[ ] ");
    return mark + CaptionOf(control);
}

void Form::KeepFocusInSight() {
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->window() != this || w->property(kKeyboardOutOfSight).toBool()) continue;
        const QVariant kept = w->property(kPolicyOutOfSight);
        if (InSight(w, this)) {
            if (!kept.isValid()) continue;
            w->setFocusPolicy(Qt::FocusPolicy(kept.toInt()));
            w->setProperty(kPolicyOutOfSight, QVariant());
        } else if (w->focusPolicy() != Qt::NoFocus) {
            // Also when the window gave it a policy of its own meanwhile.
            w->setProperty(kPolicyOutOfSight, int(w->focusPolicy()));
            w->setFocusPolicy(Qt::NoFocus);
        }
    }
}

// Controls may have moved since the window was shown or resized.
bool Form::focusNextPrevChild(bool next) {
    KeepFocusInSight();
    const bool moved = QWidget::focusNextPrevChild(next);
    // The desktop reports a focus change only in its active window.
    MarkFocus(focusWidget());
    return moved;
}

bool Form::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        KeepFocusInSight();
        break;
    default:
        break;
    }
    if (e->type() == QEvent::WindowActivate) {
        // An activation that reaches a window after it was hidden again is
        // stale: a hidden window is not the user's active window.
        MarkFocus(focusWidget());
        if (isVisible() && g_activeForm != this) {
            g_activeForm = this;
            FormActivate();
        }
    }
    return QWidget::event(e);
}

void Form::hideEvent(QHideEvent* e) {
    // The window that the desktop activates next is a new active window.
    if (g_activeForm == this) g_activeForm = nullptr;
    QWidget::hideEvent(e);
}

void Form::showEvent(QShowEvent* e) {
    FormShow();
    QWidget::showEvent(e);
}

void Form::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

}  // namespace trabol
