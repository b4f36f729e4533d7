#include <gtest/gtest.h>

#include <QApplication>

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

}  // namespace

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
