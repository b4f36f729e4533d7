// One race day through the whole program, window by window: a start list is
// copied in, horses are marked, the system is computed, graded against the
// result, saved and loaded again.  Each step is tested on its own elsewhere;
// this checks that what one window leaves behind is what the next one reads.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "grading/TRetta2.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;

class WorkflowTest : public test::FreshProgramTest {
protected:
    TV75x* main = Forms().V75x;
};

TEST_F(WorkflowTest, ImportMarkComputeGradeSaveAndLoad) {
    // A V75 start list copied from the operator's page.
    QApplication::clipboard()->setText(QString::fromStdString(test::TabPage("V75", "")));
    Forms().ATGBrowser->Show();
    test::Press(Find<QPushButton>(Forms().ATGBrowser, "KnV75"));
    ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    ASSERT_EQ(Sys().StartListsExist, 1);
    EXPECT_TRUE(Forms().Data->isVisible());

    // Horses 1 and 2 of every leg: 1 in A, 2 in B.
    for (int leg = 1; leg <= kLegs; ++leg) {
        test::Press(main->MarkCell[leg][1][1]);
        test::Press(main->MarkCell[leg][2][2]);
    }
    EXPECT_EQ(Sys().FullSystemSize, 128);
    // The board shows the marks it was given on the main window.
    EXPECT_EQ(Forms().Data->MarkSquare[3][1][1]->brushColor(), clFuchsia);
    EXPECT_EQ(Forms().Data->MarkSquare[3][2][2]->brushColor(), clYellow);

    main->BereknaClick();
    EXPECT_EQ(Sys().RowCount, 128);
    EXPECT_EQ(main->LabelRadantal->text(), "128");

    // The result: horse 1 won every leg; a 7-right row pays 1000 euro.
    TRetta2* result = Forms().Retta2;
    result->Show();
    for (int leg = 1; leg <= kLegs; ++leg) result->SetWinner(leg, 1);
    result->Utd7Edit->setText("1000");
    result->PayoutEditExit(7);
    result->Button1->click();
    EXPECT_EQ(Sys().RowsGraded, 1);
    EXPECT_EQ(result->N7rett->caption(), "1 st");
    EXPECT_EQ(result->N6rett->caption(), "7 st");
    EXPECT_EQ(result->N5rett->caption(), "21 st");

    // Saved and loaded into a fresh program: the same system and result.
    QTemporaryDir dir;
    const QString path = dir.filePath("lauantai");
    Dialogs().fileNames = {path};
    Find<QPushButton>(main, "Button9")->click();
    const auto saved = std::make_unique<SystemData>(Sys());
    test::FreshProgram();
    main = Forms().V75x;
    Dialogs().fileNames = {path + ".Tr7"};
    Find<QPushButton>(main, "Button8")->click();
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    const SystemData& d = Sys();
    EXPECT_EQ(d.RowCount, 128);
    EXPECT_EQ(d.CouponCount, saved->CouponCount);
    EXPECT_EQ(d.HorseLabels[1][2], saved->HorseLabels[1][2]);
    for (int leg = 1; leg <= kLegs; ++leg) EXPECT_EQ(d.CorrectRow[leg], 1) << leg;
    EXPECT_EQ(main->MarkCell[5][2][2]->color(), clYellow);
    EXPECT_EQ(Forms().Data->MarkSquare[5][2][2]->brushColor(), clYellow);

    // Graded again after the load, the result is the same.
    result = Forms().Retta2;
    result->Show();
    result->Button1->click();
    EXPECT_EQ(result->N7rett->caption(), "1 st");
    EXPECT_EQ(result->N6rett->caption(), "7 st");
}

}  // namespace
}  // namespace trabol
