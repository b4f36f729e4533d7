// The text window's view against the text area it stands in for: a
// read-only QPlainTextEdit with the same text and font, side by side.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "platform/LineView.h"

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

class Side : public ::testing::Test {
protected:
    void SetUp() override { Show(kText, QFont(QStringLiteral("DejaVu Sans"), 10)); }
    void Show(const QString& text, const QFont& font, QSize size = QSize(300, 140)) {
        for (QWidget* w : {static_cast<QWidget*>(&view), static_cast<QWidget*>(&edit)}) {
            w->setFont(font);
            w->resize(size);
            w->show();
        }
        // Read only, with a caret the keys move, as the view's.
        edit.setReadOnly(true);
        edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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
    LineView view;
    QPlainTextEdit edit;
};

// What a screen reader reads of each: the role and state, the text as a
// whole and by ranges, the parts at, before and after every offset by each
// kind of boundary, and the caret and the selection as they move (by the
// keys and by the screen reader itself).
TEST_F(Side, AScreenReaderReadsTheViewAsTheTextArea) {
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

}  // namespace
