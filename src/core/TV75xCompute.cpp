// "Laske kupongit" and "Haravajärjest." on the main window.
#include <QAbstractButton>
#include <QLineEdit>

#include "conditions/GroupConditions.h"
#include "conditions/TGruppvillkor.h"
#include "core/FormsUi.h"
#include "core/RowEngine.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "reduction/TReduceraF.h"

namespace trabol {
namespace {

// Both commands show this text; BereknaeraderClick puts a space before it.
const char* const kPickAHorse = "Valitse ensin vähintään yksi hevonen / lähtö.";
const char* const kDeleteSystem = "Poistetaanko järjestelmä?    ";

}  // namespace

bool TV75x::ReadRowFilterSettings(RowFilterSettings& settings) {
    // Starts from defaults so nothing from an earlier read carries over.
    settings = RowFilterSettings{};
    settings.distributionList = ADlistaJa->isChecked();
    settings.horseNumbers = VlkstartnrJA->isChecked();
    settings.scoring = VlkvinstchJA->isChecked();
    settings.payoutInterval = CBUtdelning->isChecked();
    settings.otherConditions = Vlkovrigt->isChecked();
    std::string bad;
    // On failure, bad names the offending bound for the message.
    if (ReadGroupConditionSettings(Sys(), settings.groups, &bad)) return true;
    ShowMessage(GroupBoundMessage(Sys(), bad));
    return false;
}

void TV75x::BereknaClick() {
    SystemData& d = Sys();
    // A size of 0 means no horse is marked, so there is nothing to compute.
    if (d.FullSystemSize == 0) {
        ShowMessage(kPickAHorse);
        return;
    }
    // Read before anything changes: a bad group bound computes nothing.
    RowFilterSettings settings;
    if (!ReadRowFilterSettings(settings)) return;
    // Declining keeps the reduced system; otherwise its flag is cleared before the run.
    if (d.ReducedSystemExists == 1 && !AskYesNo(kDeleteSystem)) return;
    d.ReducedSystemExists = 0;
    RowRunResult result;
    {
        // The busy cursor and the watch last only for the computation; the block ends them before
        // the result is shown.
        BusyCursor busy;
        // The window is redrawn before the long computation holds the thread.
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
        // A complete run with no rows shows 0 and leaves the leg order and coupon labels as they
        // were.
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
    // SystemExists follows the coupon count held in SystemData, however the run ended.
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
    // Declining keeps the system; otherwise it is dropped before the reduce window opens.
    if (d.SystemExists == 1 && !AskYesNo(kDeleteSystem)) return;
    d.SystemExists = 0;
    Forms().ReduceraF->Show();
}

}  // namespace trabol
