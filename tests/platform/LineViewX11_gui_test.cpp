// The text window's view against the text area it stands in for, where
// only a real X desktop shows the difference: what becomes the primary
// selection, and how a drag held outside the window scrolls (the text area
// follows the pointer itself, not the last mouse event).  The window tests
// run these in an entry of their own under a virtual X server and skip them
// on the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/LineView.h"
#include "platform/text_area_like_view.h"

using namespace trabol;

namespace {

// Counts the timer events a widget gets: the ticks of its drag scrolling.
class TickCounter : public QObject {
public:
    explicit TickCounter(QObject* watched) { watched->installEventFilter(this); }
    int ticks = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        ticks += e->type() == QEvent::Timer;
        return false;
    }
};

class ViewBesideTextAreaX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: the gui_tests_x11 entry runs it under xvfb-run";
        Show(QString::fromUtf8("Hello, world! foo-bar\n\nsecond line  x.y it's\t\xC3\xA4\xE2\x82\xAC x\nend. Two?  Yes."));
    }
    void Show(const QString& text) {
        // Side by side and away from the screen's edges, so that the
        // pointer can be put above and below either.
        int left = 100;
        for (QAbstractScrollArea* w : Both()) {
            w->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
            w->setGeometry(left, 300, 300, 140);
            w->show();
            left += 400;
        }
        test::BehaveAsTheView(edit);
        edit.setPlainText(text);
        view.setPlainText(text);
        for (QAbstractScrollArea* w : Both()) ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        ASSERT_EQ(view.viewport()->size(), edit.viewport()->size());
    }
    std::vector<QAbstractScrollArea*> Both() { return {&view, &edit}; }
    // Where a line's column is on either, in its viewport.
    QPoint At(QAbstractScrollArea* w, int line, int column) const {
        if (w == &edit) {
            QTextCursor c(edit.document()->findBlockByNumber(line));
            c.setPosition(c.position() + column);
            return edit.cursorRect(c).center();
        }
        const QFontMetricsF fm(view.font());
        const int h = QFontMetrics(view.font()).lineSpacing();
        const qreal x = 4 - view.horizontalScrollBar()->value() + fm.horizontalAdvance(view.Lines()[line].left(column));
        return QPoint(int(std::lround(x)), (line - int(view.TopLine())) * h + h / 2);
    }
    // Where the view's caret is in the text joined by line ends.
    qint64 ViewCaret() const {
        qint64 at = 0;
        const QStringList lines = view.Lines();
        for (std::size_t i = 0; i < view.Cursor().line; ++i) at += lines[qsizetype(i)].size() + 1;
        return at + view.Cursor().column;
    }
    QString EditSelection() const {
        return edit.textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    // Whether the caret's line is wholly in sight.
    bool CaretInSight(QAbstractScrollArea* w) const {
        if (w == &edit) {
            const QRect caret = edit.cursorRect();
            return caret.top() >= 0 && caret.bottom() < edit.viewport()->height();
        }
        const int rows = view.viewport()->height() / QFontMetrics(view.font()).lineSpacing();
        return view.Cursor().line >= view.TopLine() && view.Cursor().line < view.TopLine() + std::size_t(rows);
    }
    LineView view;
    QPlainTextEdit edit;
};

// What a selection made by the mouse, by Ctrl+A or by Shift and the movement
// keys offers as the primary selection, as the text area does; a key that
// leaves no selection leaves what was offered before.
TEST_F(ViewBesideTextAreaX11, ASelectionBecomesThePrimarySelection) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(clipboard->supportsSelection());
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, none = Qt::NoModifier;
    struct Case {
        const char* name;
        enum { Drag, DoubleClick, Press } kind;
        Keys keys;
        bool offers;  // something of the text, not what was there before
    };
    const Case cases[] = {
        {"a drag", Case::Drag, {}, true},
        {"a double click", Case::DoubleClick, {}, true},
        {"Ctrl+A", Case::Press, {{Qt::Key_A, ctrl}}, true},
        {"Shift+Right", Case::Press, {{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Right, shift}}, true},
        {"Shift+Left", Case::Press, {{Qt::Key_Left, shift}}, true},
        {"Shift+End", Case::Press, {{Qt::Key_End, shift}}, true},
        {"Shift+Home", Case::Press, {{Qt::Key_Home, shift}}, true},
        {"Shift+Down", Case::Press, {{Qt::Key_Down, shift}, {Qt::Key_Down, shift}}, true},
        {"Shift+Up", Case::Press, {{Qt::Key_Down, none}, {Qt::Key_Down, none}, {Qt::Key_Up, shift}}, true},
        {"Shift+PageDown", Case::Press, {{Qt::Key_PageDown, shift}}, true},
        {"Ctrl+Shift+Right", Case::Press, {{Qt::Key_Right, shift | ctrl}}, true},
        {"Ctrl+Shift+End", Case::Press, {{Qt::Key_End, shift | ctrl}}, true},
        {"back to no selection", Case::Press, {{Qt::Key_Right, shift}, {Qt::Key_Left, shift}}, true},
        {"a move after a selection", Case::Press, {{Qt::Key_End, shift}, {Qt::Key_Left, none}}, true},
        {"a move alone", Case::Press, {{Qt::Key_Right, none}, {Qt::Key_Down, none}}, false},
    };
    const std::string before = "ennen";
    for (const Case& c : cases) {
        std::vector<std::string> offered;
        for (QAbstractScrollArea* w : Both()) {
            QWidget* port = w->viewport();
            QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, At(w, 3, 0));
            QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, At(w, 0, 9));
            clipboard->setText(QString::fromStdString(before), QClipboard::Selection);
            switch (c.kind) {
            case Case::Drag:
                QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, At(w, 0, 9));
                QTest::mouseMove(port, At(w, 2, 4));
                QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, At(w, 2, 4));
                break;
            case Case::DoubleClick:
                QTest::mouseDClick(port, Qt::LeftButton, Qt::NoModifier, At(w, 0, 9));
                QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, At(w, 0, 9));
                break;
            case Case::Press:
                for (const auto& [key, modifiers] : c.keys) QTest::keyClick(w, key, modifiers);
                break;
            }
            offered.push_back(clipboard->text(QClipboard::Selection).toStdString());
        }
        EXPECT_EQ(offered[0], offered[1]) << c.name;
        EXPECT_EQ(offered[1] != before, c.offers) << c.name << ": " << offered[1];
    }
}

// A drag held below the bottom edge scrolls on until the last line, and
// one held above the top back to the first, as in the text area: the same
// caret and selection at either end.
TEST_F(ViewBesideTextAreaX11, ADragHeldPastAnEdgeKeepsScrolling) {
    QStringList lines;
    for (int i = 0; i < 40; ++i) lines << QStringLiteral("rivi %1 abc def").arg(i);
    Show(lines.join(QLatin1Char('\n')));
    for (const auto& [line, down] : {std::pair(1, true), std::pair(38, false)}) {
        for (QAbstractScrollArea* w : Both()) {
            QWidget* port = w->viewport();
            const QPoint start = At(w, line, 5);
            const QPoint out(start.x(), down ? port->height() + 30 : -30);
            // A click first, as a press in a selection would drag the text.
            QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, At(w, line, 0));
            QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, start);
            TickCounter counter(w);
            QCursor::setPos(port->mapToGlobal(out));  // where the text area looks for the pointer
            QTest::mouseMove(port, out);
            QScrollBar* bar = w->verticalScrollBar();
            const int end = down ? bar->maximum() : bar->minimum();
            EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == end; }, 20000)) << down;
            // The caret follows on the next tick.
            const int ticks = counter.ticks;
            EXPECT_TRUE(QTest::qWaitFor([&] { return counter.ticks > ticks; }, 20000)) << down;
            QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, out);
        }
        EXPECT_EQ(ViewCaret(), edit.textCursor().position()) << down;
        EXPECT_EQ(view.SelectedText(), EditSelection()) << down;
    }
}

// A drag held below or above the view scrolls it as the text area: a line a
// tick, the ticks the sooner the farther out (the same intervals at 5, 20
// and 60 pixels), the caret where the pointer is but the view only
// following it on the release.
TEST_F(ViewBesideTextAreaX11, ADragHeldPastAnEdgeScrollsAsTheTextArea) {
    QStringList lines;
    for (int i = 0; i < 400; ++i) lines << QStringLiteral("rivi %1 abc def").arg(i);
    Show(lines.join(QLatin1Char('\n')));
    constexpr int kLines = 6;  // scrolled before the pointer is let go
    for (const int distance : {5, 20, 60}) {
        for (const bool down : {true, false}) {
            struct Held {
                double linesPerTick;
                std::vector<int> intervals;
            } held[2];
            for (QAbstractScrollArea* w : Both()) {
                QWidget* port = w->viewport();
                QScrollBar* bar = w->verticalScrollBar();
                bar->setValue(200);
                const QPoint start = At(w, 203, 5);
                const QPoint out(start.x(), down ? port->height() - 1 + distance : -distance);
                // A click first, as a press in a selection would drag the text.
                QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, At(w, 203, 0));
                QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, start);
                TickCounter counter(w);
                QCursor::setPos(port->mapToGlobal(out));  // where the text area looks for the pointer
                QTest::mouseMove(port, out);
                const int from = bar->value();
                const auto scrolled = [&] { return std::abs(bar->value() - from); };
                QDeadlineTimer deadline(30000);
                while (scrolled() < kLines && !deadline.hasExpired()) {
                    QCoreApplication::processEvents();
                    QTest::qSleep(1);
                }
                ASSERT_GE(scrolled(), kLines) << distance << (down ? " below" : " above");
                Held& h = held[w == &edit];
                h.linesPerTick = double(scrolled()) / std::max(1, counter.ticks);
                for (const QAbstractEventDispatcher::TimerInfo& t : QAbstractEventDispatcher::instance()->registeredTimers(w))
                    h.intervals.push_back(t.interval);
                std::sort(h.intervals.begin(), h.intervals.end());
                QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, out);
                EXPECT_TRUE(CaretInSight(w)) << distance << (down ? " below" : " above");
            }
            EXPECT_EQ(held[0].linesPerTick, held[1].linesPerTick) << distance << (down ? " below" : " above");
            EXPECT_EQ(held[0].intervals, held[1].intervals) << distance << (down ? " below" : " above");
        }
    }
}

}  // namespace
