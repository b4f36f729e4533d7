#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "platform/Form.h"
#include "platform/dialog_return.h"

using namespace trabol;

namespace {

class CountingForm : public Form {
public:
    CountingForm() : Form(QStringLiteral("Counting"), QStringLiteral("Counting"), 200, 100) {}
    void FormActivate() override { ++activations; }
    int activations = 0;
};

// Counts the events of one kind that reach the objects it watches.
class EventCount : public QObject {
public:
    explicit EventCount(QEvent::Type type) : type_(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_) ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

// A window that gives one of its controls a handler of its own, counted
// outside the window.
class HandlingForm : public Form {
public:
    explicit HandlingForm(int& handled) : Form(QStringLiteral("Handling"), QStringLiteral("Handling"), 200, 100) {
        auto* watched = new QPushButton(QStringLiteral("watched"), this);
        watched->setGeometry(10, 10, 60, 24);
        connect(watched, &QObject::destroyed, this, [this] { ++*handled_; });
        handled_ = &handled;
    }

private:
    int* handled_ = nullptr;
};

}  // namespace

// A window deleted while a command out of sight holds the focus: nothing of
// the window runs once its deletion has begun.  The marker is left alone
// (the deletion clears the focus, which the marker must not follow into a
// window that is no longer there) and no handler of the window's controls
// runs.
TEST(FormDestruction, NothingOfTheWindowRunsOnceItsDeletionBegins) {
    int handled = 0;
    auto* form = new HandlingForm(handled);
    auto* outside = new QPushButton(QStringLiteral("out"), form);
    outside->setGeometry(250, 10, 60, 24);
    form->KeepInKeyboardOrder({outside});
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    outside->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), outside);
    auto* marker = form->findChild<QWidget*>(QStringLiteral("FocusMarker"));
    ASSERT_TRUE(marker && marker->isVisible());
    // Only the window's own code hides the marker itself; the desktop
    // hiding the window hides it with the window.
    EventCount hidden(QEvent::HideToParent);
    marker->installEventFilter(&hidden);
    delete form;
    EXPECT_EQ(hidden.count, 0) << "the deleted window moved its focus marker";
    EXPECT_EQ(handled, 0) << "a handler of the deleted window ran";
}

// Showing a window runs its activation handler once, whether or not the
// desktop then activates the window.
TEST(FormActivation, ShowRunsTheActivationHandlerOnce) {
    CountingForm form;
    form.Show();
    EXPECT_EQ(form.activations, 1);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(form.activations, 1);
    form.hide();
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(form.activations, 2);
    form.hide();
}

// A window's own dialogs are not another window of the program: the focus
// coming back from one runs no activation handler, while coming back from
// another window of the program does.
TEST(FormActivation, ReturnFromADialogIsNoNewActivation) {
    CountingForm form;
    CountingForm other;
    form.Show();
    QApplication::processEvents();
    ASSERT_EQ(form.activations, 1);
    test::ReturnFromDialog(&form);
    test::ReturnFromDialog(&form);
    EXPECT_EQ(form.activations, 1);

    other.Show();
    test::ActivateFrom(&other, &form);
    EXPECT_EQ(form.activations, 2);
    EXPECT_EQ(other.activations, 1);
    test::ReturnFromDialog(&form);
    EXPECT_EQ(form.activations, 2);

    // Hidden and shown again, it is a new activation.
    form.hide();
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(form.activations, 3);
    form.hide();
    other.hide();
}

// A control outside a window's client area takes no focus from Tab; when
// the window grows to show it, it takes the focus again, and it leaves the
// Tab chain once more when the window shrinks.  A control that moves out
// of sight leaves it too.
TEST(FormFocus, TabSkipsControlsOutsideTheClientArea) {
    Form form(QStringLiteral("Outside"), QStringLiteral("Outside"), 200, 100);
    auto* inside = new QPushButton(QStringLiteral("in"), &form);
    inside->setGeometry(10, 10, 60, 24);
    auto* outside = new QPushButton(QStringLiteral("out"), &form);
    outside->setGeometry(250, 10, 60, 24);
    auto* other = new QPushButton(QStringLiteral("other"), &form);
    other->setGeometry(10, 50, 60, 24);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Where Tab goes from each control in turn.
    const auto round = [&] {
        std::vector<QWidget*> visited;
        inside->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
            visited.push_back(form.focusWidget());
        }
        return visited;
    };
    using Round = std::vector<QWidget*>;
    EXPECT_EQ(round(), (Round{other, inside, other}));
    form.resize(400, 100);
    QApplication::processEvents();
    EXPECT_EQ(round(), (Round{outside, other, inside}));
    form.resize(200, 100);
    QApplication::processEvents();
    EXPECT_EQ(round(), (Round{other, inside, other}));
    other->move(10, 150);
    EXPECT_EQ(round(), (Round{inside, inside, inside}));
    form.hide();
}
