// What a paste, a middle click or a drop puts into a text area on a real X
// desktop, where the clipboard and the primary selection belong to other
// programs: the text they offer, or nothing when they offer none (no owner,
// an owner of an image only, an owner that quit after copying), the program
// going on.  Qt's own text areas fall over on a clipboard that offers no
// format at all, and ask an owner that hangs for its text several times.
// The window tests run these in an entry of their own under a virtual X
// server and skip them on the offscreen platform.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/FormsUi.h"
#include "gui_support.h"
#include "other_owner.h"
#include "output/TEgentext.h"

using namespace trabol;
using namespace trabol::test;

namespace {

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

// What the clipboard and the primary selection hold when a paste comes.
enum class Holding { NoOwner, Image, BareImage, OwnerQuit };
std::string Name(Holding h) {
    switch (h) {
    case Holding::NoOwner: return "NoOwner";
    case Holding::Image: return "AnImageOnly";
    case Holding::BareImage: return "AnImageOnlyOfAnOwnerNamingNoFormat";
    case Holding::OwnerQuit: return "AnOwnerThatQuitAfterCopying";
    }
    return "";
}
void PrintTo(Holding h, std::ostream* os) { *os << Name(h); }

// Puts `h` in place; `owner` is the other program, when it stays.
bool Hold(Holding h, OtherOwner& owner) {
    if (!ClearBoth()) return false;
    switch (h) {
    case Holding::NoOwner: return true;
    case Holding::Image: return owner.Start({QStringLiteral("image")});
    case Holding::BareImage: return owner.Start({QStringLiteral("bare-image")});
    case Holding::OwnerQuit:
        return owner.Start({QStringLiteral("text"), QStringLiteral("kopioitu")}) &&
               Clipboard()->text(QClipboard::Clipboard) == QStringLiteral("kopioitu") &&
               Clipboard()->text(QClipboard::Selection) == QStringLiteral("kopioitu") && owner.Quit();
    }
    return false;
}

// A drag that brings `data` into `port` and lets it go there.
void Drop(QWidget* port, const QMimeData* data) {
    const QPoint at(5, 5);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &enter);
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    // Let go even where the move was refused: the data may go between the two.
    QDropEvent drop(QPointF(at), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &drop);
}

// The context menu of `area`, opened as a right click at `at` opens it.
QMenu* OpenContextMenu(QAbstractScrollArea* area, QPoint at = QPoint(5, 5)) {
    QWidget* port = area->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, port->mapToGlobal(at));
    QApplication::sendEvent(port, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

// The standard menu's paste ("Liitä").
QAction* PasteItem(const QMenu* menu) {
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(),
                                    [](const QAction* a) { return a->objectName() == QLatin1String("edit-paste"); });
    return paste == actions.end() ? nullptr : *paste;
}

// Chooses `item` with the keyboard, which closes the menu.
void Choose(QMenu* menu, QAction* item) {
    menu->setActiveAction(item);
    QTest::keyClick(menu, Qt::Key_Return);
}

// "Liitä" of the memo's context menu, when it is offered.
void PasteFromTheMenu(TEgentext* w) {
    QMenu* menu = OpenContextMenu(w->Memo1);
    if (!menu) {
        ADD_FAILURE() << "no context menu";
        return;
    }
    QAction* paste = PasteItem(menu);
    if (paste && paste->isEnabled())
        Choose(menu, paste);
    else
        menu->close();
}

// The roads into the notes memo that take from the clipboard (the
// selection for Ctrl+Shift+Insert and a middle click; a drop brings what the
// clipboard holds).
struct Road {
    const char* name;
    QClipboard::Mode from;
    std::function<void(TEgentext*)> take;
};
const Road kRoads[] = {
    {"TheButton", QClipboard::Clipboard, [](TEgentext* w) { w->Klistra->click(); }},  // "Liitä leikepöydältä"
    {"CtrlV", QClipboard::Clipboard,
     [](TEgentext* w) { QTest::keyClick(w->Memo1, Qt::Key_V, Qt::ControlModifier); }},
    {"ShiftInsert", QClipboard::Clipboard,
     [](TEgentext* w) { QTest::keyClick(w->Memo1, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"CtrlShiftInsert", QClipboard::Selection,  // the selection's paste key on X
     [](TEgentext* w) { QTest::keyClick(w->Memo1, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier); }},
    {"AMiddleClick", QClipboard::Selection,
     [](TEgentext* w) { QTest::mouseClick(w->Memo1->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5)); }},
    {"ADrop", QClipboard::Clipboard,
     [](TEgentext* w) { Drop(w->Memo1->viewport(), Clipboard()->mimeData(QClipboard::Clipboard)); }},
    {"TheMenu", QClipboard::Clipboard, PasteFromTheMenu},  // "Liitä"
};

class PasteX11 : public FreshProgramTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: the gui_tests_x11 entry runs it under xvfb-run";
        ASSERT_TRUE(Clipboard()->supportsSelection());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->Memo1->setFocus();
    }
    void TearDown() override {
        if (!IsSkipped()) ClearBoth();
    }

    TEgentext* w = Forms().Egentext;
};

// No text on the clipboard or the selection: each road leaves the notes as
// they were, without a word, and the program goes on.  One case a test, so
// that a case that ends the program is named.
class NothingToPasteX11 : public PasteX11, public ::testing::WithParamInterface<std::tuple<Holding, int>> {};

TEST_P(NothingToPasteX11, LeavesTheNotesAsTheyWere) {
    const auto [holding, road] = GetParam();
    const QString notes = QStringLiteral("Muistiinpanot\nja toinen rivi");
    OtherOwner owner;
    ASSERT_TRUE(Hold(holding, owner));
    w->Memo1->setPlainText(notes);
    w->Memo1->moveCursor(QTextCursor::End);
    Dialogs().clear();
    kRoads[road].take(w);
    EXPECT_EQ(w->Memo1->toPlainText(), notes);
    EXPECT_EQ(Dialogs().messages, QStringList{});
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, NothingToPasteX11,
                         ::testing::Combine(::testing::Values(Holding::NoOwner, Holding::Image, Holding::BareImage,
                                                              Holding::OwnerQuit),
                                            ::testing::Range(0, int(std::size(kRoads)))),
                         [](const auto& info) {
                             return Name(std::get<0>(info.param)) + "_" + kRoads[std::get<1>(info.param)].name;
                         });

// Text on the clipboard but none on the selection, or the other way round:
// each road takes the text from its own side, where the caret is (where the
// pointer is, for a middle click and a drop), and brings nothing when that
// side has none.
TEST_F(PasteX11, EachRoadTakesFromItsOwnSide) {
    for (const QClipboard::Mode holding : {QClipboard::Clipboard, QClipboard::Selection}) {
        for (const Road& road : kRoads) {
            SCOPED_TRACE(std::string(road.name) + (holding == QClipboard::Clipboard ? " with the clipboard"
                                                                                    : " with the selection"));
            ASSERT_TRUE(ClearBoth());
            OtherOwner owner;
            const char* side = holding == QClipboard::Clipboard ? "CLIPBOARD" : "PRIMARY";
            ASSERT_TRUE(owner.Start({QStringLiteral("text"), QStringLiteral("liitetty "), QString::fromLatin1(side)}));
            w->Memo1->setPlainText(QStringLiteral("rivi"));
            w->Memo1->moveCursor(QTextCursor::Start);
            Dialogs().clear();
            road.take(w);
            const bool takes = road.from == holding;
            EXPECT_EQ(w->Memo1->toPlainText(), takes ? QStringLiteral("liitetty rivi") : QStringLiteral("rivi"));
            EXPECT_EQ(Dialogs().messages, QStringList{});
        }
    }
}

// Every text area and field of every window (and one made anew, as a
// window yet to come would make it) takes Ctrl+V and a middle click with
// nothing on the clipboard, unchanged.
TEST_F(PasteX11, EveryTextAreaSurvivesAPasteOfNothing) {
    ASSERT_TRUE(ClearBoth());
    QPlainTextEdit newArea;
    QTextEdit newRichArea;
    std::vector<QWidget*> areas{&newArea, &newRichArea};
    for (Form* form : Forms().all) {
        for (QLineEdit* e : form->findChildren<QLineEdit*>())
            if (!e->isReadOnly()) areas.push_back(e);
        for (QPlainTextEdit* e : form->findChildren<QPlainTextEdit*>())
            if (!e->isReadOnly()) areas.push_back(e);
        for (QTextEdit* e : form->findChildren<QTextEdit*>())
            if (!e->isReadOnly()) areas.push_back(e);
    }
    EXPECT_NE(std::find(areas.begin(), areas.end(), w->Memo1), areas.end());
    EXPECT_GT(areas.size(), 200u);
    for (QWidget* area : areas) {
        SCOPED_TRACE(area->objectName().toStdString() + " on " +
                     (area->window() ? area->window()->objectName().toStdString() : std::string()));
        const auto text = [area] {
            if (auto* e = qobject_cast<QLineEdit*>(area)) return e->text();
            if (auto* e = qobject_cast<QPlainTextEdit*>(area)) return e->toPlainText();
            return static_cast<QTextEdit*>(area)->toPlainText();
        };
        auto* scrollArea = qobject_cast<QAbstractScrollArea*>(area);
        QWidget* clicked = scrollArea ? scrollArea->viewport() : area;
        const QString before = text();
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(clicked, Qt::MiddleButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_EQ(text(), before);
    }
}

// The memo's context menu is the standard menu of a text area, item by
// item, in the user's language; only its paste goes the guard's way.
TEST_F(PasteX11, TheContextMenuIsTheStandardOne) {
    ASSERT_TRUE(ClearBoth());
    QPlainTextEdit bare;
    const std::unique_ptr<QMenu> standard(bare.createStandardContextMenu());
    QMenu* menu = OpenContextMenu(w->Memo1);
    ASSERT_TRUE(menu);
    const auto texts = [](const QMenu* m) {
        QStringList t;
        for (const QAction* a : m->actions()) t << (a->isSeparator() ? QStringLiteral("--") : a->text());
        return t;
    };
    EXPECT_EQ(texts(menu), texts(standard.get()));
    EXPECT_TRUE(PasteItem(menu));
    menu->close();
}

// The program that copied quits while the context menu stands open with
// "Liitä" offered (a password manager clearing its copy): choosing it
// brings nothing, and the program goes on; in the notes and in a text area
// made anew, as a window yet to come would make it.
TEST_F(PasteX11, TheMenusPasteAfterTheOwnerQuitBringsNothing) {
    QPlainTextEdit newArea;
    QTextEdit newRichArea;
    for (QWidget* area : std::initializer_list<QWidget*>{w->Memo1, &newArea, &newRichArea}) {
        SCOPED_TRACE(area->metaObject()->className());
        auto* scrollArea = static_cast<QAbstractScrollArea*>(area);
        const auto text = [area] {
            if (auto* e = qobject_cast<QPlainTextEdit*>(area)) return e->toPlainText();
            return static_cast<QTextEdit*>(area)->toPlainText();
        };
        if (auto* e = qobject_cast<QPlainTextEdit*>(area)) e->setPlainText(QStringLiteral("rivi"));
        if (auto* e = qobject_cast<QTextEdit*>(area)) e->setPlainText(QStringLiteral("rivi"));
        area->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
        ASSERT_TRUE(ClearBoth());
        OtherOwner owner;
        ASSERT_TRUE(owner.Start({QStringLiteral("text"), QStringLiteral("kopioitu")}));
        Dialogs().clear();
        QMenu* menu = OpenContextMenu(scrollArea);
        ASSERT_TRUE(menu);
        QAction* paste = PasteItem(menu);
        ASSERT_TRUE(paste && paste->isEnabled());
        ASSERT_TRUE(owner.Quit());
        Choose(menu, paste);
        EXPECT_EQ(text(), QStringLiteral("rivi"));
        EXPECT_EQ(Dialogs().messages, QStringList{});
    }
}

// Another program lists text on the clipboard and the selection but never
// sends it (it hangs), or is killed while this program waits for it: each
// road waits for it once at most (Qt waits 5 s for an answer; the bound is
// well past one wait, well short of two), brings nothing, and the program
// goes on.  One case a test, so that a case that ends the program is named.
class HungOwnerX11 : public PasteX11, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(HungOwnerX11, APasteWaitsForItOnceAndBringsNothing) {
    const auto [killed, road] = GetParam();
    ASSERT_TRUE(ClearBoth());
    OtherOwner owner;
    QStringList args{QStringLiteral("hung")};
    if (killed) args << QStringLiteral("1000");  // a second into the wait
    ASSERT_TRUE(owner.Start(args));
    const QString notes = QStringLiteral("Muistiinpanot");
    w->Memo1->setPlainText(notes);
    w->Memo1->moveCursor(QTextCursor::End);
    Dialogs().clear();
    QElapsedTimer waited;
    waited.start();
    kRoads[road].take(w);
    EXPECT_LT(waited.elapsed(), 7000);
    EXPECT_EQ(w->Memo1->toPlainText(), notes);
    EXPECT_EQ(Dialogs().messages, QStringList{});
    if (killed) {
        EXPECT_TRUE(owner.Killed());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, HungOwnerX11,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, int(std::size(kRoads)))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "KilledDuringTheWait_" : "Hung_") +
                                    kRoads[std::get<1>(info.param)].name;
                         });

// Another program that drags text onto this one (tests/drag_source.cpp).
class DragSource {
public:
    bool Start(int size) {
        process_.start(QStringLiteral(TRABOL_DRAG_SOURCE), {QStringLiteral("-platform"), QStringLiteral("xcb"),
                                                             QString::number(size)});
        return process_.waitForStarted() && NextLine() == "ready";
    }
    // Tells it `line`, and gives its answer, this program going on meanwhile.
    QByteArray Tell(const QString& line) {
        process_.write(line.toLatin1() + '\n');
        return NextLine();
    }
    ~DragSource() {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QByteArray NextLine() {
        if (!QTest::qWaitFor([this] { return process_.canReadLine(); }, 10000)) return "(nothing)";
        return process_.readLine().trimmed();
    }
    QProcess process_;
};

// Counts the moves of a drag over `port` that reach its window.
class DragMoves : public QObject {
public:
    explicit DragMoves(QWidget* port) : port_(port) { port->window()->windowHandle()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::DragMove) {
            const QPoint at = static_cast<QDragMoveEvent*>(e)->position().toPoint();
            count += port_->rect().contains(port_->mapFrom(port_->window(), at));
        }
        return false;
    }

private:
    QWidget* port_;
};

// Text dragged from another program onto the notes: a megabyte, which the
// notes will not take, is refused while it is over the memo, so that the
// source is told its drag was ignored and keeps its text (an editor moving
// it would delete it otherwise); a few characters come in where they are
// let go, and the source is told of the move.
TEST_F(PasteX11, ADropIsToldToItsSourceAsTheNotesTakeIt) {
    const struct {
        const char* what;
        int size;
        bool taken;
    } cases[] = {{"a megabyte", 1 << 20, false}, {"a few characters", 8, true}};
    w->raise();
    w->activateWindow();
    QWidget* port = w->Memo1->viewport();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->Memo1->setPlainText(QStringLiteral("rivi"));
        DragSource source;
        ASSERT_TRUE(source.Start(c.size));
        DragMoves moves(port);
        ASSERT_EQ(source.Tell(QStringLiteral("drag")), "dragging");
        // On over the memo until it has answered two moves: the source
        // sends a move only after the answer to the one before.
        const QPoint centre = port->mapToGlobal(port->rect().center());
        for (int i = 0; moves.count < 2 && i < 30; ++i) {
            const int before = moves.count;
            ASSERT_EQ(source.Tell(QStringLiteral("move %1 %2").arg(centre.x() + 3 * i).arg(centre.y())), "moved");
            (void)QTest::qWaitFor([&] { return moves.count > before; }, 1000);
        }
        ASSERT_GE(moves.count, 2);
        EXPECT_EQ(source.Tell(QStringLiteral("drop")), c.taken ? "result move" : "result ignore");
        if (c.taken) (void)QTest::qWaitFor([&] { return w->Memo1->toPlainText() != QStringLiteral("rivi"); });
        EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("rivi") + (c.taken ? QString(c.size, QLatin1Char('x')) : QString()));
    }
}

}  // namespace
