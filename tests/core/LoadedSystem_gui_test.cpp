// What the windows do with a system saved in one run and loaded in the next.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "core/system_fixture.h"
#include "gui_support.h"
#include "output/TATGFilform.h"
#include "reduction/TChans.h"
#include "reduction/TUtdelningen.h"
#include "startlists/BoardOrder.h"
#include "startlists/OperatorPage.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TData.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;
using trabol::test::Press;

namespace {

class LoadedSystemWindows : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A V75 list, every listed horse marked: percentages in every leg.
    void BringV75List() {
        SystemData& d = Sys();
        ASSERT_FALSE(ImportTabPage(d, test::TabPage("V75", ""), PageGame::V75).refused);
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int h = 1; h <= (leg == 1 ? 3 : 2); ++h) test::SetMark(d, leg, h, 1);
    }

    // Saved with "Tallenna tied.", then loaded with "Avaa tiedosto" in the
    // program started again.
    void SaveAndLoadInANewRun() {
        const QString path = dir.filePath(QStringLiteral("lauantai.Tr7"));
        Dialogs().fileNames = {path};
        Find<QPushButton>(Forms().V75x, "Button9")->click();
        test::FreshProgram();
        Dialogs().fileNames = {path};
        Find<QPushButton>(Forms().V75x, "Button8")->click();
        ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(LoadedSystemWindows, AV75SystemIsV75InTheBetFileAndPayoutWindows) {
    BringV75List();
    SaveAndLoadInANewRun();

    TATGFilform* betFile = Forms().ATGFilform;
    betFile->Show();
    EXPECT_TRUE(betFile->RBSpelval2->isChecked());
    EXPECT_EQ(betFile->Label6->caption(), "V75-1");
    // The race its list names for the first leg ("LOPP 1"), not the game's 5.
    EXPECT_EQ(betFile->Editforstaavdelning->text(), "1");
    betFile->Close();

    TUtdelningen* payout = Forms().Utdelningen;
    payout->Show();
    EXPECT_EQ(payout->Label7->caption().toStdString(), "V75, 7 oikein [€]");
    payout->Button1->click();
    EXPECT_EQ(Sys().GameKind, 2);
}

TEST_F(LoadedSystemWindows, TheWinChanceEstimateOfALoadedSystemReckonsWithItsPercentages) {
    BringV75List();
    SaveAndLoadInANewRun();

    TChans* chans = Forms().Chans;
    chans->Show();
    for (QCheckBox* box : {chans->CBVinnare, chans->CBVillkor, chans->CBABCD, chans->CBStartnr, chans->CBChans,
                           chans->CBUtdelning, chans->CBOvrigt})
        box->setChecked(true);
    for (int leg = 1; leg <= kLegs; ++leg) {
        Sys().WinProbability[leg][1] = Sys().WinProbability[leg][2] = 1;
        Press(chans->rr[leg][1]);
    }
    chans->Button2->click();
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_TRUE(chans->CBUtdelning->isChecked());
}

TEST_F(LoadedSystemWindows, TheBoardOfANewRunShowsTheLoadedOwnOrder) {
    BringV75List();
    SystemData& d = Sys();
    const int own[] = {3, 1, 4, 2};  // by percentage leg 1 is 2, 1, 3
    for (int s = 1; s <= 4; ++s) d.OwnOrder[1][s] = own[s - 1];
    // The board shows the loaded horses from the top in that order, the
    // absent horse 4 after them, and the own order is the one shown.
    auto shown = d.OwnOrder;
    const int closedUp[] = {3, 1, 2, 4};
    for (int s = 1; s <= 4; ++s) shown[1][s] = closedUp[s - 1];
    SaveAndLoadInANewRun();

    TData* board = Forms().Data;
    EXPECT_EQ(Sys().OwnOrder, shown);
    EXPECT_EQ(board->Lordning->text(), "oma");
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(board->HorsePanel[1][closedUp[s - 1]]->y(), SlotTop(s)) << s;
    // The next refresh keeps it too.
    board->RefreshStartListBoard();
    EXPECT_EQ(Sys().OwnOrder, shown);
}
