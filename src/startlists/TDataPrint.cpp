#include <QCheckBox>

#include "conditions/ScoringFile.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "platform/Dialogs.h"
#include "platform/QtPrintSurface.h"
#include "startlists/BoardPrint.h"
#include "startlists/TData.h"

namespace trabol {

// "Skriv ut": the start lists on the printer, in the board's order.
void TData::Button13Click() {
    const BoardColumns columns{CBPoeng->isChecked(), CBStreck->isChecked(), CBStr100->isChecked(),
                               CBOdds->isChecked()};
    SnapshotBoardOrder();
    switch (PrintBoard(Printer(), Sys(), columns, FontDialog1.font)) {
    case BoardPrintResult::NothingImported: ShowMessage(" Ei ole mitään tulostettavaa."); break;
    case BoardPrintResult::NoRoom: ShowMessage("Tekstille ei ole tilaa."); break;
    default: break;
    }
}

// "Tecken": the print font; the printer takes the dialog's font whatever the
// answer.
void TData::Button14Click() {
    FontDialog1.Execute(this);
    Printer().SetFont(FontDialog1.font);
}

// "csv": the start lists as a file for spreadsheet programs.
void TData::Button15Click() {
    const SystemData& d = Sys();
    if (d.StartListEverImported == 0) {
        ShowMessage("Hae ensin lähtölista.");
        return;
    }
    const QString chosen =
        AskSaveFileName(this, QStringLiteral("Tallenna csv"), QString(), QString::fromUtf8("För kalkylprogram (*.csv)"));
    if (chosen.isEmpty()) return;
    const std::string path = ForceCsvExtension(chosen.toStdString());
    if (FileExists(path) && !AskWriteOverSystem(path)) return;
    if (!WriteTextLines(path, BoardCsvLines(d)))
        ShowMessage(SaveFailedMessage(path, "Tiedostoa " + path + " ei voitu tallentaa."));
}

}  // namespace trabol
