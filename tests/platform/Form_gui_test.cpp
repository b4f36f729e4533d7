#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Form.h"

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
