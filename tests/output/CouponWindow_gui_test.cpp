/*
 * Drives the coupon print window against a recording printer and a temporary program directory.
 * Creating the form reads the settings file ninstV75.kup, and saving writes it from the fields.
 * Activating the form renews the printable range. The tests also cover printing a range or a test
 * coupon, passing a stake box to the main window, moving a mark in the position dialog, and the
 * merge panel that joins single rows. The recording surface keeps each print operation, so the
 * tests check texts and line positions without paper.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <cstdio>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/NumberText.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "output/CouponSettings.h"
#include "output/TFyllikup.h"
#include "output/TJusteraV7.h"
#include "output/TRadinsats.h"
#include "platform/QtPrintSurface.h"
#include "platform/RecordingSurface.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

class CouponWindowTest : public test::FreshProgramTest {
protected:
    void SetUp() override {
        // The recording surface stands in for the printer for the whole test, so printed output
        // and the orientation written to the settings file both come from it.
        SetPrinter(&printer);
        ASSERT_TRUE(dir.isValid());
        // The trailing slash lets file names be appended to ProgramDir directly, as the settings
        // path below is built.
        Sys().ProgramDir = QDir(dir.path()).absolutePath().toStdString() + "/";
    }
    // A system of `count` coupons, coupon k holding horse k in every leg.
    void Coupons(int count) {
        SystemData& d = Sys();
        // SystemExists and CouponCount mark a system as present; RowTable is indexed from 1 in
        // both leg and coupon.
        d.SystemExists = 1;
        d.CouponCount = count;
        for (int k = 1; k <= count; ++k)
            for (int leg = 1; leg <= 7; ++leg) d.RowTable[leg][k] = 1 << ((k - 1) % 16);
    }
    void Click(const char* name) { Find<QPushButton>(w, name)->click(); }

    TFyllikup* w = Forms().Fyllikup;
    RecordingSurface printer;
    QTemporaryDir dir;
};

TEST_F(CouponWindowTest, SettingsFileIsReadAtCreationAndWrittenBySave) {
    const std::string path = Sys().ProgramDir + "ninstV75.kup";
    std::vector<std::string> lines = {"120", "90", "600", "1700", "8", "50", "nej", "ny", "Liberation Serif",
                                      "11", "Landscape", "Fet", "ejKursiv", "ejUnderstruken", "ejGenomstruken",
                                      "3", "-5", "6", "-2", "Ja", "125", "1590", "610", "1570", "700", "1600"};
    ASSERT_TRUE(WriteTextLines(path, lines));
    // FormCreate is what reads the file. The spin boxes, check boxes, font and SystemData fields
    // then hold its values, for example entry 16 "-5" in JusterpS and entry 18 "-2" as the
    // rotation.
    w->FormCreate();
    EXPECT_EQ(w->tmarginalK->value(), 120);
    EXPECT_EQ(w->vmarginalK->value(), 90);
    EXPECT_EQ(w->skrivbrK->value(), 1700);
    EXPECT_EQ(w->JusterpS->value(), -5);
    EXPECT_EQ(w->CouponPrintSpins.rotation, -2);
    EXPECT_FALSE(w->Fyllaiinsatsen->isChecked());
    EXPECT_TRUE(w->Nykupong->isChecked());
    EXPECT_TRUE(w->Numrerakupong->isChecked());
    EXPECT_EQ(w->FontDialogV75.font.name, "Liberation Serif");
    EXPECT_TRUE(w->FontDialogV75.font.bold);
    EXPECT_EQ(Sys().CouponPrintPortrait, 0);
    EXPECT_EQ(Sys().StakeFieldTop, 125);
    EXPECT_EQ(Sys().NumberCouponsSetting, 1);

    // A change of a field reaches its copy, and the save writes the copies.
    w->StrecklengdK->setValue(60);
    // The old file is removed so that the read below can only see what the save wrote.
    std::remove(path.c_str());
    Click("Knappspara");
    std::vector<std::string> written;
    ASSERT_TRUE(ReadTextLines(path, written, SIZE_MAX));
    lines[5] = "60";
    lines[10] = "Portrait";  // the recording printer's orientation
    EXPECT_EQ(written, lines);
}

TEST_F(CouponWindowTest, AMalformedFileKeepsWhatWasReadBeforeTheFault) {
    ASSERT_TRUE(WriteTextLines(Sys().ProgramDir + "ninstV75.kup", {"150", "160", "640", "text"}));
    w->FormCreate();
    // The read stops at "text", the fourth entry. The height 640 read before it stays, while the
    // margins go back to 100 although the file gave 150 and 160. Width, font size and positions
    // keep their defaults, and no message is shown.
    EXPECT_EQ(w->tmarginalK->value(), 100);
    EXPECT_EQ(w->vmarginalK->value(), 100);
    EXPECT_EQ(w->skrivhojdK->value(), 640);
    EXPECT_EQ(w->skrivbrK->value(), 1600);
    EXPECT_EQ(w->FontDialogV75.font.size, 10);
    EXPECT_EQ(Sys().StakeFieldLeft, 1580);
    EXPECT_TRUE(Dialogs().messages.isEmpty());
}

TEST_F(CouponWindowTest, ActivationRenewsThePrintRange) {
    Coupons(5);
    // The first activation sets the range for 5 coupons. The second shows it is recomputed to
    // 1..20, with the spin box maximum and the group title following.
    w->FormActivate();
    Coupons(20);
    w->FormActivate();
    EXPECT_EQ(w->Skrivfromkup->value(), 1);
    EXPECT_EQ(w->Skrivtomkup->value(), 20);
    EXPECT_EQ(w->Skrivtomkup->maximum(), 20);
    EXPECT_EQ(w->RangeGroup->title(), " 20 kupongia ");
}

TEST_F(CouponWindowTest, PrintsTheRangeOrRefusesAReversedOne) {
    Coupons(12);
    w->FormActivate();
    w->Skrivfromkup->setValue(3);
    w->Skrivtomkup->setValue(3);
    // With numbering on, the last text on the page is the coupon label; choosing one coupon gives
    // one document of one page.
    w->Numrerakupong->setChecked(true);
    Click("Knappskriv");
    EXPECT_EQ(printer.Documents(), 1);
    EXPECT_EQ(printer.Pages(), 1);
    EXPECT_EQ(printer.Texts().back().text, "K 3 (3)");

    printer.Clear();
    w->Skrivfromkup->setValue(5);
    w->Skrivtomkup->setValue(4);
    Click("Knappskriv");
    // A from-number above the to-number prints nothing and only shows the message.
    EXPECT_TRUE(printer.ops.empty());
    EXPECT_EQ(Dialogs().messages, QStringList{"     Kuponkien numerot?     "});
}

TEST_F(CouponWindowTest, TestCouponUsesTheWindowsStakes) {
    SetDecimalSeparator(',');  // the texts below are a Finnish user's
    Click("Button4");
    ASSERT_EQ(printer.Documents(), 1);
    EXPECT_EQ(printer.ops.front().text, "Testikuponki");
    auto texts = printer.Texts();
    ASSERT_GE(texts.size(), 9u);
    // Entry 8 is entry 7 times the 0,05 stake: 36864 x 0,05 = 1843,20.
    EXPECT_EQ(texts[7].text, "36864");
    EXPECT_EQ(texts[8].text, "1843,20");  // the 0,05 box ticked
}

TEST_F(CouponWindowTest, LeavingAStakeBoxTicksTheMainWindowsBox) {
    SetDecimalSeparator(',');  // the texts below are a Finnish user's
    SystemData& d = Sys();
    d.RowCount = 10;
    QCheckBox* two = Find<QCheckBox>(w, "cb2euro");
    {
        // The blocker stops the tick from firing the box's own change handlers, so only the
        // focus-out sent next can tick the main window's box.
        QSignalBlocker block(two);
        two->setChecked(true);
    }
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(two, &out);
    EXPECT_TRUE(Find<QCheckBox>(Forms().V75x, "cb2euro")->isChecked());
    EXPECT_EQ(Forms().V75x->LabelPris->text(), QString::fromUtf8("20,50 €"));
    // The link also runs back: unticking the main window's box unticks this one.
    Find<QCheckBox>(Forms().V75x, "cb2euro")->setChecked(false);
    EXPECT_FALSE(two->isChecked());
}

TEST_F(CouponWindowTest, PositionDialogStepsByATenthOfAMillimetre) {
    SetDecimalSeparator(',');  // the texts below are a Finnish user's
    TJusteraV7* dialog = Forms().JusteraV7;
    Click("Button8");
    EXPECT_TRUE(dialog->isVisible());
    // The edits show tenths as PositionText does: 710 as "71,0" and 1580 as "158,0".
    EXPECT_EQ(dialog->Edit1->text(), "71,0");
    EXPECT_EQ(dialog->Edit2->text(), "158,0");
    auto* up = Find<QWidget>(dialog, "SpinButton2")->findChild<QToolButton*>("UpButton");
    up->click();
    up->click();
    // Each up click adds one tenth, 1580 + 2 = 1582, and the value is stored in SevenOnlyMarkLeft
    // at once.
    EXPECT_EQ(dialog->Edit2->text(), "158,2");
    EXPECT_EQ(Sys().SevenOnlyMarkLeft, 1582);
    auto* down = Find<QWidget>(dialog, "SpinButton1")->findChild<QToolButton*>("DownButton");
    // 715 clicks down from 710 reach -5, shown as "0,-5" because the sign goes on both parts.
    for (int i = 0; i < 715; ++i) down->click();
    EXPECT_EQ(dialog->Edit1->text(), "0,-5");
    Find<QPushButton>(dialog, "Button1")->click();
    EXPECT_FALSE(dialog->isVisible());

    // The next print uses the moved mark at once.
    w->cbendastv7->setChecked(true);
    Coupons(1);
    w->FormActivate();
    Click("Knappskriv");
    bool found = false;
    for (const PrintOp& op : printer.ops)
        found = found || (op.kind == PrintOp::Line && op.x == 100 + 1342 * 10 / 10 && op.y == 100 - 135);
    EXPECT_TRUE(found);
}

TEST_F(CouponWindowTest, MergePanelJoinsTheSystemsSingleRows) {
    SystemData& d = Sys();
    d.SystemExists = 1;
    d.RowCount = 128;
    for (int i = 0; i < 128; ++i)
        for (int leg = 1; leg <= 7; ++leg) d.SingleRowCopy[leg][i + 1] = byte(1 + ((i >> (7 - leg)) & 1));
    Click("Button5");
    EXPECT_EQ(d.MergedCouponCount, 1);
    // Each leg of the single merged coupon lists horses 1 and 2.
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(w->Lavd[std::size_t(leg)]->text(), "1 2 ");
    EXPECT_EQ(w->Label30->text(), "1");

    // Paging stays within the merged coupons.
    d.MergedCouponCount = 40;
    d.MergedCouponsShown = 30;
    // From 30, Button16 reaches 40; Button11 then cannot go past 40, and Button17 goes down to 1.
    Click("Button16");
    EXPECT_EQ(d.MergedCouponsShown, 40);
    Click("Button11");
    EXPECT_EQ(d.MergedCouponsShown, 40);
    Click("Button17");
    EXPECT_EQ(d.MergedCouponsShown, 1);
    EXPECT_EQ(w->Lavd[1]->text(), "1 2 ");
}

}  // namespace
