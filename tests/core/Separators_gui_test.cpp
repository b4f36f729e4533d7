// Every window shows its real numbers with one decimal separator: a price, a
// stake and a coupon position with the comma on every desktop, payouts,
// winnings and the rest with the user's.  One window never mixes "12,50"
// and "12.50".
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <functional>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include "../grading/GradingFixture.h"
#include "core/NumberText.h"
#include "core/TV75x.h"
#include "grading/TRetta2.h"
#include "gui_support.h"
#include "output/TFyllikup.h"
#include "output/TJusteraV7.h"
#include "output/TJusterakupnr.h"
#include "output/TRadinsats.h"
#include "output/TSkriva.h"
#include "output/TTextfil.h"
#include "platform/Controls.h"
#include "platform/LineView.h"
#include "platform/QtPrintSurface.h"
#include "platform/RecordingSurface.h"
#include "reduction/TChans.h"
#include "reduction/TUtdelningen.h"
#include "startlists/OperatorPage.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TData.h"

using namespace trabol;
using trabol::test::Dialogs;

namespace {

// The windows whose numbers are a price, a stake or a coupon position: the
// decimal comma on every desktop.  The text window holds the text report,
// which writes the price with its comma.
const QStringList kCommaWindows = {"V75x",      "Fyllikup",    "Radinsats", "Justerakupnr",
                                   "JusteraV7", "Utdelningen", "Textfil"};

struct ShownText {
    QString window;
    QString text;   // named by window and control
};

// Every text the windows show: titles, captions, button and edit texts,
// group titles, table cells, list and combo-box items, spin-box texts and
// the lines of the text window, each named by window and control.
std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> out;
    for (Form* f : Forms().all) {
        auto add = [&](const QObject* o, const QString& text) {
            if (!text.isEmpty()) out.push_back({f->objectName(), f->objectName() + "." + o->objectName() + ": " + text});
        };
        add(f, f->windowTitle());
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (auto* l = qobject_cast<Label*>(w)) add(w, l->caption());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) add(w, b->text());
            if (auto* e = qobject_cast<QLineEdit*>(w)) add(w, e->text());
            if (auto* g = qobject_cast<QGroupBox*>(w)) add(w, g->title());
            if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) add(w, s->text());
            if (auto* c = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < c->count(); ++i) add(w, c->itemText(i));
            if (auto* l = qobject_cast<QListWidget*>(w))
                for (int i = 0; i < l->count(); ++i) add(w, l->item(i)->text());
            if (auto* v = qobject_cast<LineView*>(w))
                for (const QString& line : v->Lines()) add(w, line);
            if (auto* t = qobject_cast<QTableWidget*>(w))
                for (int r = 0; r < t->rowCount(); ++r)
                    for (int c = 0; c < t->columnCount(); ++c)
                        if (QTableWidgetItem* item = t->item(r, c)) add(w, item->text());
        }
    }
    return out;
}

// The shown texts holding a number with another separator than their
// window's: the comma on the price windows, `sep` on the others.  A version
// number and a point of the coupon picture are no reals.
QStringList WrongSeparators(char sep) {
    const QRegularExpression point(QStringLiteral("\\d\\.\\d")), comma(QStringLiteral("\\d,\\d"));
    const QString version = QString::fromStdString(Sys().VersionText);
    QStringList found;
    for (ShownText t : ShownTexts()) {
        t.text.remove(version).remove(QStringLiteral("( 0,0 )"));
        const bool commaWindow = kCommaWindows.contains(t.window);
        const QRegularExpression& wrong = commaWindow || sep == ',' ? point : comma;
        if (wrong.match(t.text).hasMatch()) found << t.text;
    }
    return found;
}

// The first printed text that begins with `head`.
std::string Printed(const RecordingSurface& printer, const std::string& head) {
    for (const PrintOp& op : printer.Texts())
        if (op.text.rfind(head, 0) == 0) return op.text;
    return "(not printed)";
}

using Separators = test::FreshProgramTest;

// The windows, printouts and reports that show money, payouts, stakes and
// positions, after a price, a grading, a look at the coupon positions, the
// payout distribution and the text report, and a print of a coupon and of
// the system on paper, for a user of the decimal comma and one of the point.
TEST_F(Separators, PricesKeepTheCommaAndEveryOtherWindowShowsTheUsersSeparator) {
    std::string couponPrice, testCouponPrice, paperPrice;
    const struct {
        const char* what;
        std::function<std::string()> text;
        const char* comma;   // as shown with ','
        bool usersSeparator;   // with '.' the same with a point
    } cases[] = {
        {"main window stake box", [] { return Forms().V75x->StakeBoxes[1]->text().toStdString(); }, "0,1", false},
        {"main window stake box 0,05", [] { return Forms().V75x->StakeBoxes[0]->text().toStdString(); }, "0,05", false},
        {"main window price", [] { return Forms().V75x->LabelPris->text().toStdString(); }, "3,15 €", false},
        {"coupon window stake box", [] { return Forms().Fyllikup->StakeBoxes[0]->text().toStdString(); }, "0,05", false},
        {"coupon window margins", [] { return Forms().Fyllikup->findChildren<QGroupBox*>()[0]->title().toStdString(); },
         " Marginaali [ 0,1 mm] ", false},
        {"stake field position", [] { return Forms().Radinsats->Edit1->text().toStdString(); }, "12,0", false},
        {"coupon number position", [] { return Forms().Justerakupnr->Edit1->text().toStdString(); }, "60,0", false},
        {"7 right mark position", [] { return Forms().JusteraV7->Edit2->text().toStdString(); }, "158,0", false},
        {"printed coupon price", [&] { return couponPrice; }, "0,30", false},
        {"printed test coupon price", [&] { return testCouponPrice; }, "5529,60", false},
        {"paper print price", [&] { return paperPrice; }, "Hinta 3,15 €", false},
        {"text report price", [] { return Forms().Textfil->MemoLines().filter(QRegularExpression("^Hinta ")).join("|").toStdString(); },
         "Hinta 3,15 €", false},
        {"payout window stake", [] { return Forms().Utdelningen->LabelUtdInsats->caption().toStdString(); }, "Panos 0,1 €", false},
        {"result window payout", [] { return Forms().Retta2->Utd6Edit->text().toStdString(); }, "     12,50", true},
        {"result window winnings", [] { return Forms().Retta2->Vinst6Edit->caption().toStdString(); }, "12,50", true},
        {"result window sum", [] { return Forms().Retta2->VinstSummaEdit->caption().toStdString(); }, "1012,50", true},
        {"chances window payout", [] { return Forms().Chans->Utd6Edit->text().toStdString(); }, "     12,50", true},
        {"board odds", [] { return Forms().Data->OLabel[1][2]->caption().trimmed().toStdString(); }, "12,80", true},
    };
    for (char sep : {',', '.'}) {
        test::FreshProgram(sep);
        RecordingSurface printer;
        SetPrinter(&printer);
        SystemData& d = Sys();
        test::AddCoupon(d, {{1, 2}, {1}, {1}, {1}, {1}, {1}, {1}});
        TRetta2* result = Forms().Retta2;
        for (int leg = 1; leg <= 7; ++leg) result->SetWinner(leg, 1);
        result->Utd7Edit->setText("1000");
        result->PayoutEditExit(7);
        result->Utd6Edit->setText("12,5");
        result->PayoutEditExit(6);
        result->Button1->click();
        Forms().V75x->StakeBoxes[1]->setChecked(true);   // 0,05 + 0,1 per row
        TFyllikup* coupons = Forms().Fyllikup;
        coupons->FormActivate();
        test::Find<QPushButton>(coupons, "Knappskriv")->click();   // one coupon of 2 rows
        couponPrice = Printed(printer, "0");
        printer.Clear();
        test::Find<QPushButton>(coupons, "Button4")->click();   // the test coupon, 36864 rows
        testCouponPrice = Printed(printer, "5");
        d.RowCount = 21;
        Forms().V75x->StakeBoxes[1]->setChecked(false);
        Forms().V75x->StakeBoxes[1]->setChecked(true);
        Forms().Radinsats->Show();
        Forms().Justerakupnr->Show();
        Forms().JusteraV7->Show();
        printer.Clear();
        Forms().Skriva->Button2Click();
        paperPrice = Printed(printer, "Hinta ");
        TTextfil* text = Forms().Textfil;
        text->Show();
        text->Button1->click();   // "Näytä"
        text->FinishLoading();
        ASSERT_FALSE(ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused);
        Forms().Data->RefreshStartListBoard();
        d.GameCode = "gs75";
        Forms().Utdelningen->Show();

        for (const auto& c : cases) {
            std::string expected = c.comma;
            if (sep == '.' && c.usersSeparator) std::replace(expected.begin(), expected.end(), ',', '.');
            EXPECT_EQ(c.text(), expected) << c.what << " with '" << sep << "'";
        }
        EXPECT_EQ(WrongSeparators(sep).join("\n").toStdString(), "") << "with '" << sep << "'";
        Dialogs().clear();
    }
}

}  // namespace
