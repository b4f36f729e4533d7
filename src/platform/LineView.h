// A read-only text view for very long texts: the lines are held once, in a
// LineStore, and only the lines in sight are laid out and drawn.  A text
// document would need some sixteen times the text (half a gigabyte for a
// 30 MB report) and seconds to take it in.  No line wrap; both scroll bars
// always shown; selection with the mouse and with Shift and the movement
// keys; Ctrl+A and Ctrl+C.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QStringList>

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

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QString LineText(std::size_t i) const;
    std::size_t LastLine() const;
    int LineHeight() const;
    int RowsInSight() const;
    int LeftEdge() const;
    qreal Advance(const QString& text, qsizetype columns) const;
    qsizetype ColumnAt(std::size_t line, qreal x) const;
    Position PositionAt(const QPoint& p) const;
    void MoveTo(Position p, bool keepAnchor);
    void EnsureVisible(Position p);
    void UpdateScrollBars();

    LineStore store_;
    Position cursor_, anchor_;
    qreal wantedX_ = 0;  // where Up and Down look for their column
    bool dragging_ = false;
};

}  // namespace trabol
