/*
 * Tests for the chance-estimate window, the payout-distribution window, the payout entries shared
 * with the result window, and the help window on win probabilities. The EstimateWindows fixture
 * sets marks and win probabilities in Sys(), picks a row by pressing the window's buttons, and
 * types payouts through each window's exit handler. Each test then starts the run with a button
 * and reads back Sys() fields, captions and the messages that Dialogs() records. Marks and
 * probabilities must be in place before the row is picked and the run is started, because a pick
 * or a mark change empties the shown results.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <functional>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "../core/system_fixture.h"
#include "conditions/AbcdDistributions.h"
#include "core/FormsUi.h"
#include "core/NumberText.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "grading/TRetta2.h"
#include "gui_support.h"
#include "platform/Busy.h"
#include "reduction/PayoutText.h"
#include "reduction/TChans.h"
#include "reduction/TInfoVchans.h"
#include "reduction/TUtdelningen.h"
#include "core/RowFilter.h"
#include "startlists/OperatorPage.h"
#include "startlists/TData.h"
#include "startlists/StartlistImportFixtures.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;
using trabol::test::Press;
using trabol::test::SetMark;

namespace {

class EstimateWindows : public test::FreshProgramTest {
protected:
    // Every criterion box is ticked and all legs count as having percentages, so each test starts
    // with everything on and unticks only what it needs.
    void SetUp() override {
        for (QCheckBox* b : Boxes()) b->setChecked(true);
        Sys().AllLegsHavePercentages = 1;
    }
    // The seven criterion boxes of the window, listed in one place so a test can tick or untick
    // them all together.
    std::vector<QCheckBox*> Boxes() const {
        return {chans->CBVinnare, chans->CBVillkor, chans->CBABCD, chans->CBStartnr,
                chans->CBChans, chans->CBUtdelning, chans->CBOvrigt};
    }
    // Two horses (1 in A, 2 in B) in every leg, win probability 1 each.
    void TwoHorsesPerLeg() {
        // With both probabilities at 1, the two horses of a leg are even: each leg halves the
        // chance, and the seven legs give 2^7 = 128 rows.
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 2; ++h) {
                SetMark(Sys(), leg, h, h);
                Sys().WinProbability[leg][h] = 1;
            }
    }
    // Presses the given horse in each of the seven legs to build a complete row. Pressing the
    // chosen horse again unpicks it, so a second call empties the row.
    void PickRow(int horse) {
        for (int leg = 1; leg <= 7; ++leg) Press(chans->rr[leg][horse]);
    }
    // Setting the text alone stores nothing. The exit handler of the window that owns the edit
    // parses the text into Sys().RowPayout[k] and reformats it. Any edit outside the chance window
    // goes to the result window's handler.
    void TypePayout(QLineEdit* edit, int k, const char* text) {
        edit->setText(QString::fromUtf8(text));
        if (edit->window() == chans) chans->PayoutEditExit(k);
        else Forms().Retta2->PayoutEditExit(k);
    }
    // The chances of 7, 6 and 5 correct, their values, then the sum of the values, in that fixed
    // order.
    QStringList Results() const {
        QStringList r;
        for (Label* l : {chans->Lch7, chans->Lch6, chans->Lch5, chans->Lverde7, chans->Lverde6, chans->Lverde5,
                         chans->Lsumverde})
            r << l->caption();
        return r;
    }
    TChans* chans = Forms().Chans;
};

}  // namespace

// Seven even legs make the run count 2^7 = 128 rows in Label9. After the run the cancel button
// must be hidden again and the busy cursor removed.
TEST_F(EstimateWindows, TwoEvenHorsesPerLegGiveTheKnownChancesAndValues) {
    TwoHorsesPerLeg();
    Sys().RowCount = 100;
    chans->FormActivate();
    // The boxes are unticked after activation, so no criterion removes any of the 128 rows.
    for (QCheckBox* b : Boxes()) b->setChecked(false);
    PickRow(1);
    TypePayout(chans->Utd7Edit, 7, "1000");
    TypePayout(chans->Utd6Edit, 6, "10");
    TypePayout(Forms().Retta2->Utd5Edit, 5, "1");
    chans->Button2->click();
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_EQ(chans->Label9->caption(), "128");
    EXPECT_EQ(Results(), (QStringList{"1", "5", "16", "15625 %", "1094 %", "328 %", "17047 %"}));
    EXPECT_FALSE(chans->KnAvbryt->isVisibleTo(chans));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A marked horse shows its number on yellow and is stored in ChanceRow. Picking an unmarked horse
// in the same leg moves the choice and blanks the old button. Pressing the chosen horse again sets
// the leg back to 0. Any pick empties the earlier result captions.
TEST_F(EstimateWindows, PickingMovesAndUnpicksAndEmptiesTheResults) {
    TwoHorsesPerLeg();
    chans->Lch7->setCaption("x");
    Press(chans->rr[2][2]);
    EXPECT_EQ(Sys().ChanceRow[2], 2);
    EXPECT_EQ(chans->rr[2][2]->caption(), "2");
    EXPECT_EQ(chans->rr[2][2]->color(), clYellow);
    EXPECT_EQ(chans->Lch7->caption(), "");

    Press(chans->rr[2][9]);   // unmarked: white with its number
    EXPECT_EQ(Sys().ChanceRow[2], 9);
    EXPECT_EQ(chans->rr[2][2]->caption(), "");
    EXPECT_EQ(chans->rr[2][2]->color(), clWhite);
    EXPECT_EQ(chans->rr[2][9]->caption(), "9");
    EXPECT_EQ(chans->rr[2][9]->color(), clWhite);

    Press(chans->rr[2][9]);
    EXPECT_EQ(Sys().ChanceRow[2], 0);
    EXPECT_EQ(chans->rr[2][9]->caption(), "");
}

// Both windows read and write Sys().RowPayout, so an entry made in one is shown in the other.
// Values are right-aligned to ten characters ("     12,50"); a longer value such as 100000000,00
// is shown without padding.
TEST_F(EstimateWindows, PayoutEntriesShareOneRuleAndShowTheSameText) {
    // Shown with the desktop's separator.
    const auto shown = [](QString text) { return text.replace(QLatin1Char(','), QLatin1Char(DecimalSeparator())); };
    TypePayout(chans->Utd7Edit, 7, "12,5");
    EXPECT_EQ(Sys().RowPayout[7], 12.5);
    EXPECT_EQ(chans->Utd7Edit->text(), shown("     12,50"));
    EXPECT_EQ(Forms().Retta2->Utd7Edit->text(), shown("     12,50"));

    // A negative payout, a negative decimal part, a non-number, and a value above 100000000 are
    // each refused, leaving both the stored value and the shown text as they were.
    for (const char* bad : {"-0,50", "5,-3", "abc", "100000000,01"}) {
        TypePayout(Forms().Retta2->Utd7Edit, 7, bad);
        EXPECT_EQ(Sys().RowPayout[7], 12.5) << bad;
        EXPECT_EQ(Forms().Retta2->Utd7Edit->text(), shown("     12,50")) << bad;
    }
    TypePayout(Forms().Retta2->Utd6Edit, 6, "100000000");
    EXPECT_EQ(chans->Utd6Edit->text(), shown("100000000,00"));

    // A change of the result window's entry empties the estimate.
    chans->Lsumverde->setCaption("5 %");
    // Here the text is set without calling the exit handler, so it is the change of text itself
    // that must empty the sum.
    Forms().Retta2->Utd5Edit->setText("3");
    EXPECT_EQ(chans->Lsumverde->caption(), "");
}

// The checks stop in this order: first an incomplete row, then a leg whose probabilities are all
// zero, then a leg with a probability but no marks. Each stop keeps the old captions, hides the
// cancel button and removes the busy cursor.
TEST_F(EstimateWindows, StopsWithTheMessageOfWhatIsMissing) {
    TwoHorsesPerLeg();
    chans->Lch7->setCaption("old");
    Press(chans->rr[1][1]);
    // Set again because the press just emptied the caption, and the test must show that the
    // stopped run leaves the caption alone.
    chans->Lch7->setCaption("old");
    chans->Button2->click();
    EXPECT_EQ(Dialogs().messages, QStringList{"Rivi ei ole valmis. "});

    for (int leg = 2; leg <= 7; ++leg) Press(chans->rr[leg][1]);
    Sys().WinProbability[3][1] = Sys().WinProbability[3][2] = 0;
    chans->Lch7->setCaption("old");
    Dialogs().clear();
    chans->Button2->click();
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Jossain lähdössä vain 0.")});

    Sys().WinProbability[3][16] = 5;   // a probability, but no mark left in leg 3
    SetMark(Sys(), 3, 1, 0);
    SetMark(Sys(), 3, 2, 0);
    Dialogs().clear();
    chans->Button2->click();
    EXPECT_EQ(Dialogs().messages, QStringList{"Anna koko rivi."});
    EXPECT_EQ(chans->Lch7->caption(), "old");
    EXPECT_FALSE(chans->KnAvbryt->isVisibleTo(chans));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Only the payout part is dropped. The run still counts 128 rows and fills in the chances.
TEST_F(EstimateWindows, MissingPercentagesUntickThePayoutBoxAndTheRunGoesOn) {
    TwoHorsesPerLeg();
    PickRow(1);
    Sys().AllLegsHavePercentages = 0;
    chans->Button2->click();
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Voitto-osuus ei voi laskea, koska prosentit puuttuvat.")});
    EXPECT_FALSE(chans->CBUtdelning->isChecked());
    EXPECT_EQ(chans->Label9->caption(), "128");
    EXPECT_FALSE(chans->Lch7->caption().isEmpty());
}

// Four legs of 16 horses and three of one give 16^4 = 65536 rows, a run long enough to be
// cancelled partway. A partial count therefore lies strictly between 0 and 65536.
TEST_F(EstimateWindows, AStoppedRunKeepsTheShownResults) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= (leg <= 4 ? 16 : 1); ++h) {
            SetMark(Sys(), leg, h, 1);
            Sys().WinProbability[leg][h] = 1;
        }
    PickRow(1);
    chans->Lsumverde->setCaption("7 %");
    ClickWatch::ScriptCancelAfter(3);
    chans->Button2->click();
    EXPECT_EQ(Dialogs().messages, QStringList{"Laskenta on keskeytetty."});
    EXPECT_EQ(chans->Lsumverde->caption(), "7 %");
    EXPECT_GT(chans->Label9->caption().toInt(), 0);
    EXPECT_LT(chans->Label9->caption().toInt(), 65536);
    EXPECT_FALSE(chans->KnAvbryt->isVisibleTo(chans));
}

// When no row passes, the count is 0 and every result shows a dash instead of a number.
TEST_F(EstimateWindows, NoWeightShowsDashes) {
    TwoHorsesPerLeg();
    PickRow(1);
    // Every count of A winners forbidden: no row passes.
    for (int n = 0; n <= 7; ++n) Sys().WinnerCountAllowed[n][1] = 0;
    chans->Button2->click();
    EXPECT_EQ(chans->Label9->caption(), "0");
    EXPECT_EQ(Results(), (QStringList{"-", "-", "-", "-", "-", "-", "-"}));
}

// FormShow copies the main window's three boxes into the window's own boxes, while CBVinnare keeps
// the state the window gave it. The row-count entry takes RowCount on activation, and its exit
// handler stores the count in EstimateRowCount. It puts back 250 for 0, 1000001 and non-numbers.
TEST_F(EstimateWindows, ShowingAndActivatingTakeTheMainWindowsState) {
    TV75x* main = Forms().V75x;
    for (QCheckBox* b : {main->VlkstartnrJA, main->VlkvinstchJA, main->Vlkovrigt}) b->setChecked(false);
    chans->CBVinnare->setChecked(false);
    chans->FormShow();
    EXPECT_FALSE(chans->CBStartnr->isChecked());
    EXPECT_FALSE(chans->CBChans->isChecked());
    EXPECT_FALSE(chans->CBUtdelning->isChecked());
    EXPECT_FALSE(chans->CBOvrigt->isChecked());
    EXPECT_FALSE(chans->CBVinnare->isChecked());   // its own

    Sys().RowCount = 250;
    chans->FormActivate();
    EXPECT_EQ(chans->EditNRader->text(), "250");
    chans->EditNRaderExit();
    EXPECT_EQ(Sys().EstimateRowCount, 250);
    for (const char* bad : {"0", "1000001", "x"}) {
        chans->EditNRader->setText(bad);
        chans->EditNRaderExit();
        EXPECT_EQ(chans->EditNRader->text(), "250") << bad;
    }
}

// A recount of the system size in the main window must clear results computed for the old marks.
TEST_F(EstimateWindows, AMarkChangeEmptiesTheResults) {
    chans->Lch6->setCaption("3");
    Forms().V75x->RecomputeSystemSize();
    EXPECT_EQ(chans->Lch6->caption(), "");
}

// Without a reduced system, Button27 only shows a message and leaves the window hidden.
TEST_F(EstimateWindows, VoittoMahdOpensOnlyForAReducedSystem) {
    Find<QPushButton>(Forms().V75x, "Button27")->click();
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Ei ole pienenettyä järjestelmää.")});
    EXPECT_FALSE(chans->isVisible());
    Sys().ReducedSystemExists = 1;
    Find<QPushButton>(Forms().V75x, "Button27")->click();
    EXPECT_TRUE(chans->isVisible());
}

// The bounds scale with the stake: 100 at 0,05 € is 2000 stakes, and so is 200 at 0,1 €. With one
// row holding horse 1 in every leg, class 1 takes 100 %. Its bar is 200 wide and its label sits
// 203 pixels right of the bar's start.
TEST_F(EstimateWindows, PayoutDistributionOfEvenLegs) {
    SetDecimalSeparator(',');  // the texts below are a Finnish user's
    SystemData& d = Sys();
    for (int leg = 1; leg <= 7; ++leg) {
        d.LegPercentages[leg][1] = d.LegPercentages[leg][2] = 50;
        d.SingleRowCopy[leg][1] = 1;
    }
    d.AllLegsHavePercentages = 1;
    d.RowCount = 1;
    d.GameCode = "v75";
    d.GameKind = 1;
    TUtdelningen* u = Forms().Utdelningen;
    u->FormActivate();
    EXPECT_EQ(u->Label7->caption(), QString::fromUtf8("V75, 7 oikein [€]"));
    EXPECT_EQ(u->LabelUtdInsats->caption(), QString::fromUtf8("Panos 0,05 €"));
    EXPECT_EQ(Find<Label>(u, "LU12")->caption(), "100");
    EXPECT_EQ(Find<Label>(u, "LU151")->caption(), "180 000");
    u->Button1->click();
    EXPECT_EQ(u->LFP[1]->caption(), "100 %");
    EXPECT_EQ(u->folkestapel[1]->width(), 200);
    EXPECT_EQ(u->LFP[1]->x(), u->folkestapel[1]->x() + 203);
    EXPECT_EQ(u->LFP[2]->caption(), "0 %");
    EXPECT_EQ(u->Lrader[1]->caption(), "1");
    EXPECT_EQ(u->LSP[1]->caption(), "100 %");
    EXPECT_EQ(d.GameKind, 2);   // "Laske" takes the game of the start lists
    EXPECT_TRUE(Dialogs().messages.isEmpty());

    d.GameCode = "gs75";
    u->FormActivate();
    EXPECT_EQ(u->LabelUtdInsats->caption(), QString::fromUtf8("Panos 0,1 €"));
    EXPECT_EQ(Find<Label>(u, "LU12")->caption(), "200");
    EXPECT_EQ(Find<Label>(u, "LU21")->caption(), "200");
    EXPECT_EQ(Find<Label>(u, "LU151")->caption(), "360 000");
}

TEST_F(EstimateWindows, LaskeMakesTheRowEngineReckonWithTheGameOfTheStartLists) {
    SystemData& d = Sys();
    ASSERT_FALSE(ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused);
    d.GameKind = 1;
    // Every leg's horse 1 at 50 %: a row estimated at K / 50^7, which is
    // 2.08 with the common constant and 1.66 with the V75 one.
    for (int leg = 1; leg <= 7; ++leg) d.LegPercentages[leg][1] = 50;
    d.PayoutLowerLimit = 2;
    RowFilterSettings settings;
    settings.payoutInterval = true;
    // Indexed by leg from 1, with slot 0 unused: horse 1 in every leg.
    const int row[8] = {0, 1, 1, 1, 1, 1, 1, 1};
    auto passes = [&] {
        RowFilter f;
        f.Compile(d, settings, FilterPurpose::RowEngine);
        return f.Passes(row);
    };
    EXPECT_TRUE(passes());  // 1.625e12: above the lower limit

    Forms().Utdelningen->Button1->click();
    EXPECT_EQ(d.GameKind, 2);
    EXPECT_FALSE(passes());  // 1.3e12: below it

    d.GameCode = "gs75";
    Forms().Utdelningen->Button1->click();
    EXPECT_EQ(d.GameKind, 3);
    EXPECT_TRUE(passes());
    d.GameCode = "";
    Forms().Utdelningen->Button1->click();
    EXPECT_EQ(d.GameKind, 3);  // no game of the start lists: left as it was
}

// Heading, stake and bounds name one game, the game of the last list: a
// Toto 75 paste after a Swedish list shows the Finnish game, a Swedish list
// after it the Swedish one again.
TEST_F(EstimateWindows, PayoutWindowShowsTheGameOfTheLastList) {
    // Each step brings in a list and reopens the window, which must then show that list's heading,
    // stake and bounds. LU12 and LU21 share one expected bound. The Toto bounds are 125 and 225
    // 000 at a stake of 0,05 €.
    SetDecimalSeparator(',');
    SystemData& d = Sys();
    TUtdelningen* u = Forms().Utdelningen;
    const struct Shown {
        const char* heading;
        const char* stake;
        const char* first;   // LU12, the upper bound of class 1
        const char* last;    // LU151, the lower bound of class 15
    } gs75{"GS75, 7 oikein [€]", "Panos 0,1 €", "200", "360 000"},
        v75{"V75, 7 oikein [€]", "Panos 0,05 €", "100", "180 000"},
        toto{"Jakauma 7 oikein [€]", "Panos 0,05 €", "125", "225 000"};
    auto pasteToto = [] {
        QApplication::clipboard()->setText(QStringLiteral("TOTO75-PELIN\n  2    33   44\n"));
        Forms().Data->Button28Click();
    };
    const struct {
        const char* name;
        std::function<void()> bring;
        Shown shown;
    } steps[] = {
        {"GS75 list", [&] { ASSERT_FALSE(ImportTabPage(d, test::TabPage("GS75", ""), PageGame::GS75).refused); }, gs75},
        {"then Toto 75", pasteToto, toto},
        {"then GS75 again", [&] { ASSERT_FALSE(ImportTabPage(d, test::TabPage("GS75", ""), PageGame::GS75).refused); }, gs75},
        {"V75 list", [&] { ASSERT_FALSE(ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused); }, v75},
        {"then Toto 75", pasteToto, toto},
    };
    for (const auto& step : steps) {
        step.bring();
        u->Show();
        EXPECT_EQ(u->Label7->caption().toStdString(), step.shown.heading) << step.name;
        EXPECT_EQ(u->LabelUtdInsats->caption().toStdString(), step.shown.stake) << step.name;
        EXPECT_EQ(Find<Label>(u, "LU12")->caption().toStdString(), step.shown.first) << step.name;
        EXPECT_EQ(Find<Label>(u, "LU21")->caption().toStdString(), step.shown.first) << step.name;
        EXPECT_EQ(Find<Label>(u, "LU151")->caption().toStdString(), step.shown.last) << step.name;
        u->Close();
    }
    // "Laske" then plays the Finnish game too.
    d.GameKind = 3;
    u->Button1->click();
    EXPECT_EQ(d.GameKind, 1);
}

// With no system rows, the warning leaves all 15 class captions at 0 % and does not touch the
// system column.
TEST_F(EstimateWindows, PayoutDistributionWarnsOfALegWithoutEntries) {
    SystemData& d = Sys();
    for (int leg = 1; leg <= 7; ++leg) d.LegPercentages[leg][1] = d.LegPercentages[leg][2] = 50;
    d.LegPercentages[5][1] = d.LegPercentages[5][2] = 1;
    d.AllLegsHavePercentages = 1;
    TUtdelningen* u = Forms().Utdelningen;
    u->LSP[3]->setCaption("12 %");
    u->Button1->click();
    EXPECT_EQ(Dialogs().messages, QStringList{"Fel. Avbryt!"});
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(u->LFP[k]->caption(), "0 %");
    EXPECT_EQ(u->LSP[3]->caption(), "12 %");   // no system rows: left as it was
}

// The help window carries its caption from the start, and its Button1 hides it.
TEST_F(EstimateWindows, HelpOnWinProbabilities) {
    TInfoVchans* help = Forms().InfoVchans;
    EXPECT_EQ(help->caption(), QString::fromUtf8("Voiton todennäköisyyden määrittäminen"));
    help->Show();
    Find<QPushButton>(help, "Button1")->click();
    EXPECT_FALSE(help->isVisible());
}

using PayoutEntryLook = test::FreshProgramTest;

// The payout entries of both windows, as the program creates them, show the
// user's decimal separator, as do the payouts given in them later: one
// separator down the column.
TEST_F(PayoutEntryLook, EntriesShowTheUsersDecimalSeparatorFromTheStart) {
    // The windows are built after each separator is set, so both create-time entries and later
    // formatted payouts show that separator. FormatPayoutText(10000) pads to ten characters, "
    // 10000,00". The saved separator is put back so later tests see the one they started with.
    const char saved = DecimalSeparator();
    for (const char sep : {'.', ','}) {
        SetDecimalSeparator(sep);
        TRetta2 result;
        TChans chans;
        const QString zero = QStringLiteral("0") + QLatin1Char(sep) + QStringLiteral("00");
        for (int k = 5; k <= 7; ++k) {
            EXPECT_EQ(result.PayoutEdit(k)->text(), zero) << sep << " " << k;
            EXPECT_EQ(chans.PayoutEdit(k)->text(), zero) << sep << " " << k;
        }
        // A payout given later shows the same separator.
        EXPECT_EQ(FormatPayoutText(10000), std::string("  10000") + sep + "00") << sep;
    }
    SetDecimalSeparator(saved);
}
