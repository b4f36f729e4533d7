// The main window's mark grid and winner-count cells, the recount after a
// mark change and the clearing of all marks.
#include <QCheckBox>

#include "conditions/TGruppvillkor.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "markdisplay/MarkDisplayUi.h"
#include "marks/MarkRules.h"
#include "platform/Dialogs.h"
#include "reduction/TChans.h"
#include "reduction/TProcent.h"
#include "reduction/TReduceraF.h"
#include "startlists/TData.h"

namespace trabol {

void TV75x::MarkCellPressed(int leg, int group, int horse) {
    Sys().ClickedMarkCode = 100 * group + horse;
    MarkToggleLeg(leg);
}

void TV75x::MarkToggleLeg(int leg) {
    MarkToggle t = ToggleMark(Sys(), leg);
    if (t.change == MarkChange::None) return;
    PaintToggledMark(t);
    RecomputeSystemSize();
    CountMarkedHorses();
}

void TV75x::RecomputeSystemSize() {
    SystemData& d = Sys();
    if (TChans* chans = Forms().Chans) chans->ClearChanceResults();
    // A group that has just lost its last horse gets count 0 allowed again,
    // so that an empty group never forbids every row.  The toggle still sees
    // the impossible flags of the previous recount.
    for (int g = 1; g <= kGroups; ++g) {
        if (GroupIsEmpty(d, g) && d.WinnerCountAllowed[0][g] == 0) {
            d.ClickedWinnerCount = 0;
            WinnerCountToggle(g);
        }
    }
    ClearReduceraLabels();
    d.SystemPercentValid = 0;
    ResetSystemDisplay();
    const QString size = QString::number(ComputeFullSystemSize(d));
    Maxrader->setText(size);
    Forms().Data->Maxrader->setText(size);
    if (d.FullSystemSize > 0 && d.ReserveMode == 2) {
        LabelRes->hide();
        ResF->show();
    }
    for (const WinnerCountCell& cell : UpdateImpossibleWinnerCounts(d))
        ApplyLook(WinCell[cell.group][cell.count], WinnerCountLook(d, cell.group, cell.count));
}

void TV75x::ClearReduceraLabels() {
    SystemData& d = Sys();
    TReduceraF& reduce = *Forms().ReduceraF;
    if (reduce.isVisible()) reduce.Close();
    if (d.SystemPercentValid == 1)
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int h = 1; h <= kHorses; ++h) reduce.OLabel[leg][h]->setText(QStringLiteral("   0"));
    d.SystemPercentValid = 0;
}

void TV75x::CountMarkedHorses() {
    const QString count = QString::number(MarkedHorseCount(Sys()));
    Antalkusar->setText(count);
    Forms().Data->Antalkusar->setText(count);
}

void TV75x::WinnerCellPressed(int group, int count) {
    ResetSystemDisplay();
    Sys().ClickedWinnerCount = count;
    WinnerCountToggle(group);
}

void TV75x::WinnerCountToggle(int group) {
    SystemData& d = Sys();
    if (ToggleWinnerCount(d, group)) {
        const int c = d.ClickedWinnerCount;
        WinCell[group][c]->setColor(d.WinnerCountAllowed[c][group] == 1 ? clLime : clRed);
    }
    RefreshAbcdCounts();
}

void TV75x::ClearAllMarks() {
    // On No nothing is touched, the board and the percentage window included:
    // they go on showing the marks that are still there.
    if (!AskYesNo("Otetaanko kaikki merkinnät pois taulukosta?")) return;
    SystemData& d = Sys();
    ClearMarkTables(d);
    RecomputeSystemSize();
    CountMarkedHorses();
    ClearMarkCells();
    ClearWinnersPerGroup();
    ResetSystemDisplay();
    for (int leg = 1; leg <= kLegs; ++leg) d.LegMarksChanged[leg] = 1;
    ClearHorseNumberConditions(d);
    // The group conditions are built on marked horses: switch them off.  Each
    // box that was ticked runs its own handler.
    for (int k = 1; k <= 3; ++k) Forms().Gruppvillkor->CBA[k]->setChecked(false);
    PaintStartListMarks();
    TProcent& percent = *Forms().Procent;
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            percent.SLabel[leg][h]->setColor(clWhite);
            percent.OLabel[leg][h]->setColor(clWhite);
            percent.OLabel[leg][h]->setText(QStringLiteral("   0"));
        }
    }
}

}  // namespace trabol
