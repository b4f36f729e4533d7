#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "core/TV75x.h"
#include "gui_support.h"
#include "reduction/TProcent.h"
#include "startlists/TData.h"

using namespace trabol;

namespace {

using FreshProgramReset = test::FreshProgramTest;

}  // namespace

// What one test leaves behind, the next one does not see: windows, controls
// and data are back as at start.
TEST_F(FreshProgramReset, PutsWindowsControlsAndDataBack) {
    TData* board = Forms().Data;
    TV75x* main = Forms().V75x;
    TProcent* procent = Forms().Procent;
    const bool panelHidden = board->HorsePanel[4][3]->isHidden();
    const bool streck = board->CBStreck->isChecked();
    const QString order = board->Lordning->text();
    const Colour cell = main->MarkCell[2][1][5]->color();
    const QString row = main->ABClista->item(1, 0) ? main->ABClista->item(1, 0)->text() : QString();
    const int scrolled = main->RullistV->value();
    const bool first = procent->RadioButton1->isChecked();
    const std::string labels = Sys().HorseLabels[1][1];

    board->Show();
    board->HorsePanel[4][3]->setHidden(!panelHidden);
    board->CBStreck->setChecked(!streck);
    board->Lordning->setText("x");
    main->MarkCell[2][1][5]->setColor(clFuchsia);
    main->ABClista->setItem(1, 0, new QTableWidgetItem(QStringLiteral("changed")));
    main->RullistV->setValue(main->RullistV->value() + 3);
    (first ? procent->RadioButton2 : procent->RadioButton1)->setChecked(true);
    Sys().HorseLabels[1][1] = "left behind";
    test::Dialogs().messages << "left behind";

    test::FreshProgram();
    EXPECT_TRUE(board->isHidden());
    EXPECT_EQ(board->HorsePanel[4][3]->isHidden(), panelHidden);
    EXPECT_EQ(board->CBStreck->isChecked(), streck);
    EXPECT_EQ(board->Lordning->text(), order);
    EXPECT_EQ(main->MarkCell[2][1][5]->color(), cell);
    EXPECT_EQ(main->ABClista->item(1, 0) ? main->ABClista->item(1, 0)->text() : QString(), row);
    EXPECT_EQ(main->RullistV->value(), scrolled);
    EXPECT_EQ(procent->RadioButton1->isChecked(), first);
    EXPECT_EQ(Sys().HorseLabels[1][1], labels);
    EXPECT_TRUE(test::Dialogs().messages.isEmpty());
}
