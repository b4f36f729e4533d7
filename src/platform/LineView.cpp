#include "platform/LineView.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace trabol {
namespace {

constexpr int kMargin = 4;  // as a text document's margin

}  // namespace

LineView::LineView(QWidget* parent) : QAbstractScrollArea(parent) {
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
    cursor_ = anchor_ = {};
    wantedX_ = 0;
    dragging_ = false;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    LinesAdded();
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

QString LineView::SelectedText() const {
    const Position a = std::min(anchor_, cursor_), b = std::max(anchor_, cursor_);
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

void LineView::selectAll() {
    anchor_ = {};
    cursor_ = {LastLine(), LineText(LastLine()).size()};
    viewport()->update();
}

void LineView::copy() const {
    const QString text = SelectedText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

std::size_t LineView::TopLine() const { return std::size_t(verticalScrollBar()->value()); }

void LineView::SetBusy(bool busy) {
    viewport()->setCursor(busy ? Qt::BusyCursor : Qt::IBeamCursor);
}

QString LineView::LineText(std::size_t i) const {
    const std::string_view line = store_.Line(i);
    return QString::fromUtf8(line.data(), qsizetype(line.size()));
}

std::size_t LineView::LastLine() const { return store_.Count() ? store_.Count() - 1 : 0; }

int LineView::LineHeight() const { return std::max(1, QFontMetrics(font()).lineSpacing()); }

int LineView::RowsInSight() const { return std::max(1, viewport()->height() / LineHeight()); }

int LineView::LeftEdge() const { return kMargin - horizontalScrollBar()->value(); }

qreal LineView::Advance(const QString& text, qsizetype columns) const {
    return QFontMetricsF(font()).horizontalAdvance(text.left(columns));
}

qsizetype LineView::ColumnAt(std::size_t line, qreal x) const {
    const QString text = LineText(line);
    // The last column whose left edge is at or before x, then the nearer of
    // it and the next one.
    qsizetype lo = 0, hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (Advance(text, mid) <= x) lo = mid;
        else hi = mid - 1;
    }
    if (lo < text.size() && x - Advance(text, lo) > Advance(text, lo + 1) - x) ++lo;
    return lo;
}

LineView::Position LineView::PositionAt(const QPoint& p) const {
    const long long row = std::llround(std::floor(double(p.y()) / LineHeight()));
    const long long line = std::clamp<long long>(static_cast<long long>(TopLine()) + row, 0, (long long)LastLine());
    return {std::size_t(line), ColumnAt(std::size_t(line), p.x() - LeftEdge())};
}

void LineView::MoveTo(Position p, bool keepAnchor) {
    cursor_ = p;
    if (!keepAnchor) anchor_ = p;
    EnsureVisible(p);
    viewport()->update();
}

void LineView::EnsureVisible(Position p) {
    QScrollBar* v = verticalScrollBar();
    const int rows = RowsInSight();
    if (p.line < TopLine()) v->setValue(int(p.line));
    else if (p.line >= TopLine() + std::size_t(rows)) v->setValue(int(p.line) - rows + 1);
    QScrollBar* h = horizontalScrollBar();
    const int x = int(std::ceil(Advance(LineText(p.line), p.column)));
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
    const int width = int(std::ceil(fm.horizontalAdvance(LineText(store_.Longest())))) + 2 * kMargin;
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, width - viewport()->width()));
    h->setPageStep(viewport()->width());
    h->setSingleStep(std::max(1, int(fm.averageCharWidth())));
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
            const qreal x0 = left + Advance(line, i == a.line ? a.column : 0);
            const qreal x1 = left + Advance(line, i == b.line ? b.column : line.size()) +
                             (i < b.line ? fm.horizontalAdvance(QLatin1Char(' ')) : 0);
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
        return;
    }
    if (e == QKeySequence::Copy) {
        copy();
        return;
    }
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool control = e->modifiers() & Qt::ControlModifier;
    const std::size_t rows = std::size_t(RowsInSight());
    Position p = cursor_;
    bool vertical = false;
    switch (e->key()) {
    case Qt::Key_Left:
        if (p.column > 0) --p.column;
        else if (p.line > 0) p = {p.line - 1, LineText(p.line - 1).size()};
        break;
    case Qt::Key_Right:
        if (p.column < LineText(p.line).size()) ++p.column;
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
        p.line = p.line > rows ? p.line - rows : 0;
        verticalScrollBar()->setValue(verticalScrollBar()->value() - int(rows));
        vertical = true;
        break;
    case Qt::Key_PageDown:
        p.line = std::min(LastLine(), p.line + rows);
        verticalScrollBar()->setValue(verticalScrollBar()->value() + int(rows));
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
}

void LineView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(e);
    const Position p = PositionAt(e->position().toPoint());
    wantedX_ = Advance(LineText(p.line), p.column);
    MoveTo(p, e->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
}

void LineView::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return QAbstractScrollArea::mouseMoveEvent(e);
    const Position p = PositionAt(e->position().toPoint());
    wantedX_ = Advance(LineText(p.line), p.column);
    MoveTo(p, true);
}

void LineView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) dragging_ = false;
    QAbstractScrollArea::mouseReleaseEvent(e);
}

void LineView::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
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

void LineView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace trabol
