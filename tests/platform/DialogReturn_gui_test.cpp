// Windows whose activation puts something back in place, and that open
// dialogs (file, print, font, messages and questions): what the user did in
// the window outlives the dialog.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <functional>

#include "conditions/TChansvillkor.h"
#include "conditions/TGruppvillkor.h"
#include "conditions/TRadvillkor.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "gui_support.h"
#include "output/TATGFilform.h"
#include "output/TFyllikup.h"
#include "output/TSkriva.h"
#include "output/TTextfil.h"
#include "platform/dialog_return.h"
#include "reduction/TChans.h"
#include "reduction/TReduceraF.h"
#include "startlists/TATGBrowser.h"

using namespace trabol;

namespace {

// One window to check: `change` does what a user would do in it, and `kept` says whether that is
// still so after a dialog; a null `kept` makes the test compare the window's place instead.
struct WindowCase {
    const char* name;
    std::function<Form*()> window;
    // What the user does in the window before the dialog; then whether it
    // is still so.
    std::function<void(Form*)> change;
    std::function<bool(Form*)> kept;
};

// Offsets the window by (37, 23) so the move shows; a window at (100, 50) goes to (137, 73).
QPoint Moved(Form* w) { return w->pos() + QPoint(37, 23); }

// Each `window` lambda looks its window up through Forms() only when called, so every run gets the
// window of the current program state. The two condition windows have no `kept`, since what must
// survive there is where the user moved them.
const WindowCase kCases[] = {
    {"paper print: first coupon", [] { return static_cast<Form*>(Forms().Skriva); },
     [](Form*) { Forms().Skriva->FromkupEdit->setValue(3); },
     [](Form*) { return Forms().Skriva->FromkupEdit->value() == 3; }},
    {"coupon print: first coupon", [] { return static_cast<Form*>(Forms().Fyllikup); },
     [](Form*) { Forms().Fyllikup->Skrivfromkup->setValue(3); },
     [](Form*) { return Forms().Fyllikup->Skrivfromkup->value() == 3; }},
    {"text file: the opened text", [] { return static_cast<Form*>(Forms().Textfil); },
     [](Form*) { Forms().Textfil->MemoTextfil->setPlainText(QStringLiteral("Avattu teksti")); },
     [](Form*) { return Forms().Textfil->MemoTextfil->toPlainText() == QStringLiteral("Avattu teksti"); }},
    {"bet file: race date", [] { return static_cast<Form*>(Forms().ATGFilform); },
     [](Form*) { Forms().ATGFilform->Edit1->setText(QStringLiteral("24.12.")); },
     [](Form*) { return Forms().ATGFilform->Edit1->text() == QStringLiteral("24.12."); }},
    {"win chance: number of rows", [] { return static_cast<Form*>(Forms().Chans); },
     [](Form*) { Forms().Chans->EditNRader->setText(QStringLiteral("55")); },
     [](Form*) { return Forms().Chans->EditNRader->text() == QStringLiteral("55"); }},
    {"reduce: scoring condition number", [] { return static_cast<Form*>(Forms().ReduceraF); },
     [](Form*) { Forms().ReduceraF->Ecvnr->setValue(3); },
     [](Form*) { return Forms().ReduceraF->Ecvnr->value() == 3; }},
    {"horse conditions: copied condition", [] { return static_cast<Form*>(Forms().Radvillkor); },
     [](Form*) { Sys().HorseCondClipboardValid = 1; },
     [](Form*) { return Sys().HorseCondClipboardValid == 1; }},
    {"scoring conditions: window place", [] { return static_cast<Form*>(Forms().Chansvillkor); },
     [](Form* w) { w->move(Moved(w)); }, nullptr},
    {"group conditions: window place", [] { return static_cast<Form*>(Forms().Gruppvillkor); },
     [](Form* w) { w->move(Moved(w)); }, nullptr},
    {"capture: import done", [] { return static_cast<Form*>(Forms().ATGBrowser); },
     [](Form*) { Forms().ATGBrowser->LabelKlar->show(); },
     [](Form*) { return !Forms().ATGBrowser->LabelKlar->isHidden(); }},
};

class DialogReturn : public test::FreshProgramTest {
protected:
    // Each case then starts from data marked as an existing system with five coupons; the coupon
    // cases set their first coupon to 3, below that count.
    void SetUp() override {
        SystemData& d = Sys();
        d.SystemExists = 1;
        d.CouponCount = 5;
    }
};

// Cases run in turn on one program state, so each case hides its window at the end before the next
// one is shown.
TEST_F(DialogReturn, WhatTheUserDidOutlivesTheWindowsDialogs) {
    for (const WindowCase& c : kCases) {
        Form* w = c.window();
        w->Show();
        // Lets the show and its activation finish before the change, so the dialog return is the
        // only event acting on the changed window.
        QApplication::processEvents();
        c.change(w);
        // Taken after the change, so a moved window is held to where the user left it rather than
        // where it opened.
        const QPoint place = w->pos();
        test::ReturnFromDialog(w);
        if (c.kept) {
            EXPECT_TRUE(c.kept(w)) << c.name;
        } else {
            EXPECT_EQ(w->pos(), place) << c.name;
        }
        w->hide();
    }
}

}  // namespace
