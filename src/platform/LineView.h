// A read-only text view for very long texts: the lines are held once, in a
// LineStore, and only the lines in sight are laid out and drawn.  A text
// document would need some sixteen times the text (half a gigabyte for a
// 30 MB report) and seconds to take it in.  No line wrap; both scroll bars
// always shown; selection with the mouse (a double click a word, a triple
// click a line, a drag held past an edge scrolls on) and with Shift and the
// movement keys (Ctrl by words); Ctrl+A and Ctrl+C; a selection by the
// mouse, by Ctrl+A or by Shift and the keys is offered as the desktop's
// primary selection.  A screen reader reads it as a read-only text area.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "core/LineOffsets.h"
#include "core/LineStore.h"

namespace trabol {

class LineView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LineView(QWidget* parent = nullptr);

    // Lines are added to Store() and then shown with LinesAdded().
    LineStore& Store() { return store_; }
    const LineStore& Store() const { return store_; }
    void LinesAdded();
    void Clear();

    // The text as lines (no text: none), or joined by '\n'.
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    QString toPlainText() const;
    void setPlainText(const QString& text);

    struct Position {
        std::size_t line = 0;
        qsizetype column = 0;  // in the line's UTF-16 text
        auto operator<=>(const Position&) const = default;
    };
    Position Cursor() const { return cursor_; }
    QString SelectedText() const;
    void selectAll();
    void copy() const;
    // The first line in sight.
    std::size_t TopLine() const;
    // Shows the view as busy (the rest of a text still coming) or not.
    void SetBusy(bool busy);

signals:
    // As a text area's: the caret moved; the selection changed.
    void cursorPositionChanged();
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void changeEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class LineViewAccessible;
    enum class Unit { Character, Word, Line };  // what a drag selects by
    QString LineText(std::size_t i) const;
    std::size_t LastLine() const;
    int LineHeight() const;
    int RowsInSight() const;
    int LeftEdge() const;
    qreal Advance(const QString& text, qsizetype columns) const;
    // The same for two columns of one line, laid out once.
    std::pair<qreal, qreal> Advances(const QString& text, qsizetype first, qsizetype second) const;
    qsizetype ColumnAt(std::size_t line, qreal x) const;
    Position PositionAt(const QPoint& p) const;
    void MoveTo(Position p, bool keepAnchor);
    void Select(Position anchor, Position cursor);
    void EnsureVisible(Position p);
    std::size_t PageTo(bool down);
    qreal TextAreaLineHeight() const;
    void UpdateScrollBars();
    void MeasureInSight();
    void WidenToFit(qreal width);
    void SetWidthRange();
    Position WordLeft(Position p) const;
    Position WordRight(Position p) const;
    std::pair<Position, Position> WordAt(Position p) const;
    Position LineEndOrNext(Position p) const;
    void DragTo(const QPoint& at);
    void Changed(bool forceSelection = false);
    void OfferSelection();
    // The text joined by line ends as a screen reader counts it.
    qint64 OffsetOf(Position p) const;
    Position PositionOf(qint64 offset) const;
    qint64 Length() const;
    QString Text(Position a, Position b) const;
    LineStore::Span SpanOf(Position a, Position b) const;
    static qsizetype NextCharacter(const QString& line, qsizetype column, bool forward);

    LineStore store_;
    mutable LineOffsets offsets_;
    Position cursor_, anchor_;
    Position reported_, reportedAnchor_;  // as last told to listeners
    qreal wantedX_ = 0;  // where Up and Down look for their column
    qreal pageY_ = 0;    // where on the screen PageUp and PageDown keep the caret
    std::optional<Position> pagedTo_;  // where they left it
    bool dragging_ = false;
    Unit unit_ = Unit::Character;
    Position pressedFrom_, pressedTo_;  // the word or line a double or triple click took
    QPoint lastDrag_, doubleClickAt_;
    QBasicTimer autoScroll_, tripleClick_;
    qreal widest_ = 0;  // the widest line measured so far, in pixels
    std::size_t measuredLongest_ = std::size_t(-1);
};

}  // namespace trabol
