// "Laske kupongit" and "Haravajärjest." on the main window.
#include <QAbstractButton>
#include <QLineEdit>

#include "conditions/TGruppvillkor.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/RowEngine.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "reduction/TReduceraF.h"

namespace trabol {
namespace {

const char* const kPickAHorse = "Valitse ensin vähintään yksi hevonen / lähtö.";
const char* const kDeleteSystem = "Poistetaanko järjestelmä?    ";

// The group conditions as the group-condition window shows them: its boxes
// CBA1..CBA3 and CB11..CB3100 and its bound edits E1L..E3H, found by name.
// A control the window does not have reads as designed: unticked, "0" and
// "100".  False, with the group and the text, when a bound is not a whole
// number.
bool ReadGroupConditions(GroupConditionSettings& groups, int& badGroup, QString& badText) {
    const Form* window = Forms().Gruppvillkor;
    auto ticked = [&](const QString& name) {
        auto* box = window->findChild<QAbstractButton*>(name);
        return box && box->isChecked();
    };
    auto bound = [&](const QString& name, const char* designed) {
        auto* edit = window->findChild<QLineEdit*>(name);
        return edit ? edit->text() : QString::fromUtf8(designed);
    };
    for (int g = 1; g <= 3; ++g) {
        auto gg = std::size_t(g);
        groups.active[gg] = ticked(QStringLiteral("CBA%1").arg(g));
        for (int c = 1; c <= kConditions; ++c)
            groups.member[gg][std::size_t(c)] = ticked(QStringLiteral("CB%1%2").arg(g).arg(c));
        const QString texts[2] = {bound(QStringLiteral("E%1L").arg(g), "0"), bound(QStringLiteral("E%1H").arg(g), "100")};
        int32* values[2] = {&groups.low[gg], &groups.high[gg]};
        for (int i = 0; i < 2; ++i)
            if (!ParseInt32(texts[i].toStdString(), *values[i])) {
                badGroup = g;
                badText = texts[i];
                return false;
            }
    }
    return true;
}

}  // namespace

bool TV75x::ReadRowFilterSettings(RowFilterSettings& settings) {
    settings = RowFilterSettings{};
    settings.distributionList = ADlistaJa->isChecked();
    settings.horseNumbers = VlkstartnrJA->isChecked();
    settings.scoring = VlkvinstchJA->isChecked();
    settings.payoutInterval = CBUtdelning->isChecked();
    settings.otherConditions = Vlkovrigt->isChecked();
    int group = 0;
    QString text;
    if (ReadGroupConditions(settings.groups, group, text)) return true;
    ShowMessage(QStringLiteral("Ryhmäehdon %1 raja \"%2\" ei ole kokonaisluku.").arg(group).arg(text));
    return false;
}

void TV75x::BereknaClick() {
    SystemData& d = Sys();
    if (d.FullSystemSize == 0) {
        ShowMessage(kPickAHorse);
        return;
    }
    // Read before anything changes: a bad group bound computes nothing.
    RowFilterSettings settings;
    if (!ReadRowFilterSettings(settings)) return;
    if (d.ReducedSystemExists == 1 && !AskYesNo(kDeleteSystem)) return;
    d.ReducedSystemExists = 0;
    RowRunResult result;
    {
        BusyCursor busy;
        repaint();
        ClickWatch watch;
        result = ComputeSystemRows(d, settings, watch.Probe());
    }
    ShowComputedSystem(result);
}

void TV75x::ShowComputedSystem(const RowRunResult& result) {
    SystemData& d = Sys();
    switch (result.end) {
    case RowRunEnd::Complete:
        LabelRadantal->setText(QString::number(result.rowCount));
        if (result.rowCount > 0) {
            qw1->setText(QString::fromStdString(result.legOrderText));
            LabelKup->setText(QString::number(result.couponCount));
        }
        break;
    case RowRunEnd::RowLimit:
        ShowMessage("Liian monta riviä.");
        LabelRadantal->setText("0");
        break;
    case RowRunEnd::Cancelled:
        LabelRadantal->setText("0");
        break;
    }
    if (d.CouponCount > 0) {
        d.SystemExists = 1;
        UpdatePrice();
    } else {
        // No system: nothing of an earlier one may still show.
        d.SystemExists = 0;
        LabelKup->setText("0");
        LabelPris->setText(QString::fromUtf8(" 0 €"));
    }
}

void TV75x::BereknaeraderClick() {
    SystemData& d = Sys();
    if (d.FullSystemSize == 0) {
        ShowMessage(QString(' ') + QString::fromUtf8(kPickAHorse));
        return;
    }
    if (d.SystemExists == 1 && !AskYesNo(kDeleteSystem)) return;
    d.SystemExists = 0;
    Forms().ReduceraF->Show();
}

}  // namespace trabol
