// The main window's A/B/C/D condition list and distribution block.
#include "core/AbcdConditions.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "markdisplay/MarkDisplayUi.h"
#include "platform/Dialogs.h"

namespace trabol {
namespace {

// Existing items are rewritten; a new item is created only for non-empty text, so blanking a cell
// that never had one leaves it without an item, which GridText reads as empty too.
void SetGridText(QTableWidget* grid, int row, int col, const QString& text) {
    if (QTableWidgetItem* item = grid->item(row, col)) item->setText(text);
    else if (!text.isEmpty()) grid->setItem(row, col, new QTableWidgetItem(text));
}

// A cell with no item gives an empty string, so callers treat unset and blank cells alike.
QString GridText(const QTableWidget* grid, int row, int col) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

}  // namespace

void TV75x::AbcdGroupCellPressed(int slot, int leg, int group) {
    SystemData& d = Sys();
    // The toggle reads the pressed cell from this code rather than from parameters: group in the
    // tens, leg in the units, so group 3, leg 5 gives 35.
    d.ClickedAbcdCode = 10 * group + leg;
    const AbcdCellToggle t = ToggleAbcdConditionCell(d, RullistV->value(), slot);
    // Condition 0 means nothing was toggled, so nothing is repainted and the list is not rebuilt.
    if (t.condition == 0) return;
    ApplyLook(GroupCell[slot][leg][group], AbcdGroupCellLook(d, leg, group, t.condition));
    // Only the count cells the toggle reports as changed are repainted.
    for (int k : t.changedCounts) ApplyLook(CountCell[slot][k], AbcdCountCellLook(d, k, t.condition));
    RefreshAbcdList();
}

void TV75x::AbcdCountCellPressed(int slot, int count) {
    SystemData& d = Sys();
    // For a count cell the code is the count alone, with no tens digit.
    d.ClickedAbcdCode = count;
    if (!ToggleAbcdConditionCount(d, RullistV->value(), slot)) return;
    ResetResultLabels();
    // The condition is worked out from the scroll position and the slot; the cell turns red when
    // that count is forbidden for it and lime otherwise.
    const int c = AbcdSlotCondition(RullistV->value(), slot);
    CountCell[slot][count]->setColor(d.AbcdCountForbidden[count][c] == 1 ? clRed : clLime);
}

void TV75x::RefreshAbcdList() {
    SystemData& d = Sys();
    ResetSystemDisplay();
    // The heading is rewritten only when the recount reports a change; the rows are rebuilt either
    // way.
    if (RecountActiveAbcdConditions(d))
        Labelantalvlk->setText(QString::fromStdString(AbcdHeading(d.ActiveAbcdConditionCount)));
    RebuildAbcdListRows();
}

void TV75x::RefreshAbcdCounts() {
    ResetSystemDisplay();
    RebuildAbcdListRows();
}

void TV75x::RebuildAbcdListRows() {
    const std::vector<AbcdListRow> rows = BuildAbcdListRows(Sys());
    // Row 0 holds the header, so the distributions fill rows 1 to kDistributions; rows past the
    // built list are blanked so that a shorter list leaves no stale rows.
    for (int r = 1; r <= kDistributions; ++r) {
        const bool listed = r <= int(rows.size());
        const AbcdListRow* row = listed ? &rows[std::size_t(r - 1)] : nullptr;
        SetGridText(ABClista, r, 0, listed ? QString::fromStdString(row->distribution) : QString());
        SetGridText(ABClista, r, 1, listed ? QString::fromStdString(row->rows) : QString());
        SetGridText(ABClista, r, 2, listed ? QString::fromStdString(row->kept) : QString());
    }
}

void TV75x::ClearAbcdConditions() {
    if (!AskYesNo("Otetaanko kaikki merkinnät pois taulukosta?")) return;
    // The tables are cleared before the size is recomputed, so the new size ignores the removed
    // conditions.
    ClearAbcdConditionTables(Sys());
    Labelantalvlk->setText(QString::fromStdString(AbcdHeading(0)));
    RecomputeSystemSize();
    ClearGroupList();
    ResetSystemDisplay();
}

void TV75x::ScrollAbcdList() { PaintGroupListRows(); }

void TV75x::ClearAbcdNejFlags() {
    if (!AskYesNo("Otetaanko kaikki \"ei\" listasta pois?")) return;
    ClearNejFlags(Sys());
    RecomputeSystemSize();
    NejPanel->setCaption(QStringLiteral("0 Nej"));
    ResetSystemDisplay();
}

void TV75x::ExcludeListedDistributions() {
    if (AskYesNo("Merkitäänkö kaikki listatut jakaumat \"ei\"?")) ExcludeAllAbcdRows();
}

void TV75x::ExcludeAllAbcdRows() {
    SystemData& d = Sys();
    ResetResultLabels();
    // Excluding rows invalidates the shown price, so the price labels are hidden and the row count
    // reads 0.
    for (Label* l : {Prisrader, Prisavg, Pristot}) l->hide();
    // Only the rows the exclusion reports get "Nej" in the kept column.
    for (int r : ExcludeListedDistributionRows(d)) SetGridText(ABClista, r, 2, QStringLiteral("  Nej "));
    LabelRadantal->setText(QStringLiteral("0"));
    NejPanel->setCaption(QString::number(d.AbcdNejCount) + QStringLiteral(" Nej"));
}

void TV75x::AbcdListPressed(int row, int column) {
    SystemData& d = Sys();
    d.AbcdGridCol = column;
    d.AbcdGridRow = row;
    ToggleMainAbcdRow();
}

void TV75x::ToggleMainAbcdRow() {
    SystemData& d = Sys();
    // A click on an empty cell, including a row past the listed distributions, changes nothing.
    if (GridText(ABClista, d.AbcdGridRow, d.AbcdGridCol).isEmpty()) return;
    const AbcdRowToggle t = ToggleListedDistribution(d, d.AbcdGridRow);
    if (!t.toggled) return;  // the header row
    ResetResultLabels();
    for (Label* l : {Prisrader, Prisavg, Pristot}) l->hide();
    if (t.textBroken) ShowMessage("Något är fel. Avsluta!");
    NejPanel->setCaption(QString::number(d.AbcdNejCount) + QStringLiteral(" Nej"));
    // The kept column takes the text the toggle returns for that row.
    SetGridText(ABClista, d.AbcdGridRow, 2, QString::fromStdString(t.kept));
}

void TV75x::InitAbcdListHeader() {
    // The header items are set without checking for existing ones, unlike SetGridText.
    auto set = [this](int col, const char* text) { ABClista->setItem(0, col, new QTableWidgetItem(QString::fromUtf8(text))); };
    set(0, " A  B  C  D");
    set(1, "  Rader");
    set(2, " Kvar");
}

}  // namespace trabol
