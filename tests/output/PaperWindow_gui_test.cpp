/*
 * Drives the paper-print window TSkriva through its handlers, against a scratch program folder and
 * a RecordingSurface printer. It then checks the controls, the saved ninst.pap file and what the
 * printer recorded. The window is the shared instance from Forms(), so a value set in one step
 * stays for the next step. The settings test uses this by changing the controls between saving and
 * LoadSettings.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "output/TEgentext.h"
#include "output/TSkriva.h"
#include "platform/RecordingSurface.h"

using namespace trabol;
using namespace trabol::test;

namespace {

// The paper-print window with the program folder in a scratch directory and
// a recording printer; restores both and the window's controls afterwards.
class PaperWindow : public test::FreshProgramTest {
protected:
    void SetUp() override {
        // The trailing slash matters because the settings path is built by plain concatenation, as
        // the ninst.pap check below does.
        Sys().ProgramDir = dir.path().toStdString() + "/";
        SetPrinter(&printer);
    }
    TSkriva* w = Forms().Skriva;
    QTemporaryDir dir;
    RecordingSurface printer;
};

}  // namespace

TEST_F(PaperWindow, SavedSettingsReadBack) {
    w->Kollarank->setChecked(false);
    w->Kollatext->setChecked(false);
    w->Kollaprocenten->setChecked(false);  // not kept in the file
    w->tmarginal->setValue(15);
    w->hmarginal->setValue(7);
    w->litetavstand->setChecked(true);
    PrintFont f;
    f.name = "Courier New";
    f.size = 12;
    f.italic = true;
    w->FontDialog1.font = f;
    // Saving is expected to write exactly 18 lines, and only three of them are checked by
    // position, so moving a setting to another line fails here.
    w->SparaKnappClick();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(Sys().ProgramDir + "ninst.pap", lines, SIZE_MAX));
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "ejRank");
    EXPECT_EQ(lines[10], "litet");
    EXPECT_EQ(lines[13], "Portrait");

    // Each kept control is moved away from its saved value before loading, so each expectation
    // below can pass only if LoadSettings read it back from the file.
    w->Kollarank->setChecked(true);
    w->Kollatext->setChecked(true);
    w->tmarginal->setValue(0);
    w->hmarginal->setValue(0);
    w->normalavstand->setChecked(true);
    w->FontDialog1.font = PrintFont{};
    w->LoadSettings();
    EXPECT_FALSE(w->Kollarank->isChecked());
    EXPECT_FALSE(w->Kollatext->isChecked());
    // Kollaprocenten was unchecked before saving and not touched since, so this only shows that
    // loading does not turn it on.
    EXPECT_FALSE(w->Kollaprocenten->isChecked());
    EXPECT_EQ(w->tmarginal->value(), 15);
    EXPECT_EQ(w->PrintTopMarginMm, 15);
    EXPECT_EQ(w->hmarginal->value(), 7);
    EXPECT_TRUE(w->litetavstand->isChecked());
    EXPECT_EQ(w->PaperFont(), f);
    EXPECT_EQ(printer.Font(), f);
}

TEST_F(PaperWindow, ActivationTakesTheCouponTotalOnlyFromASystem) {
    w->FromkupEdit->setValue(3);
    const QString before = w->LabelNKup->caption();
    // Without a system, activation leaves the total caption as it was and pulls the from-coupon
    // back to 1.
    w->FormActivate();
    EXPECT_EQ(w->LabelNKup->caption(), before);
    EXPECT_EQ(w->FromkupEdit->value(), 1);

    Sys().SystemExists = 1;
    Sys().CouponCount = 7;
    w->FormActivate();
    EXPECT_EQ(w->LabelNKup->caption(), QStringLiteral("Yhteensä 7 kup."));
    EXPECT_EQ(w->TomkupEdit->value(), 7);
    EXPECT_EQ(w->TomkupEdit->maximum(), 7);
    EXPECT_EQ(w->KnappValdaKup->text(), QStringLiteral("Kup lähtien"));
}

TEST_F(PaperWindow, ACancelledFontChoiceStillSetsThePrinterFont) {
    PrintFont f;
    f.name = "Verdana";
    f.size = 9;
    w->FontDialog1.font = f;
    // The script edits the size and then reports a cancel, yet the printer's font name must still
    // come out as Verdana.
    FontDialog::SetScript([](PrintFont& font) {
        font.size = 30;  // what the user tried, then cancelled
        return false;
    });
    w->Button1Click();
    EXPECT_EQ(printer.Font().name, "Verdana");
}

TEST_F(PaperWindow, PrintCarriesTheNotesAsTheMemoShowsThem) {
    TEgentext* notes = Forms().Egentext;
    const QString savedText = notes->Memo1->toPlainText();
    notes->Memo1->setPlainText(QStringLiteral("Ensimmäinen rivi\nToinen"));
    w->Button2Click();
    EXPECT_EQ(printer.Documents(), 1);
    bool first = false, second = false;
    for (const PrintOp& op : printer.Texts()) {
        first |= op.text == "Ensimmäinen rivi";
        second |= op.text == "Toinen" && op.font == notes->FontDialogMemo.font;
    }
    EXPECT_TRUE(first && second);
    // Restores the shared notes memo, which later tests would otherwise see.
    notes->Memo1->setPlainText(savedText);
}

TEST_F(PaperWindow, AWrongRangeIsRefusedWithItsMessage) {
    w->KnappValdaKup->setChecked(true);
    w->FromkupEdit->setValue(4);
    w->TomkupEdit->setValue(2);
    // With the range chosen, a from-coupon of 4 above a to-coupon of 2 stops printing before any
    // document starts.
    w->Button2Click();
    EXPECT_EQ(printer.Documents(), 0);
    ASSERT_EQ(Dialogs().messages.size(), 1);
    EXPECT_EQ(Dialogs().messages[0], QStringLiteral("Kuponkien numerot väärin. Muuta."));
}

TEST_F(PaperWindow, TheMainWindowButtonOpensTheWindow) {
    bool shown = false;
    Form::SetModalHook([&](Form* f) {
        shown = f == w;
        // Closing inside the hook lets the modal show return, and the hook is cleared right after
        // so later tests show forms normally.
        f->Close();
    });
    Press(Find<QPushButton>(Forms().V75x, QStringLiteral("Button3")));
    Form::SetModalHook(nullptr);
    EXPECT_TRUE(shown);
}
