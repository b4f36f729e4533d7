#include "platform/LineView.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimerEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/LineViewAccessible.h"
#include "platform/LinesClipboard.h"
#include "platform/TextBoundaries.h"
#include "platform/Utf8String.h"

namespace trabol {
namespace {

constexpr int kMargin = 4;  // as a text document's margin

}  // namespace

LineView::LineView(QWidget* parent) : QAbstractScrollArea(parent) {
    InstallLineViewAccessible();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    UpdateScrollBars();
}

void LineView::LinesAdded() {
    UpdateScrollBars();
    viewport()->update();
}

void LineView::Clear() {
    store_.Clear();
    offsets_.Clear();
    cursor_ = anchor_ = {};
    wantedX_ = 0;
    pagedTo_.reset();
    dragging_ = false;
    autoScroll_.stop();
    tripleClick_.stop();
    widest_ = 0;
    measuredLongest_ = std::size_t(-1);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    LinesAdded();
    Changed();
}

QStringList LineView::Lines() const {
    QStringList lines;
    if (store_.Empty()) return lines;
    lines.reserve(qsizetype(store_.Count()));
    for (std::size_t i = 0; i < store_.Count(); ++i) lines << LineText(i);
    return lines;
}

void LineView::SetLines(const QStringList& lines) {
    Clear();
    for (const QString& line : lines) store_.Add(line.toUtf8().toStdString());
    LinesAdded();
}

QString LineView::toPlainText() const { return Lines().join(QLatin1Char('\n')); }

void LineView::setPlainText(const QString& text) { SetLines(text.split(QLatin1Char('\n'))); }

QString LineView::SelectedText() const { return Text(std::min(anchor_, cursor_), std::max(anchor_, cursor_)); }

QString LineView::Text(Position a, Position b) const {
    if (a == b) return {};
    if (a.line == b.line) return LineText(a.line).mid(a.column, b.column - a.column);
    // Room for all of it at once: a UTF-16 text has no more units than
    // its UTF-8 bytes.  The whole of a large report is half a gigabyte.
    std::size_t bytes = 0;
    for (std::size_t i = a.line; i <= b.line; ++i) bytes += store_.Line(i).size() + 1;
    QString text;
    text.reserve(qsizetype(bytes));
    text += LineText(a.line).mid(a.column);
    for (std::size_t i = a.line + 1; i < b.line; ++i) {
        text += QLatin1Char('\n');
        text += LineText(i);
    }
    text += QLatin1Char('\n');
    text += LineText(b.line).left(b.column);
    return text;
}

void LineView::selectAll() { Select({}, {LastLine(), LineText(LastLine()).size()}); }

// A copy is offered, not made: the selected lines are shared with the
// clipboard and joined only when a program pastes them, so copying a whole
// report keeps the window answering.
void LineView::copy() const {
    if (cursor_ != anchor_) CopyLines(store_, SpanOf(std::min(anchor_, cursor_), std::max(anchor_, cursor_)));
}

LineStore::Span LineView::SpanOf(Position a, Position b) const {
    const auto byteOf = [this](Position p) {
        return std::size_t(LineText(p.line).left(p.column).toUtf8().size());
    };
    return {a.line, byteOf(a), b.line, byteOf(b)};
}

std::size_t LineView::TopLine() const { return std::size_t(verticalScrollBar()->value()); }

void LineView::SetBusy(bool busy) {
    viewport()->setCursor(busy ? Qt::BusyCursor : Qt::IBeamCursor);
}

QString LineView::LineText(std::size_t i) const {
    return TextOfUtf8(store_.Line(i));
}

std::size_t LineView::LastLine() const { return store_.Count() ? store_.Count() - 1 : 0; }

int LineView::LineHeight() const { return std::max(1, QFontMetrics(font()).lineSpacing()); }

int LineView::RowsInSight() const { return std::max(1, viewport()->height() / LineHeight()); }

int LineView::LeftEdge() const { return kMargin - horizontalScrollBar()->value(); }

namespace {

// Lays a text out as the text area lays out a block: on one line, unwrapped,
// the font's leading included in its height.
QTextLine LayOutLine(QTextLayout& layout) {
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    return line;
}

}  // namespace

// Where the caret stands before a column of a line, measured on the line
// laid out whole as it is drawn: a character the font cannot draw takes the
// width of the boxes drawn for it, whatever its units measure alone.
qreal LineView::Advance(const QString& text, qsizetype columns) const { return Advances(text, columns, columns).first; }

std::pair<qreal, qreal> LineView::Advances(const QString& text, qsizetype first, qsizetype second) const {
    if (first <= 0 && second <= 0) return {0, 0};
    QTextLayout layout(text, font());
    const QTextLine laidOut = LayOutLine(layout);
    const auto x = [&](qsizetype column) { return column <= 0 ? 0 : laidOut.cursorToX(int(std::min(column, text.size()))); };
    return {x(first), x(second)};
}

namespace {

bool HasRightToLeft(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Direction d = c.direction();
        return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO || d == QChar::DirRLI;
    });
}

}  // namespace

// Where the caret goes for a point x along a line: between whole
// characters (never between the two units of a character or a letter and
// its accent), at the edge nearer x of the character drawn there.  The
// laid-out line's own hit test misplaces a point over a character drawn as
// several boxes (a thumb with its skin tone in a font without either),
// sending it past the characters after it, so the edges are measured where
// the caret is drawn.  Right-to-left text runs both ways; there the line's
// own hit test is the one that knows where each run lies.
qsizetype LineView::ColumnAt(std::size_t line, qreal x) const {
    const QString text = LineText(line);
    QTextLayout layout(text, font());
    const QTextLine laidOut = LayOutLine(layout);
    if (HasRightToLeft(text)) return laidOut.xToCursor(x);
    std::vector<qsizetype> edges{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) edges.push_back(at);
    if (edges.back() != text.size()) edges.push_back(text.size());
    // The first edge at or right of x, then the nearer of it and the one
    // before (on a tie the left one).
    const auto right = std::partition_point(edges.begin(), edges.end(),
                                            [&](qsizetype e) { return laidOut.cursorToX(int(e)) < x; });
    if (right == edges.begin()) return 0;
    if (right == edges.end()) return text.size();
    const qsizetype after = *right, before = *(right - 1);
    return x - laidOut.cursorToX(int(before)) <= laidOut.cursorToX(int(after)) - x ? before : after;
}

// Above the first line is the start of the text, below the last its end,
// as in a text area.
LineView::Position LineView::PositionAt(const QPoint& p) const {
    const long long row = std::llround(std::floor(double(p.y()) / LineHeight()));
    const long long line = static_cast<long long>(TopLine()) + row;
    if (line < 0) return {};
    if (line > static_cast<long long>(LastLine())) return {LastLine(), LineText(LastLine()).size()};
    return {std::size_t(line), ColumnAt(std::size_t(line), p.x() - LeftEdge())};
}

void LineView::MoveTo(Position p, bool keepAnchor) {
    cursor_ = p;
    if (!keepAnchor) anchor_ = p;
    EnsureVisible(p);
    viewport()->update();
    Changed(keepAnchor);
}

void LineView::Select(Position anchor, Position cursor) {
    anchor_ = anchor;
    cursor_ = cursor;
    wantedX_ = Advance(LineText(cursor.line), cursor.column);
    viewport()->update();
    Changed();
}

// Tells the listeners (and a screen reader) what moved, as a text area
// does: the caret when it moved; the selection when it came, went or
// changed, or always when asked to (a selection by Shift and the keys, a
// mouse release).  A screen reader's offsets are only counted when one
// listens.
void LineView::Changed(bool forceSelection) {
    const bool moved = cursor_ != reported_;
    const bool had = reported_ != reportedAnchor_, has = cursor_ != anchor_;
    const bool selection = forceSelection || had != has || (has && (moved || anchor_ != reportedAnchor_));
    reported_ = cursor_;
    reportedAnchor_ = anchor_;
    if (moved) {
        if (QAccessible::isActive()) {
            QAccessibleTextCursorEvent event(this, ClampToInt(OffsetOf(cursor_)));
            QAccessible::updateAccessibility(&event);
        }
        emit cursorPositionChanged();
    }
    if (selection) {
        if (QAccessible::isActive()) {
            QAccessibleTextSelectionEvent event(this, ClampToInt(OffsetOf(anchor_)), ClampToInt(OffsetOf(cursor_)));
            QAccessible::updateAccessibility(&event);
        }
        emit selectionChanged();
    }
}

// A selection becomes the primary selection where the desktop has one.
void LineView::OfferSelection() {
    if (cursor_ == anchor_ || !QGuiApplication::clipboard()->supportsSelection()) return;
    CopyLines(store_, SpanOf(std::min(anchor_, cursor_), std::max(anchor_, cursor_)), QClipboard::Selection);
}

qint64 LineView::OffsetOf(Position p) const {
    return qint64(offsets_.Start(store_, p.line)) + std::min(p.column, LineText(p.line).size());
}

LineView::Position LineView::PositionOf(qint64 offset) const {
    const auto [line, column] = offsets_.Find(store_, std::uint64_t(std::clamp<qint64>(offset, 0, Length())));
    return {line, qsizetype(column)};
}

qint64 LineView::Length() const { return qint64(offsets_.Length(store_)); }

// The caret steps over a whole character as a user sees it: a character of
// two UTF-16 units, a letter with its accents.
qsizetype LineView::NextCharacter(const QString& line, qsizetype column, bool forward) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    finder.setPosition(column);
    const qsizetype next = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    return next < 0 ? (forward ? line.size() : 0) : next;
}

LineView::Position LineView::WordLeft(Position p) const {
    if (p.column == 0) return p.line > 0 ? Position{p.line - 1, LineText(p.line - 1).size()} : p;
    return {p.line, WordStartBefore(LineText(p.line), p.column)};
}

LineView::Position LineView::WordRight(Position p) const {
    const QString line = LineText(p.line);
    if (p.column >= line.size()) return p.line < LastLine() ? Position{p.line + 1, 0} : p;
    return {p.line, WordStartAfter(line, p.column)};
}

std::pair<LineView::Position, LineView::Position> LineView::WordAt(Position p) const {
    const QString line = LineText(p.line);
    const qsizetype start = StartOfWord(line, p.column);
    return {{p.line, start}, {p.line, EndOfWord(line, start)}};
}

// The end of a line as a triple click takes it: with its line end, but the
// last line has none.
LineView::Position LineView::LineEndOrNext(Position p) const {
    return p.line < LastLine() ? Position{p.line + 1, 0} : Position{p.line, LineText(p.line).size()};
}

void LineView::EnsureVisible(Position p) {
    QScrollBar* v = verticalScrollBar();
    const int rows = RowsInSight();
    if (p.line < TopLine()) v->setValue(int(p.line));
    else if (p.line >= TopLine() + std::size_t(rows)) v->setValue(int(p.line) - rows + 1);
    QScrollBar* h = horizontalScrollBar();
    const QString line = LineText(p.line);
    const auto [whole, caret] = Advances(line, line.size(), p.column);
    WidenToFit(whole);
    const int x = int(std::ceil(caret));
    const int width = viewport()->width();
    if (x < h->value()) h->setValue(x);
    else if (x + 2 * kMargin > h->value() + width) h->setValue(x + 2 * kMargin - width);
}

void LineView::UpdateScrollBars() {
    const int rows = RowsInSight();
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, int(store_.Count()) - rows));
    v->setPageStep(rows);
    v->setSingleStep(1);
    const QFontMetricsF fm(font());
    QScrollBar* h = horizontalScrollBar();
    h->setPageStep(viewport()->width());
    h->setSingleStep(std::max(1, int(fm.averageCharWidth())));
    if (store_.Longest() != measuredLongest_ && store_.Count()) {
        measuredLongest_ = store_.Longest();
        widest_ = std::max(widest_, fm.horizontalAdvance(LineText(measuredLongest_)));
    }
    SetWidthRange();
    MeasureInSight();
}

// The bar is as wide as the widest line measured, in pixels.  Measuring
// every line of a large file would take longer than reading it, so the
// lines measured are the one with the most characters (the widest in a
// fixed-pitch font) and those that come into sight, as a text area lays
// out only what it shows: the bar grows when a wider line is scrolled to,
// and the caret's line is measured before the view follows the caret.
void LineView::MeasureInSight() {
    const std::size_t end = std::min(store_.Count(), TopLine() + std::size_t(RowsInSight()) + 1);
    const QFontMetricsF fm(font());
    qreal widest = 0;
    for (std::size_t i = TopLine(); i < end; ++i) widest = std::max(widest, fm.horizontalAdvance(LineText(i)));
    WidenToFit(widest);
}

// The bar widens to take in a line this wide; it never narrows.
void LineView::WidenToFit(qreal width) {
    if (width <= widest_) return;
    widest_ = width;
    SetWidthRange();
}

void LineView::SetWidthRange() {
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(widest_)) + 2 * kMargin - viewport()->width()));
}

void LineView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setFont(font());
    const QFontMetricsF fm(font());
    const int lineHeight = LineHeight();
    const int rows = viewport()->height() / lineHeight + 1;
    const qreal left = LeftEdge();
    const Position a = std::min(anchor_, cursor_), b = std::max(anchor_, cursor_);
    const QColor text = palette().color(QPalette::Text), marked = palette().color(QPalette::HighlightedText);
    for (int r = 0; r < rows; ++r) {
        const std::size_t i = TopLine() + std::size_t(r);
        if (i >= store_.Count()) break;
        const QString line = LineText(i);
        const qreal y = r * lineHeight;
        const QPointF baseline(left, y + fm.ascent());
        p.setPen(text);
        if (a != b && i >= a.line && i <= b.line) {
            // A selection that goes on past the line end shows a blank there.
            const auto [from, to] = Advances(line, i == a.line ? a.column : 0, i == b.line ? b.column : line.size());
            const qreal x0 = left + from;
            const qreal x1 = left + to + (i < b.line ? fm.horizontalAdvance(QLatin1Char(' ')) : 0);
            const QRectF selected(x0, y, x1 - x0, lineHeight);
            p.fillRect(selected, palette().brush(QPalette::Highlight));
            p.drawText(baseline, line);
            p.save();
            p.setClipRect(selected);
            p.setPen(marked);
            p.drawText(baseline, line);
            p.restore();
        } else {
            p.drawText(baseline, line);
        }
        if (hasFocus() && i == cursor_.line) {
            const qreal x = left + Advance(line, cursor_.column);
            p.drawLine(QPointF(x, y), QPointF(x, y + lineHeight - 1));
        }
    }
}

void LineView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    UpdateScrollBars();
}

void LineView::keyPressEvent(QKeyEvent* e) {
    if (e == QKeySequence::SelectAll) {
        selectAll();
        OfferSelection();
        return;
    }
    if (e == QKeySequence::Copy) {
        copy();
        return;
    }
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool control = e->modifiers() & Qt::ControlModifier;
    Position p = cursor_;
    bool vertical = false;
    switch (e->key()) {
    case Qt::Key_Left:
        if (control) p = WordLeft(p);
        else if (p.column > 0) p.column = NextCharacter(LineText(p.line), p.column, false);
        else if (p.line > 0) p = {p.line - 1, LineText(p.line - 1).size()};
        break;
    case Qt::Key_Right:
        if (control) p = WordRight(p);
        else if (p.column < LineText(p.line).size()) p.column = NextCharacter(LineText(p.line), p.column, true);
        else if (p.line < LastLine()) p = {p.line + 1, 0};
        break;
    case Qt::Key_Up:
        p.line -= p.line > 0;
        vertical = true;
        break;
    case Qt::Key_Down:
        p.line += p.line < LastLine();
        vertical = true;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        p.line = PageTo(e->key() == Qt::Key_PageDown);
        vertical = true;
        break;
    case Qt::Key_Home:
        p = control ? Position{} : Position{p.line, 0};
        break;
    case Qt::Key_End:
        p = control ? Position{LastLine(), LineText(LastLine()).size()} : Position{p.line, LineText(p.line).size()};
        break;
    default:
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    if (vertical) p.column = ColumnAt(p.line, wantedX_);
    else wantedX_ = Advance(LineText(p.line), p.column);
    MoveTo(p, shift);
    if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) pagedTo_ = cursor_;
    OfferSelection();
}

// A page up or down as the text area takes it, in its geometry: its lines
// are as tall as a laid-out line with the font's leading (taller than the
// rows here in some fonts), the first one stands below the document's
// margin and the last one has the margin below it.  A page down makes the
// first line not wholly in sight the top one, a page up shows the page
// before; the caret keeps the height on the screen it had before the first
// of pages taken in a row, and goes to the last line when the rest of the
// text is in sight, to the first when the page before is the first.  The
// view scrolls as far; the line the caret goes to is returned.
std::size_t LineView::PageTo(bool down) {
    EnsureVisible(cursor_);
    const qreal lineHeight = TextAreaLineHeight(), height = viewport()->height();
    const std::size_t top = TopLine(), last = LastLine();
    const auto y = [&](std::size_t line, std::size_t first) {
        return (qreal(line) - qreal(first)) * lineHeight + (first == 0 ? kMargin : 0);
    };
    if (pagedTo_ != cursor_) pageY_ = y(cursor_.line, top);
    std::size_t line = cursor_.line;
    if (down) {
        const qreal bottom = height - (top == 0 ? kMargin : 0);
        qreal below = 0;
        std::size_t next = top;
        while (next < last && below + lineHeight <= bottom) below += lineHeight, ++next;
        if (next == last && below + lineHeight + kMargin <= bottom) return last;
        // The text area's bar ends where the last lines fill its height
        // between the margins.
        std::size_t whole = 1;
        while (whole <= last && (qreal(whole) + 1) * lineHeight + 2 * kMargin < height) ++whole;
        const std::size_t newTop = std::min(next, last + 1 - whole);
        verticalScrollBar()->setValue(int(newTop));
        do ++line;
        while (line < last && y(line, newTop) < pageY_);
        return std::min(line, last);
    }
    if (qreal(top) * lineHeight <= height) {
        verticalScrollBar()->setValue(0);
        return 0;
    }
    const std::size_t newTop = top - std::max<std::size_t>(1, std::size_t(height / lineHeight));
    verticalScrollBar()->setValue(int(newTop));
    if (line == 0) return 0;
    do --line;
    while (line > 0 && y(line, newTop) > pageY_);
    return line;
}

// The height of a line in the text area.
qreal LineView::TextAreaLineHeight() const {
    QTextLayout layout(QString(), font());
    return LayOutLine(layout).height();
}

void LineView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(e);
    const QPoint at = e->position().toPoint();
    dragging_ = true;
    lastDrag_ = at;
    // A third click soon after a double click, where it was, takes the line.
    if (tripleClick_.isActive() && (at - doubleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        tripleClick_.stop();
        const Position p = PositionAt(at);
        pressedFrom_ = {p.line, 0};
        pressedTo_ = LineEndOrNext(p);
        unit_ = Unit::Line;
        Select(pressedFrom_, pressedTo_);
        EnsureVisible(cursor_);
        return;
    }
    unit_ = Unit::Character;
    const Position p = PositionAt(at);
    wantedX_ = Advance(LineText(p.line), p.column);
    MoveTo(p, e->modifiers() & Qt::ShiftModifier);
}

void LineView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QAbstractScrollArea::mouseDoubleClickEvent(e);
    const QPoint at = e->position().toPoint();
    const Position p = PositionAt(at);
    dragging_ = true;
    lastDrag_ = doubleClickAt_ = at;
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    std::tie(pressedFrom_, pressedTo_) = LineText(p.line).isEmpty() ? std::pair{p, p} : WordAt(p);
    unit_ = Unit::Word;
    Select(pressedFrom_, pressedTo_);
    EnsureVisible(cursor_);
    OfferSelection();
}

void LineView::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return QAbstractScrollArea::mouseMoveEvent(e);
    lastDrag_ = e->position().toPoint();
    // Held past an edge, the view scrolls on by itself (timerEvent).
    if (viewport()->rect().contains(lastDrag_)) autoScroll_.stop();
    else if (!autoScroll_.isActive()) autoScroll_.start(100, this);
    DragTo(lastDrag_);
}

// A drag selects from where it began, by characters, or after a double
// click by words and after a triple click by lines, keeping the word or
// line first taken.  The view does not follow the caret meanwhile: held
// outside, it scrolls a step a tick (timerEvent), and it shows the caret
// when let go.
void LineView::DragTo(const QPoint& at) {
    const Position p = PositionAt(at);
    if (unit_ == Unit::Character) {
        wantedX_ = Advance(LineText(p.line), p.column);
        cursor_ = p;
        viewport()->update();
        Changed(true);
        return;
    }
    const Position first = pressedFrom_, last = pressedTo_;
    if (p >= first && p <= last) {
        Select(first, last);
        return;
    }
    if (unit_ == Unit::Line) {
        if (p < first) Select(last, {p.line, 0});
        else Select(first, LineEndOrNext(p));
    } else {
        // The nearer end of the word under the pointer.
        const auto [start, end] = WordAt(p);
        const QString line = LineText(p.line);
        const qreal x = at.x() - LeftEdge();
        const auto [startX, endX] = Advances(line, start.column, end.column);
        const Position edge = x - startX < endX - x ? start : end;
        Select(p < first ? last : first, edge);
    }
}

void LineView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !dragging_) return QAbstractScrollArea::mouseReleaseEvent(e);
    dragging_ = false;
    if (autoScroll_.isActive()) {
        autoScroll_.stop();
        EnsureVisible(cursor_);
    }
    OfferSelection();
    Changed(true);
}

// While a drag is held outside the view it scrolls a line (or a step
// sideways) a tick, the ticks the sooner the farther out, as a text area
// does: 4.9 s over the square of the pixels out (at least 7), ten lines a
// second just past the edge, a line a millisecond from 50 pixels out.
void LineView::timerEvent(QTimerEvent* e) {
    if (e->timerId() == tripleClick_.timerId()) {
        tripleClick_.stop();
        return;
    }
    if (e->timerId() != autoScroll_.timerId()) return QAbstractScrollArea::timerEvent(e);
    const QRect visible = viewport()->rect();
    const QPoint at = lastDrag_;
    DragTo(at);
    const int deltaY = std::max(at.y() - visible.top(), visible.bottom() - at.y()) - visible.height();
    const int deltaX = std::max(at.x() - visible.left(), visible.right() - at.x()) - visible.width();
    const int delta = std::max(7, std::max(deltaX, deltaY));
    if (std::max(deltaX, deltaY) < 0) return;
    autoScroll_.start(4900 / (delta * delta), this);
    if (deltaY > 0)
        verticalScrollBar()->triggerAction(at.y() < visible.center().y() ? QAbstractSlider::SliderSingleStepSub
                                                                         : QAbstractSlider::SliderSingleStepAdd);
    if (deltaX > 0)
        horizontalScrollBar()->triggerAction(at.x() < visible.center().x() ? QAbstractSlider::SliderSingleStepSub
                                                                           : QAbstractSlider::SliderSingleStepAdd);
}

void LineView::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        widest_ = 0;
        measuredLongest_ = std::size_t(-1);
        UpdateScrollBars();
        viewport()->update();
    }
}

// The menu a read-only text document gives, in the same words.
void LineView::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    QAction* copyAction = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] { copy(); });
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(cursor_ != anchor_);
    menu.addSeparator();
    QAction* all = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this, [this] { selectAll(); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!store_.Empty());
    menu.exec(e->globalPos());
}

void LineView::scrollContentsBy(int, int dy) {
    if (dy != 0) MeasureInSight();
    viewport()->update();
}

}  // namespace trabol
