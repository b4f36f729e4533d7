/*
 * Drives the main window's compute buttons in a fresh program and checks what they leave in the
 * labels, in the system data, in the scripted dialogs and in the override cursor. ComputeTest
 * marks a small system and clicks buttons by object name, and GroupControl gives each test a named
 * control of the group-condition window to set. Each test sets its marks and its scripted dialog
 * answers before the click that reads them, then checks the results once the click returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "conditions/AbcdDistributions.h"
#include "conditions/TGruppvillkor.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "core/NumberText.h"
#include "gui_support.h"
#include "platform/Busy.h"
#include "reduction/TReduceraF.h"
#include "system_fixture.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;
using trabol::test::SetMark;

namespace {

// A control of the group-condition window: the window's own when it has
// one, else a stand-in with the same name for the length of the test.
template <class T>
class GroupControl {
public:
    // Looks the control up by object name among the window's children; when none is found, it
    // makes one parented to that window under the same name, so a lookup by that name during the
    // test finds it.
    explicit GroupControl(const QString& name) {
        control_ = Forms().Gruppvillkor->findChild<T*>(name);
        if (!control_) {
            made_ = std::make_unique<T>(Forms().Gruppvillkor);
            made_->setObjectName(name);
            control_ = made_.get();
        }
    }
    T* operator->() const { return control_; }

private:
    // Points at the found control or at made_; made_ stays null when the window had its own, and
    // otherwise deletes its control when the test's GroupControl goes out of scope.
    T* control_ = nullptr;
    std::unique_ptr<T> made_;
};

class ComputeTest : public test::FreshProgramTest {
protected:

    void Click(const char* name) { Find<QPushButton>(main, name)->click(); }
    // Legs 1-2: horse 1 in A and horse 2 in B; legs 3-7: horse 1 in A.
    void MarkFourRows() {
        // Two legs with two horses each and five with one give 2 × 2 × 1 × 1 × 1 × 1 × 1 = 4 rows.
        SystemData& d = Sys();
        for (int leg = 1; leg <= 2; ++leg) {
            SetMark(d, leg, 1, 1);
            SetMark(d, leg, 2, 2);
        }
        for (int leg = 3; leg <= 7; ++leg) SetMark(d, leg, 1, 1);
    }
    TV75x* main = Forms().V75x;
};

}  // namespace

TEST_F(ComputeTest, ComputesShowsAndPricesTheSystem) {
    // 4 rows cost 0,20 € and 3 rows 0,15 €, which is 0,05 € a row.
    SetDecimalSeparator(',');  // the texts below are a Finnish user's
    MarkFourRows();
    Click("Berekna");
    EXPECT_EQ(main->LabelRadantal->text(), "4");
    EXPECT_EQ(main->LabelKup->text(), "1");
    EXPECT_EQ(Sys().SystemExists, 1);
    EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8("0,20 €"));

    // Clearing this one allowance leaves 3 of the 4 rows on two coupons; 67 and 33 are 2 and 1 of
    // those 3 rows, rounded. The legs with one mark come first in the leg order, as in the coupon
    // merge.
    Sys().WinnerCountAllowed[2][2] = 0;
    Click("Berekna");
    EXPECT_EQ(main->LabelRadantal->text(), "3");
    EXPECT_EQ(main->LabelKup->text(), "2");
    EXPECT_EQ(main->qw1->text(), QString::fromUtf8("Avdföljd: 3  4  5  6  7  1  2  "));
    EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8("0,15 €"));
    EXPECT_EQ(Sys().SystemPercent[1][1], 67);
    EXPECT_EQ(Sys().SystemPercent[2][2], 33);
    EXPECT_TRUE(Dialogs().messages.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ComputeTest, AReducedSystemIsOnlyReplacedWhenTheUserAgrees) {
    MarkFourRows();
    // With a reduced system present, computing first asks whether to delete it; a "no" answer must
    // leave both the flag and the old count of 9 untouched.
    Sys().ReducedSystemExists = 1;
    Sys().RowCount = 9;
    Dialogs().answers = {false};
    Click("Berekna");
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Poistetaanko järjestelmä?    ")});
    EXPECT_EQ(Sys().ReducedSystemExists, 1);
    EXPECT_EQ(Sys().RowCount, 9);

    // Agreeing replaces the reduced system with the 4 rows computed from the marks.
    Dialogs().answers = {true};
    Click("Berekna");
    EXPECT_EQ(Sys().ReducedSystemExists, 0);
    EXPECT_EQ(Sys().RowCount, 4);
    EXPECT_EQ(main->LabelKup->text(), "1");
}

TEST_F(ComputeTest, AClickStopsTheRunAndNoSystemIsLeftShowing) {
    MarkFourRows();
    Click("Berekna");
    ASSERT_EQ(main->LabelRadantal->text(), "4");
    Sys().SystemPercentValid = 1;
    // Scripts a cancelling click during this second run. The run must clear the earlier result,
    // not keep the 4 rows from the first click, and must give back the cursor.
    ClickWatch::ScriptCancelAfter(1);
    Click("Berekna");
    EXPECT_EQ(Sys().RowCount, 0);
    EXPECT_EQ(Sys().CouponCount, 0);
    EXPECT_EQ(Sys().SystemExists, 0);
    EXPECT_EQ(Sys().SystemPercentValid, 0);
    EXPECT_EQ(main->LabelRadantal->text(), "0");
    EXPECT_EQ(main->LabelKup->text(), "0");
    EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8(" 0 €"));
    EXPECT_TRUE(Dialogs().messages.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ComputeTest, TooManyRowsIsRefusedAndClearsTheCounts) {
    SystemData& d = Sys();
    // Ten horses in each of legs 1-5 and one in legs 6-7 give 10^5 = 100000 rows, at 0,05 € a row
    // 5000 €, which is still accepted.
    for (int leg = 1; leg <= 5; ++leg) test::MarkRange(d, leg, 1, 10, 1);
    SetMark(d, 6, 1, 1);
    SetMark(d, 7, 1, 1);
    Click("Berekna");
    EXPECT_EQ(main->LabelRadantal->text(), "100000");
    EXPECT_EQ(main->LabelKup->text(), "1");
    EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8("5000 €"));

    // An eleventh horse in leg 1 makes 11 × 10^4 = 110000 rows, which is refused and zeroes the
    // counts.
    SetMark(d, 1, 11, 1);
    Click("Berekna");
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Liian monta riviä.")});
    EXPECT_EQ(main->LabelRadantal->text(), "0");
    EXPECT_EQ(main->LabelKup->text(), "0");
    EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8(" 0 €"));
    EXPECT_EQ(d.SystemExists, 0);
    EXPECT_EQ(d.RowCount, 0);
}

TEST_F(ComputeTest, GroupConditionsAreReadFromTheirWindow) {
    MarkFourRows();
    GroupControl<QCheckBox> active("CBA1");
    GroupControl<QLineEdit> low("E1L");
    // Group 1 is switched on with lower bound 1; the check below only counts when the main
    // window's option is on.
    active->setChecked(true);
    low->setText("1");
    // With no member condition the tally is 0: below the lower bound 1.
    main->VlkstartnrJA->setChecked(true);
    Click("Berekna");
    EXPECT_EQ(main->LabelRadantal->text(), "0");
    EXPECT_EQ(main->LabelKup->text(), "0");
    EXPECT_EQ(Sys().SystemExists, 0);

    main->VlkstartnrJA->setChecked(false);
    Click("Berekna");
    EXPECT_EQ(main->LabelRadantal->text(), "4");
    // Undoes the group settings made above.
    active->setChecked(false);
    low->setText("0");
}

TEST_F(ComputeTest, AGroupBoundThatIsNoNumberComputesNothing) {
    MarkFourRows();
    Click("Berekna");
    ASSERT_EQ(Sys().SystemExists, 1);
    GroupControl<QLineEdit> high("E2H");
    high->setText("");
    // Without this, a reduced system would bring the delete question before the bound is read.
    Sys().ReducedSystemExists = 0;
    Click("Berekna");
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Ryhmäehdon 2 raja \"\" ei ole kokonaisluku.")});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The system computed before stays as it was.
    EXPECT_EQ(Sys().RowCount, 4);
    EXPECT_EQ(Sys().SystemExists, 1);
    EXPECT_EQ(main->LabelRadantal->text(), "4");
    high->setText("100");
}

TEST_F(ComputeTest, ReducedSystemWindowOpensAfterItsChecks) {
    Click("Bereknaerader");
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8(" Valitse ensin vähintään yksi hevonen / lähtö.")});
    EXPECT_FALSE(Forms().ReduceraF->isVisible());

    MarkFourRows();
    // The marks alone would give no system to delete, so the flag is set by hand to bring the
    // question.
    Sys().SystemExists = 1;
    Dialogs().clear();
    Dialogs().answers = {false};
    Click("Bereknaerader");
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Poistetaanko järjestelmä?    ")});
    EXPECT_EQ(Sys().SystemExists, 1);
    EXPECT_FALSE(Forms().ReduceraF->isVisible());

    Dialogs().answers = {true};
    Click("Bereknaerader");
    EXPECT_EQ(Sys().SystemExists, 0);
    EXPECT_TRUE(Forms().ReduceraF->isVisible());
    // Hides the window again so it is not left open after the test.
    Forms().ReduceraF->hide();
}
