#include "platform/LineViewAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBoundaryFinder>
#include <cmath>

#include "platform/LineView.h"
#include "platform/TextBoundaries.h"

namespace trabol {
namespace {

// The part of a text a screen reader is given at once as the view's value.
constexpr qint64 kValueAtOnce = qint64(1) << 20;

}  // namespace

// What a screen reader is told of the view, as of a read-only text area:
// editable text, read only, its caret and selection, and its text by
// offsets into the lines joined by line ends.  Offsets are found through
// an index of the lines' starts (LineOffsets), never by building the text.
class LineViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LineViewAccessible(LineView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}
    LineView* View() const { return static_cast<LineView*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    // The value is the text, as of a text area; of a text longer than a
    // screen reader can use at once, its first part (the rest is read by
    // offsets).
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Value) return QAccessibleWidget::text(t);
        const LineView* v = View();
        return v->Text({}, v->PositionOf(std::min<qint64>(v->Length(), kValueAtOnce)));
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const LineView* v = View();
        if (index != 0 || v->anchor_ == v->cursor_) return;
        *start = ClampToInt(v->OffsetOf(std::min(v->anchor_, v->cursor_)));
        *end = ClampToInt(v->OffsetOf(std::max(v->anchor_, v->cursor_)));
    }
    int selectionCount() const override { return View()->anchor_ != View()->cursor_ ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) View()->Select(View()->cursor_, View()->cursor_);
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) View()->Select(View()->PositionOf(start), View()->PositionOf(end));
    }
    int cursorPosition() const override { return ClampToInt(View()->OffsetOf(View()->cursor_)); }
    void setCursorPosition(int position) override {
        const LineView::Position p = View()->PositionOf(position);
        View()->Select(p, p);
    }
    QString text(int start, int end) const override {
        const LineView* v = View();
        const LineView::Position a = v->PositionOf(start), b = v->PositionOf(end);
        return v->Text(std::min(a, b), std::max(a, b));
    }
    int characterCount() const override { return ClampToInt(View()->Length()); }

    // The part of the text around an offset, found as a text area finds it:
    // the boundaries at the offset; before it, those at the offset before
    // the part's start; after it, those at the part's end.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return Part(Bounds(offset, type), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        const auto at = Bounds(offset, type);
        return Part(at.first > 0 ? Bounds(int(at.first - 1), type) : at, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return Part(Bounds(ClampToInt(Bounds(offset, type).second), type), start, end);
    }

    QRect characterRect(int offset) const override {
        const LineView* v = View();
        const LineView::Position p = v->PositionOf(offset);
        const QString line = v->LineText(p.line);
        const qreal x = v->LeftEdge() + v->Advance(line, p.column);
        const qreal w = p.column < line.size() ? v->Advance(line, p.column + 1) - v->Advance(line, p.column) : 0;
        const int y = int((static_cast<qint64>(p.line) - static_cast<qint64>(v->TopLine())) * v->LineHeight());
        const QRect r(int(x), y, int(std::ceil(w)), v->LineHeight());
        return QRect(v->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const LineView* v = View();
        const QPoint at = v->viewport()->mapFromGlobal(point);
        if (!v->viewport()->rect().contains(at)) return -1;
        return ClampToInt(v->OffsetOf(v->PositionAt(at)));
    }
    void scrollToSubstring(int start, int) override { View()->EnsureVisible(View()->PositionOf(start)); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    using Range = std::pair<qint64, qint64>;
    QString Part(Range r, int* start, int* end) const {
        *start = ClampToInt(r.first);
        *end = ClampToInt(r.second);
        return text(*start, *end);
    }
    Range Bounds(int offset, QAccessible::TextBoundaryType type) const {
        const LineView* v = View();
        const LineView::Position p = v->PositionOf(offset);
        const qint64 lineStart = v->OffsetOf({p.line, 0});
        const QString line = v->LineText(p.line);
        const qint64 at = lineStart + p.column;
        switch (type) {
        case QAccessible::CharBoundary: {
            // One character as the user sees it; at a line end the line end.
            if (p.column < line.size()) {
                QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
                graphemes.setPosition(p.column);
                return {at, lineStart + graphemes.toNextBoundary()};
            }
            return {at, std::min(at + 1, v->Length())};
        }
        case QAccessible::WordBoundary: {
            const qsizetype s = StartOfWord(line, p.column);
            return {lineStart + s, lineStart + EndOfWord(line, s)};
        }
        case QAccessible::SentenceBoundary: {
            QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, line);
            sentences.setPosition(p.column);
            qsizetype before = p.column;
            if (!(sentences.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) before = sentences.toPreviousBoundary();
            const qsizetype after = sentences.toNextBoundary();
            return {lineStart + (before != -1 ? before : 0), lineStart + (after != -1 ? after : line.size())};
        }
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            return {lineStart, lineStart + line.size()};
        case QAccessible::NoBoundary:
            break;
        }
        return {0, v->Length()};
    }
};

namespace {

QAccessibleInterface* LineViewAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(LineView::staticMetaObject.className())) return nullptr;
    auto* view = qobject_cast<LineView*>(object);
    return view && view->isWidgetType() ? new LineViewAccessible(view) : nullptr;
}

}  // namespace

void InstallLineViewAccessible() {
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(LineViewAccessibleFactory), true);
}

}  // namespace trabol
