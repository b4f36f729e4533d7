// The text window's view against the text area it stands in for: a
// read-only QPlainTextEdit with the same text and font, side by side.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <cmath>
#include <functional>
#include <string>

#include "core/LineOffsets.h"
#include "platform/LineView.h"
#include "platform/text_area_like_view.h"

using namespace trabol;

namespace {

// The text area warns of the offset before the first, which it is asked
// for (as the view is) by the part before a first word; that is no news.
QtMessageHandler shown = nullptr;
void QuietTextCursor(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("QTextCursor::setPosition")) && shown) shown(type, context, message);
}

const QString kText = QString::fromUtf8(
    "Hello, world! foo-bar\n\nsecond line  x.y it's\t\xC3\xA4\xE2\x82\xAC x\xF0\x9F\x8E\xA0y (3.5)  \nend. Two?  Yes.");

class ViewBesideTextArea : public ::testing::Test {
protected:
    void SetUp() override { Show(kText, QFont(QStringLiteral("DejaVu Sans"), 10)); }
    void Show(const QString& text, const QFont& font, QSize size = QSize(300, 140)) {
        for (QWidget* w : {static_cast<QWidget*>(&view), static_cast<QWidget*>(&edit)}) {
            w->setFont(font);
            w->resize(size);
            w->show();
        }
        test::BehaveAsTheView(edit);
        edit.setPlainText(text);
        view.setPlainText(text);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        ASSERT_EQ(view.viewport()->size(), edit.viewport()->size());
    }
    QString EditSelection() const {
        return edit.textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    // Where the caret is in the text joined by line ends.
    qint64 ViewCaret() const {
        qint64 at = 0;
        const QStringList lines = view.Lines();
        for (std::size_t i = 0; i < view.Cursor().line; ++i) at += lines[qsizetype(i)].size() + 1;
        return at + view.Cursor().column;
    }
    // Where a line's column is on each, in the viewport; `into` moves that
    // far into the character after it (a share of its width).
    QPoint ViewAt(int line, int column, qreal into = 0) const {
        const QString text = view.Lines()[line];
        const QFontMetricsF fm(view.font());
        const qreal x = 4 - view.horizontalScrollBar()->value() + fm.horizontalAdvance(text.left(column)) +
                        into * fm.horizontalAdvance(text.mid(column, 1));
        const int h = QFontMetrics(view.font()).lineSpacing();
        return QPoint(int(std::lround(x)), (line - int(view.TopLine())) * h + h / 2);
    }
    QPoint EditAt(int line, int column, qreal into = 0) const {
        QTextCursor c(edit.document()->findBlockByNumber(line));
        c.setPosition(c.position() + column);
        const QRect r = edit.cursorRect(c);
        const QString text = c.block().text();
        return QPoint(int(std::lround(r.left() + into * QFontMetricsF(edit.font()).horizontalAdvance(text.mid(column, 1)))),
                      r.center().y());
    }
    // Where the text area draws its caret before a column of a line, from
    // the left edge of its text (the line stands at the document's margin).
    qreal TextAreaX(int line, qsizetype column) const {
        return edit.document()->findBlockByNumber(line).layout()->lineAt(0).cursorToX(int(column));
    }
    // The edge between whole characters that the text area draws nearest a
    // point x of its viewport along a line (on a tie the left one).  The
    // text area's own hit test misplaces points over a character drawn as
    // several boxes, so the caret is expected where the drawing puts the
    // edges, not where that hit test sends it.
    qsizetype TextAreaEdgeNear(int line, qreal x) const {
        const QString text = edit.document()->findBlockByNumber(line).text();
        const qreal along = x + edit.horizontalScrollBar()->value();
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        qsizetype best = 0;
        for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
            if (std::abs(TextAreaX(line, at) - along) < std::abs(TextAreaX(line, best) - along)) best = at;
        return best;
    }
    // The text area's caret at a line and column, in the text joined by line ends.
    qint64 TextAreaOffset(int line, qsizetype column) const {
        return edit.document()->findBlockByNumber(line).position() + column;
    }
    LineView view;
    QPlainTextEdit edit;
};

// One gesture played on either: on its viewport, at a line and column of the
// text (with a share of the character after it).
struct Gesture {
    const char* name;
    enum Kind { Key, Click, ShiftClick, DoubleClick, TripleClick, Drag, DoubleClickDrag, TripleClickDrag } kind;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int line = 0, column = 0;
    qreal into = 0;
    int toLine = 0, toColumn = 0;  // where a drag goes
};

// What a screen reader reads of each: the role and state, the text as a
// whole and by ranges, the parts at, before and after every offset by each
// kind of boundary, and the caret and the selection as they move (by the
// keys and by the screen reader itself).
TEST_F(ViewBesideTextArea, AScreenReaderReadsTheViewAsTheTextArea) {
    QAccessibleInterface* v = QAccessible::queryAccessibleInterface(&view);
    QAccessibleInterface* e = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_TRUE(v && e);
    EXPECT_EQ(v->role(), e->role());
    EXPECT_EQ(v->role(), QAccessible::EditableText);
    EXPECT_TRUE(v->state().readOnly);
    EXPECT_EQ(v->state().multiLine, e->state().multiLine);
    EXPECT_EQ(v->state().selectableText, e->state().selectableText);
    EXPECT_EQ(v->state().focusable, e->state().focusable);
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        EXPECT_EQ(v->text(t), e->text(t)) << t;
    QAccessibleTextInterface* vt = v->textInterface();
    QAccessibleTextInterface* et = e->textInterface();
    ASSERT_TRUE(vt && et);
    const int n = et->characterCount();
    ASSERT_EQ(vt->characterCount(), n);
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) ASSERT_EQ(vt->text(a, b), et->text(a, b)) << a << " " << b;
    using Part = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    const std::pair<Part, const char*> parts[] = {{&QAccessibleTextInterface::textAtOffset, "at"},
                                                  {&QAccessibleTextInterface::textBeforeOffset, "before"},
                                                  {&QAccessibleTextInterface::textAfterOffset, "after"}};
    shown = qInstallMessageHandler(QuietTextCursor);
    for (QAccessible::TextBoundaryType type :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary})
        for (const auto& [part, name] : parts)
            for (int offset = 0; offset <= n; ++offset) {
                int vs = -2, ve = -2, es = -2, ee = -2;
                const QString got = (vt->*part)(offset, type, &vs, &ve);
                const QString want = (et->*part)(offset, type, &es, &ee);
                EXPECT_EQ(std::tuple(got, vs, ve), std::tuple(want, es, ee)) << name << " " << type << " " << offset;
            }
    qInstallMessageHandler(shown);

    const auto same = [&](const char* step) {
        EXPECT_EQ(vt->cursorPosition(), et->cursorPosition()) << step;
        EXPECT_EQ(vt->selectionCount(), et->selectionCount()) << step;
        int vs = -2, ve = -2, es = -2, ee = -2;
        vt->selection(0, &vs, &ve);
        et->selection(0, &es, &ee);
        EXPECT_EQ(std::pair(vs, ve), std::pair(es, ee)) << step;
        EXPECT_EQ(view.SelectedText(), EditSelection()) << step;
    };
    same("start");
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_Up, Qt::ShiftModifier}, {Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home, Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : keys) {
        QTest::keyClick(&view, key, modifiers);
        QTest::keyClick(&edit, key, modifiers);
        same("key");
    }
    vt->setSelection(0, 30, 5);
    et->setSelection(0, 30, 5);
    same("setSelection");
    vt->removeSelection(0);
    et->removeSelection(0);
    same("removeSelection");
    vt->setCursorPosition(27);
    et->setCursorPosition(27);
    same("setCursorPosition");
    vt->addSelection(n - 4, n);
    et->addSelection(n - 4, n);
    same("addSelection");
}

// The usual gestures give the same caret and the same selection on the
// view as on the text area: Ctrl with the arrows by words (with Shift
// selecting), a double click a word (and a drag after it by words), a
// triple click a line (and a drag after it by lines), a click, a
// Shift+click and a drag.
TEST_F(ViewBesideTextArea, GesturesMoveAndSelectAsInTheTextArea) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    std::vector<Gesture> gestures = {{"start", Gesture::Key, Qt::Key_Home, ctrl}};
    for (int i = 0; i < 24; ++i) gestures.push_back({"word right", Gesture::Key, Qt::Key_Right, ctrl});
    for (int i = 0; i < 24; ++i) gestures.push_back({"word left", Gesture::Key, Qt::Key_Left, ctrl});
    for (int i = 0; i < 9; ++i) gestures.push_back({"select word right", Gesture::Key, Qt::Key_Right, shiftCtrl});
    for (int i = 0; i < 3; ++i) gestures.push_back({"select word left", Gesture::Key, Qt::Key_Left, shiftCtrl});
    // Through a character of two UTF-16 units, one character at a time.
    gestures.push_back({"to the third line", Gesture::Click, {}, {}, 2, 0, 0});
    for (int i = 0; i < 40; ++i) gestures.push_back({"right", Gesture::Key, Qt::Key_Right, Qt::NoModifier});
    for (int i = 0; i < 40; ++i) gestures.push_back({"select left", Gesture::Key, Qt::Key_Left, Qt::ShiftModifier});
    const Gesture more[] = {
        {"click", Gesture::Click, {}, {}, 0, 3, 0.2},
        {"shift click", Gesture::ShiftClick, {}, {}, 2, 5, 0.2},
        {"double click a word", Gesture::DoubleClick, {}, {}, 0, 9, 0.3},
        {"double click a dash", Gesture::DoubleClick, {}, {}, 0, 17, 0.3},
        {"double click a blank", Gesture::DoubleClick, {}, {}, 2, 12, 0.3},
        {"double click in x.y", Gesture::DoubleClick, {}, {}, 2, 15, 0.3},
        {"double click after a tab", Gesture::DoubleClick, {}, {}, 2, 23, 0.3},
        {"double click a wide character", Gesture::DoubleClick, {}, {}, 2, 25, 0.3},
        {"double click an empty line", Gesture::DoubleClick, {}, {}, 1, 0, 0},
        {"double click the last word", Gesture::DoubleClick, {}, {}, 3, 13, 0.3},
        {"triple click a line", Gesture::TripleClick, {}, {}, 0, 4, 0.3},
        {"triple click the last line", Gesture::TripleClick, {}, {}, 3, 2, 0.3},
        {"drag", Gesture::Drag, {}, {}, 0, 2, 0.2, 2, 8},
        {"drag back", Gesture::Drag, {}, {}, 3, 8, 0.2, 0, 15},
        {"double click and drag on by words", Gesture::DoubleClickDrag, {}, {}, 0, 9, 0.3, 2, 9},
        {"double click and drag back by words", Gesture::DoubleClickDrag, {}, {}, 2, 18, 0.3, 0, 16},
        {"click away", Gesture::Click, {}, {}, 3, 0, 0.2},
        {"double click and drag within the word", Gesture::DoubleClickDrag, {}, {}, 0, 15, 0.3, 0, 16},
        {"triple click and drag on by lines", Gesture::TripleClickDrag, {}, {}, 0, 4, 0.3, 2, 3},
        {"triple click and drag back by lines", Gesture::TripleClickDrag, {}, {}, 3, 4, 0.3, 2, 3},
    };
    gestures.insert(gestures.end(), std::begin(more), std::end(more));
    // What a screen reader is told goes with these signals.
    QSignalSpy viewMoved(&view, &LineView::cursorPositionChanged), editMoved(&edit, &QPlainTextEdit::cursorPositionChanged);
    QSignalSpy viewSelected(&view, &LineView::selectionChanged), editSelected(&edit, &QPlainTextEdit::selectionChanged);
    for (const Gesture& g : gestures) {
        for (QSignalSpy* spy : {&viewMoved, &editMoved, &viewSelected, &editSelected}) spy->clear();
        for (QAbstractScrollArea* w : {static_cast<QAbstractScrollArea*>(&view), static_cast<QAbstractScrollArea*>(&edit)}) {
            QWidget* port = w->viewport();
            const auto at = [&](int line, int column, qreal into) {
                return w == &view ? ViewAt(line, column, into) : EditAt(line, column, into);
            };
            const QPoint p = at(g.line, g.column, g.into), to = at(g.toLine, g.toColumn, 0);
            const auto doubleClick = [&] {
                QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, p);
                QTest::mouseDClick(port, Qt::LeftButton, Qt::NoModifier, p);  // held
            };
            switch (g.kind) {
            case Gesture::Key:
                QTest::keyClick(w, g.key, g.modifiers);
                break;
            case Gesture::Click:
                QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, p);
                break;
            case Gesture::ShiftClick:
                QTest::mouseClick(port, Qt::LeftButton, Qt::ShiftModifier, p);
                break;
            case Gesture::DoubleClick:
                doubleClick();
                QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, p);
                break;
            case Gesture::TripleClick:
                doubleClick();
                QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, p);
                QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, p);
                break;
            case Gesture::Drag:
                QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, p);
                QTest::mouseMove(port, to);
                QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, to);
                break;
            case Gesture::DoubleClickDrag:
                doubleClick();
                QTest::mouseMove(port, to);
                QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, to);
                break;
            case Gesture::TripleClickDrag:
                doubleClick();
                QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, p);
                QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, p);
                QTest::mouseMove(port, to);
                QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, to);
                break;
            }
        }
        EXPECT_EQ(ViewCaret(), edit.textCursor().position()) << g.name;
        EXPECT_EQ(view.SelectedText(), EditSelection()) << g.name;
        EXPECT_EQ(viewMoved.isEmpty(), editMoved.isEmpty()) << g.name;
        EXPECT_EQ(viewSelected.isEmpty(), editSelected.isEmpty()) << g.name;
    }
}

// A line of wide letters in a proportional font that is not the line of
// the most characters: the bar reaches its end, by the bar and by End.
TEST_F(ViewBesideTextArea, TheBarReachesTheEndOfTheWidestLine) {
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QString wide(40, QLatin1Char('W'));
    Show(QString(60, QLatin1Char('i')) + QLatin1Char('\n') + wide, font);
    const qreal width = QFontMetricsF(font).horizontalAdvance(wide);
    ASSERT_GT(width, view.viewport()->width());
    QScrollBar* bar = view.horizontalScrollBar();
    // At the bar's end the line's end is in sight.
    bar->setValue(bar->maximum());
    EXPECT_LE(4 + width - bar->value(), view.viewport()->width());
    EXPECT_GE(bar->maximum(), edit.horizontalScrollBar()->maximum() - 2);
    bar->setValue(0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, ViewAt(1, 0));
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.Cursor().column, 40);
    EXPECT_LE(4 + width - bar->value(), view.viewport()->width());
    EXPECT_GT(bar->value(), 0);
}

// Lines of emoji (one of two UTF-16 units, a thumb with its skin tone, a
// flag of two letters) and letters with combining accents, between plain
// lines.
const QString kClusters = QStringLiteral(
    "plain text above the clusters, long enough\n"
    "a\u0301b \U0001F3A0e\u0301\u0302x \U0001F44D\U0001F3FDy o\u0308\u0304 \U0001F1EB\U0001F1EEz "
    "\U0001F3A0\U0001F3A0u\u0308\n"
    "\U0001F3A0\U0001F3A0a\u0301e\u0301 \U0001F44D\U0001F3FDu\u0308\u0308 ok n\u0303\U0001F3A0\n"
    "more plain text below the clusters, long too");

bool BetweenCharacters(const QString& line, qsizetype column) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
    graphemes.setPosition(column);
    return graphemes.isAtBoundary();
}

// A click on any pixel of a line of emoji and accented letters, Up and
// Down from there or from the plain lines around it, and the arrows by
// characters and by words put the caret where the text area puts it:
// between whole characters, never between the two units of an emoji or a
// letter and its accent; a click and Up and Down at the edge the text area
// draws nearest.
TEST_F(ViewBesideTextArea, TheCaretStandsBetweenWholeCharactersAsInTheTextArea) {
    Show(kClusters, view.font(), QSize(600, 160));
    const QStringList lines = view.Lines();
    std::string wrong;  // a line for each step where the two differ
    int steps = 0, wrongSteps = 0;
    const auto compare = [&](const QString& step, qint64 expected) {
        ++steps;
        const LineView::Position c = view.Cursor();
        const bool inside = !BetweenCharacters(lines[qsizetype(c.line)], c.column);
        if (ViewCaret() == expected && !inside) return;
        ++wrongSteps;
        wrong += QStringLiteral("%1: %2 against %3%4\n")
                     .arg(step)
                     .arg(ViewCaret())
                     .arg(expected)
                     .arg(inside ? QStringLiteral(", inside a character") : QString())
                     .toStdString();
    };
    const int width = view.viewport()->width();
    for (int line = 0; line < 4; ++line)
        for (const auto& [key, name] : {std::pair(Qt::Key_unknown, "click"), std::pair(Qt::Key_Down, "down"),
                                        std::pair(Qt::Key_Up, "up")}) {
            if ((key == Qt::Key_Down && line == 3) || (key == Qt::Key_Up && line == 0)) continue;
            for (int x = 0; x < width; ++x) {
                QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, ViewAt(line, 0).y()));
                const qsizetype clicked = TextAreaEdgeNear(line, x);
                qint64 expected = TextAreaOffset(line, clicked);
                if (key != Qt::Key_unknown) {
                    QTest::keyClick(&view, key);
                    const int to = key == Qt::Key_Down ? line + 1 : line - 1;
                    expected = TextAreaOffset(to, TextAreaEdgeNear(to, TextAreaX(line, clicked)));
                }
                ASSERT_EQ(view.horizontalScrollBar()->value(), 0);
                compare(QStringLiteral("%1 on line %2 at x %3").arg(QLatin1String(name)).arg(line).arg(x), expected);
            }
        }
    // And through the text by the keys, one character or word at a time.
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Right, ctrl}, {Qt::Key_Left, ctrl},
        {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Left, ctrl | Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : keys) {
        const bool forward = key == Qt::Key_Right;
        for (QWidget* w : {static_cast<QWidget*>(&view), static_cast<QWidget*>(&edit)})
            QTest::keyClick(w, forward ? Qt::Key_Home : Qt::Key_End, ctrl);
        for (int i = 0; i < kClusters.size(); ++i) {
            QTest::keyClick(&view, key, modifiers);
            QTest::keyClick(&edit, key, modifiers);
            compare(QStringLiteral("key %1 with %2, press %3").arg(key).arg(modifiers.toInt()).arg(i),
                    edit.textCursor().position());
        }
    }
    EXPECT_EQ(wrongSteps, 0) << "of " << steps << " steps:\n" << wrong;
}

// A click anywhere over a character the font may not draw (then drawn as
// one box or several), before a blank or amid letters, lands at the edge of
// it that the text area draws nearer the click: never past the characters
// after it.  Whether the font draws these or not, the edges are where the
// text area measures them.
TEST_F(ViewBesideTextArea, AClickOverACharacterTheFontCannotDrawLandsAtItsNearerEdge) {
    const QStringList lines = {
        QStringLiteral("\U0001F44D\U0001F3FD ok"),          // a thumb with its skin tone, then a blank
        QStringLiteral("ab \U0001F44D\U0001F3FD y x\U0001F3A0y"),
        QStringLiteral("x\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F1EB\U0001F1EE z"),
        QStringLiteral("\U0001F3A0 a\u0301 \U0001F44D\U0001F3FD"),  // ending the line
    };
    Show(lines.join(QLatin1Char('\n')), view.font(), QSize(400, 160));
    std::string wrong;
    for (int line = 0; line < lines.size(); ++line) {
        const int end = int(std::ceil(TextAreaX(line, lines[line].size()))) + 12;
        for (int x = 0; x < end; ++x) {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, ViewAt(line, 0).y()));
            const qsizetype expected = TextAreaEdgeNear(line, x);
            if (view.Cursor().line != std::size_t(line) || view.Cursor().column != expected)
                wrong += QStringLiteral("line %1 at x %2: column %3 against %4\n")
                             .arg(line).arg(x).arg(view.Cursor().column).arg(expected).toStdString();
        }
    }
    EXPECT_EQ(wrong, "");
}

// PageDown and PageUp move the caret as far as the text area's do on a
// long text (whose lines may be taller than the view's rows): from the top,
// from the middle and from the end, in two heights of the view.
TEST_F(ViewBesideTextArea, PageUpAndPageDownStepAsInTheTextArea) {
    QStringList lines;
    for (int i = 0; i < 10000; ++i) lines << QStringLiteral("rivi %1 %2").arg(i).arg(QString(i % 23, QLatin1Char('x')));
    const QFont font = view.font();
    const int h = QFontMetrics(font).lineSpacing();
    for (const QSize size : {QSize(300, 140), QSize(300, 12 * h + 7)}) {
        Show(lines.join(QLatin1Char('\n')), font, size);
        const struct {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            int times = 1;
        } steps[] = {{"top", Qt::Key_Home, Qt::ControlModifier},
                     {"page down", Qt::Key_PageDown, Qt::NoModifier, 5},
                     {"page up", Qt::Key_PageUp, Qt::NoModifier, 7},
                     {"along the line", Qt::Key_Right, Qt::NoModifier, 12},
                     {"page down", Qt::Key_PageDown, Qt::NoModifier, 600},
                     {"select a page up", Qt::Key_PageUp, Qt::ShiftModifier, 3},
                     {"end", Qt::Key_End, Qt::ControlModifier},
                     {"page up", Qt::Key_PageUp, Qt::NoModifier, 4},
                     {"page down", Qt::Key_PageDown, Qt::NoModifier, 5}};
        for (const auto& s : steps)
            for (int i = 0; i < s.times; ++i) {
                QTest::keyClick(&view, s.key, s.modifiers);
                QTest::keyClick(&edit, s.key, s.modifiers);
                ASSERT_EQ(ViewCaret(), edit.textCursor().position()) << s.name << " " << i << " " << size.height();
                ASSERT_EQ(view.SelectedText(), EditSelection()) << s.name << " " << i;
            }
    }
}

// Bytes that are no UTF-8, a piece of a character each: as many characters
// as a QString makes of them, one U+FFFD for each byte.
const char* const kBroken[] = {
    "\xED\xA0\x80",      // a surrogate
    "\xED\xBF\xBF",      // the last surrogate
    "\xF4\x90\x80\x80",  // past U+10FFFF
    "\xF7\xBF\xBF\xBF",  // a lead byte no character has
    "\xC0\x80",          // overlong
    "\xC1\xBF",          // overlong
    "\xE0\x9F\xBF",      // overlong
    "\xF0\x8F\xBF\xBF",  // overlong
    "\xE2\x82",          // cut short
    "\xF0\x9F\x8E",      // cut short
    "\xF0\x9F\x8E\xF0\x9F\x8E\xA0",  // cut short by the next character
    "\x80\xBF",          // no lead byte
    "\xFE\xFF",          // in no character
};

// Whatever bytes the lines hold, the view shows them as a QString of the
// lines joined reads them (a U+FEFF that begins a line among them), and a
// screen reader counts as many characters; the caret at the end stands at
// that count.
TEST_F(ViewBesideTextArea, AScreenReaderCountsTheCharactersTheViewShows) {
    view.Clear();
    std::vector<std::string> lines;
    for (const char* bytes : kBroken) lines.push_back(std::string("a") + bytes + "b");
    lines.push_back("\xF0\x9F\x8E\xA0 \xF4\x8F\xBF\xBF \xEF\xBF\xBE \xED\x9F\xBF\xEE\x80\x80");
    lines.push_back("\xEF\xBB\xBF" "b");
    std::string joined;
    for (const std::string& line : lines) {
        view.Store().Add(line);
        joined += (joined.empty() ? "" : "\n") + line;
    }
    view.LinesAdded();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&view)->textInterface();
    ASSERT_TRUE(text);
    const QString shown = QString::fromUtf8(joined.data(), qsizetype(joined.size()));
    EXPECT_EQ(view.toPlainText().toStdString(), shown.toStdString());
    EXPECT_EQ(text->characterCount(), shown.size());
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(text->cursorPosition(), shown.size());
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), shown.toStdString());
}

// A copy that begins with a U+FEFF (a line's own character; the file's mark
// is gone with its first bytes) hands it on, as the text area's copy does.
TEST_F(ViewBesideTextArea, ACopyBeginningWithAZeroWidthNoBreakSpaceKeepsIt) {
    view.Clear();
    for (const char* line : {"a", "\xEF\xBB\xBF" "b c", "d"}) view.Store().Add(line);
    view.LinesAdded();
    edit.setPlainText(QString::fromUtf8("a\n") + QChar(0xFEFF) + QStringLiteral("b c\nd"));
    QStringList copied;
    for (QWidget* w : {static_cast<QWidget*>(&view), static_cast<QWidget*>(&edit)}) {
        QGuiApplication::clipboard()->setText(QStringLiteral("ennen"));
        QTest::keyClick(w, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Down);
        QTest::keyClick(w, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        copied << QGuiApplication::clipboard()->text();
    }
    EXPECT_EQ(copied[0].toStdString(), copied[1].toStdString());
    EXPECT_EQ(copied[0], QChar(0xFEFF) + QStringLiteral("b c"));
}

// The UTF-16 units counted of a line held in UTF-8 are those QString makes
// of it: of the broken pieces above and of every string of up to four
// bytes from the edges of the ranges that matter, amid ASCII.
TEST(LineOffsetsAgainstQString, CountsTheUnitsQStringMakes) {
    const auto check = [](const std::string& bytes) {
        const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        ASSERT_EQ(LineOffsets::Units(bytes), std::uint64_t(text.size())) << QByteArray::fromStdString(bytes).toHex().data();
    };
    for (const char* bytes : kBroken) check(std::string("a") + bytes);
    const unsigned char edges[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                                   0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xF8, 0xFF};
    std::string bytes;
    const std::function<void(int)> every = [&](int left) {
        check("abcdefgh" + bytes + "ijklmnopq");
        check("a" + bytes);
        if (left == 0) return;
        for (const unsigned char b : edges) {
            bytes += char(b);
            every(left - 1);
            bytes.pop_back();
            if (::testing::Test::HasFatalFailure()) return;
        }
    };
    every(4);
}

}  // namespace
