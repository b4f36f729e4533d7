// Every real number a window shows carries the user's decimal separator:
// one window never mixes "12,50" and "12.50".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <functional>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>

#include "../grading/GradingFixture.h"
#include "core/NumberText.h"
#include "core/TV75x.h"
#include "grading/TRetta2.h"
#include "gui_support.h"
#include "output/TFyllikup.h"
#include "output/TRadinsats.h"
#include "platform/Controls.h"
#include "reduction/TChans.h"
#include "reduction/TUtdelningen.h"
#include "startlists/OperatorPage.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TData.h"

using namespace trabol;
using trabol::test::Dialogs;

namespace {

// Every text the windows show: titles, captions, button and edit texts,
// group titles and table cells, each named by window and control.
QStringList ShownTexts() {
    QStringList out;
    for (Form* f : Forms().all) {
        auto add = [&](const QObject* o, const QString& text) {
            if (!text.isEmpty()) out << f->objectName() + "." + o->objectName() + ": " + text;
        };
        add(f, f->windowTitle());
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (auto* l = qobject_cast<Label*>(w)) add(w, l->caption());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) add(w, b->text());
            if (auto* e = qobject_cast<QLineEdit*>(w)) add(w, e->text());
            if (auto* g = qobject_cast<QGroupBox*>(w)) add(w, g->title());
            if (auto* t = qobject_cast<QTableWidget*>(w))
                for (int r = 0; r < t->rowCount(); ++r)
                    for (int c = 0; c < t->columnCount(); ++c)
                        if (QTableWidgetItem* item = t->item(r, c)) add(w, item->text());
        }
    }
    return out;
}

// The shown texts holding a number with the other separator than `sep`.
// A version number and a point of the coupon picture are no reals.
QStringList OtherSeparator(char sep) {
    const QString other = sep == ',' ? QStringLiteral("\\.") : QStringLiteral(",");
    const QRegularExpression wrong(QStringLiteral("\\d") + other + QStringLiteral("\\d"));
    const QString version = QString::fromStdString(Sys().VersionText);
    QStringList found;
    for (QString t : ShownTexts()) {
        t.remove(version).remove(QStringLiteral("( 0,0 )"));
        if (wrong.match(t).hasMatch()) found << t;
    }
    return found;
}

using Separators = test::FreshProgramTest;

// The windows that show money, payouts, stakes and positions, after a
// price, a grading and a look at the coupon positions and the payout
// distribution, for a user of the decimal comma and one of the point.
TEST_F(Separators, EveryWindowShowsTheUsersSeparatorOnly) {
    const struct {
        const char* what;
        std::function<QString()> text;
        const char* comma;   // as shown with ','; with '.' the same with a point
    } cases[] = {
        {"main window stake box", [] { return Forms().V75x->StakeBoxes[1]->text(); }, "0,1"},
        {"main window price", [] { return Forms().V75x->LabelPris->text(); }, "3,15 €"},
        {"coupon window stake box", [] { return Forms().Fyllikup->StakeBoxes[0]->text(); }, "0,05"},
        {"result window payout", [] { return Forms().Retta2->Utd6Edit->text(); }, "     12,50"},
        {"result window winnings", [] { return Forms().Retta2->Vinst6Edit->caption(); }, "12,50"},
        {"result window sum", [] { return Forms().Retta2->VinstSummaEdit->caption(); }, "1012,50"},
        {"chances window payout", [] { return Forms().Chans->Utd6Edit->text(); }, "     12,50"},
        {"stake field position", [] { return Forms().Radinsats->Edit1->text(); }, "12,0"},
        {"payout window stake", [] { return Forms().Utdelningen->LabelUtdInsats->caption(); }, "Panos 0,1 €"},
        {"board odds", [] { return Forms().Data->OLabel[1][2]->caption().trimmed(); }, "12,80"},
    };
    for (char sep : {',', '.'}) {
        test::FreshProgram(sep);
        SystemData& d = Sys();
        test::AddCoupon(d, {{1, 2}, {1}, {1}, {1}, {1}, {1}, {1}});
        TRetta2* result = Forms().Retta2;
        for (int leg = 1; leg <= 7; ++leg) result->SetWinner(leg, 1);
        result->Utd7Edit->setText("1000");
        result->PayoutEditExit(7);
        result->Utd6Edit->setText("12,5");
        result->PayoutEditExit(6);
        result->Button1->click();
        d.RowCount = 21;
        Forms().V75x->StakeBoxes[1]->setChecked(true);   // 0,05 + 0,1 per row
        Forms().Radinsats->Show();
        ASSERT_FALSE(ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused);
        Forms().Data->RefreshStartListBoard();
        d.GameCode = "gs75";
        Forms().Utdelningen->Show();

        for (const auto& c : cases) {
            QString expected = QString::fromUtf8(c.comma);
            if (sep == '.') expected.replace(QLatin1Char(','), QLatin1Char('.'));
            EXPECT_EQ(c.text().toStdString(), expected.toStdString()) << c.what << " with '" << sep << "'";
        }
        EXPECT_EQ(OtherSeparator(sep).join("\n").toStdString(), "") << "with '" << sep << "'";
        Dialogs().clear();
    }
}

}  // namespace
