/*
 * Provides the program's fixed-geometry widgets and the factories that place them. Label is a
 * QFrame that draws plain text the way a plain-text QLabel would. It caches its size hint, can
 * resize itself to fit its text, and tells screen readers about its text through a factory that is
 * installed once. Shape paints a filled rectangle, square, circle or rounded rectangle and reports
 * mouse presses. Panel is a raised frame with a centred caption. The Make functions give each
 * control its parent, an object name and a geometry, and the parent then owns it.
 */
#include "platform/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <algorithm>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "platform/Colors.h"

namespace trabol {

// Both Window and Base are set so that the colour shows whichever role the widget paints with.
// Auto-fill makes the Window colour actually cover the background.
void SetBackground(QWidget* w, Colour c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ToQColor(c));
    p.setColor(QPalette::Base, ToQColor(c));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

namespace {

// What a screen reader is told of a label, as of a QLabel: static text named
// by its text (unless given a name of its own).
class LabelAccessible : public QAccessibleWidget {
public:
    // The label is reported as static text, as a QLabel is.
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? static_cast<const Label*>(widget())->text() : own;
    }
};

// Any other class name gets a null result, so Qt goes on to its other factories and its own
// interfaces.
QAccessibleInterface* LabelAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(Label::staticMetaObject.className())) return nullptr;
    auto* label = qobject_cast<Label*>(object);
    return label && label->isWidgetType() ? new LabelAccessible(label) : nullptr;
}

}  // namespace

Label::Label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h)
    : QFrame(parent) {
    // The static local runs installFactory only once, when the first Label is built.
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(LabelAccessibleFactory), true);
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
    // QLabel keeps an empty first text as no text at all.
    if (!caption.isEmpty()) {
        text_ = caption;
        hasText_ = true;
    }
    setObjectName(name);
    // A negative width or height means auto-size. For example, w = -1 and h = 16 keeps a height of
    // 16 and fits only the width, while w = -1 and h = -1 fits both.
    if (w < 0 || h < 0) {
        // Built with a height alone, it keeps that height and fits its width.
        setGeometry(x, y, 0, std::max(h, 0));
        keepsHeight_ = h >= 0;
        setAutoSize(true);
    } else {
        setGeometry(x, y, w, h);
    }
    setAutoFillBackground(false);
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    FitText();
}

void Label::setText(const QString& text) {
    // The hint cache is cleared, and screen readers are told, only when the text really differs.
    if (text != text_) {
        text_ = text;
        hasText_ = true;
        TextChanged();
        // A screen reader reads the new text, as of a QLabel.
        if (QAccessible::isActive() && accessibleName().isEmpty()) {
            QAccessibleEvent changed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    // Refits even when the text stays, as it always has.
    FitText();
}

void Label::setAlignment(Qt::Alignment alignment) {
    // Only the alignment bits are kept, so that other flags cannot make two equal alignments look
    // different.
    alignment &= Qt::AlignVertical_Mask | Qt::AlignHorizontal_Mask;
    if (alignment == alignment_) return;
    alignment_ = alignment;
    TextChanged();
}

void Label::TextChanged() {
    // Clearing the cache makes sizeHint measure again, and updateGeometry lets any layout ask for
    // the new hint.
    hintValid_ = false;
    updateGeometry();
    update();
}

int Label::TextFlags() const {
    // visualAlignment swaps Left and Right for right-to-left text, and tabs are always expanded.
    const Qt::LayoutDirection direction = text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return int(QStyle::visualAlignment(direction, QFlag(int(alignment_) | Qt::TextExpandTabs)));
}

// What QLabel gives for plain text: the text's bounding box (centring left
// out, as it only rounds), the frame's indent of one "x" on an aligned side,
// and the contents margins.
QSize Label::sizeHint() const {
    if (!hintValid_) {
        ensurePolished();
        const QFontMetrics fm = fontMetrics();
        const QMargins cm = contentsMargins();
        const int marginsWidth = cm.left() + cm.right();
        int hextra = 0, vextra = 0;
        QRect box;
        if (hasText_) {
            const int align = TextFlags();
            // The indent applies only when a frame is drawn, and only on a side the text is
            // aligned to.
            if (const int indent = frameWidth() ? fm.horizontalAdvance(u'x') : 0; indent > 0) {
                if (align & (Qt::AlignLeft | Qt::AlignRight)) hextra += indent;
                if (align & (Qt::AlignTop | Qt::AlignBottom)) vextra += indent;
            }
            const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
            // The text is laid out in a box 2000 pixels wide, less the indent and margins. For
            // example, a 4-pixel indent and 2 + 2 margins leave 1992 pixels for wrapping.
            box = fm.boundingRect(0, 0, 2000 - hextra - marginsWidth, 2000, flags, text_);
        } else {
            // A label without text still asks for one average character by one line.
            box = QRect(0, 0, fm.averageCharWidth(), fm.lineSpacing());
        }
        hint_ = QSize(box.width() + hextra + marginsWidth, box.height() + vextra + cm.top() + cm.bottom());
        hintValid_ = true;
    }
    // The cached hint never goes below a minimum size set on the widget.
    return hint_.expandedTo(minimumSize());
}

void Label::FitText() {
    if (!autoSize_) return;
    const QSize fit = sizeHint();
    // A right-aligned label keeps its right edge. For example, x = 100, width 50 and a fitted
    // width of 30 give left = 120, and the right edge stays at 150.
    const int left = alignment() & Qt::AlignRight ? x() + width() - fit.width() : x();
    setGeometry(left, y(), fit.width(), keepsHeight_ ? height() : fit.height());
}

void Label::changeEvent(QEvent* e) {
    QFrame::changeEvent(e);
    const QEvent::Type type = e->type();
    // As with QLabel, a label never given a text keeps the size it had over a
    // font change.
    if (type == QEvent::ContentsRectChange || type == QEvent::StyleChange ||
        ((type == QEvent::FontChange || type == QEvent::ApplicationFontChange) && hasText_))
        TextChanged();
    // On every font change the label refits, even when it has no text, because FitText returns at
    // once if auto-size is off.
    if (type == QEvent::FontChange) FitText();
}

void Label::setOutlinedOnLikeColour(bool on) {
    outlineOnLikeColour_ = on;
    update();
}

bool Label::outlined() const {
    // An outline is drawn only on request, and only when the label fills its background with the
    // same colour as its window, where its edges would not otherwise show.
    return outlineOnLikeColour_ && autoFillBackground() && window() &&
           window()->palette().color(QPalette::Window) == palette().color(QPalette::Window);
}

void Label::paintEvent(QPaintEvent*) {
    {
        // The first painter is closed by this scope before the outline's painter opens, since one
        // widget should have only one active QPainter at a time.
        QPainter painter(this);
        drawFrame(&painter);
        if (hasText_) {
            // The contents less the frame's indent of half an "x" on an aligned side.
            QRect r = contentsRect();
            const int align = TextFlags();
            if (const int indent = frameWidth() ? fontMetrics().horizontalAdvance(u'x') / 2 : 0; indent > 0) {
                if (align & Qt::AlignLeft) r.setLeft(r.left() + indent);
                if (align & Qt::AlignRight) r.setRight(r.right() - indent);
                if (align & Qt::AlignTop) r.setTop(r.top() + indent);
                if (align & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
            }
            QStyleOption option;
            option.initFrom(this);
            // The direction is forced from the text itself, so the widget's layout direction does
            // not change how the text is ordered.
            const int direction = text_.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
            style()->drawItemText(&painter, r, align | direction, option.palette, isEnabled(), text_, foregroundRole());
        }
    }
    if (!outlined()) return;
    QPainter p(this);
    p.setPen(QColor(64, 64, 64));
    // The rectangle is shrunk by one pixel so that the right and bottom lines of the outline fall
    // inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Label::setColor(Colour c) {
    color_ = c;
    SetBackground(this, c);
}

// A transparent label simply stops filling its background. Its stored colour is kept for the next
// fill.
void Label::setTransparent(bool transparent) { setAutoFillBackground(!transparent); }

void Label::setFontColor(Colour c) {
    fontColor_ = c;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    setPalette(p);
}

void Label::setBold(bool bold) {
    QFont f = font();
    // Setting the same weight again would still raise a font change and a refit, so that case
    // returns early.
    if (f.bold() == bold) return;
    f.setBold(bold);
    setFont(f);
}

void Label::setStrikeOut(bool strike) {
    QFont f = font();
    f.setStrikeOut(strike);
    setFont(f);
}

void Label::setFontSpec(const QString& family, int pixelHeight, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    setFont(f);
}

void Label::mousePressEvent(QMouseEvent* e) {
    emit mouseDown(e->button(), e->position().toPoint());
    // Passed on to the parent, as a plain-text QLabel does.
    QFrame::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseUp(e->button(), e->position().toPoint());
    // A click is reported only when the release lands inside the label, and it comes after
    // mouseUp.
    if (rect().contains(e->position().toPoint())) emit clicked();
    QFrame::mouseReleaseEvent(e);
}

Shape::Shape(QWidget* parent, const QString& name, int x, int y, int w, int h, Colour brush)
    : QWidget(parent), brush_(brush) {
    setObjectName(name);
    setGeometry(x, y, w, h);
}

void Shape::setBrushColor(Colour c) {
    // The brush returns early on an unchanged colour, but the pen repaints on every call.
    if (brush_ == c) return;
    brush_ = c;
    update();
}

void Shape::setPenColor(Colour c) {
    pen_ = c;
    update();
}

void Shape::setKind(Kind k) {
    kind_ = k;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(ToQColor(pen_));
    p.setBrush(ToQColor(brush_));
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (kind_ == Square) {
        // A square uses the shorter side and is centred in the other. For example, a 40 by 20
        // widget draws in 39 by 19, so s = 19 and the square is offset 10 pixels across.
        int s = std::min(r.width(), r.height());
        r = QRect(r.x() + (r.width() - s) / 2, r.y() + (r.height() - s) / 2, s, s);
    }
    switch (kind_) {
    case Circle: p.drawEllipse(r); break;
    case RoundRect: p.drawRoundedRect(r, 3, 3); break;
    default: p.drawRect(r); break;
    }
}

void Shape::mousePressEvent(QMouseEvent* e) { emit mouseDown(e->button(), e->position().toPoint()); }
void Shape::mouseReleaseEvent(QMouseEvent* e) { emit mouseUp(e->button(), e->position().toPoint()); }

Panel::Panel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h)
    : QFrame(parent), caption_(new QLabel(caption, this)) {
    setObjectName(name);
    setGeometry(x, y, w, h);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setGeometry(0, 0, w, h);
    // The caption covers the whole panel but lets the mouse through, so presses reach
    // Panel::mousePressEvent.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Panel::setColor(Colour c) {
    color_ = c;
    SetBackground(this, c);
}

void Panel::setCaption(const QString& c) { caption_->setText(c); }
QString Panel::caption() const { return caption_->text(); }

void Panel::mousePressEvent(QMouseEvent* e) {
    emit mouseDown(e->button(), e->position().toPoint());
    QFrame::mousePressEvent(e);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    // The parent takes ownership through Qt's object tree, so the caller keeps only a pointer.
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    return b;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    return b;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    return b;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, h);
    return e;
}

Label* MakeText(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    // Labels made here have an empty object name.
    return new Label(parent, QString(), caption, x, y, w, h);
}

}  // namespace trabol
