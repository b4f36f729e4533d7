/*
 * Shows the ABCD distribution list as a two-column grid, one row per distribution with its text
 * and whether it is allowed, kept in step with the exclusion flags in the shared SystemData.
 * FillAbcdList writes the texts and marks every row allowed. Clicks on a row and the two "all"
 * buttons change the flags through free functions of the same names, then rewrite column 1. Each
 * user change ends in AfterListChange. RefreshAbcdGrid runs on every activation and rebuilds
 * column 1 and the count from the flags.
 */
#include "conditions/TABCDlista.h"

#include <QHeaderView>

#include "conditions/AbcdDistributions.h"
#include "conditions/ConditionResetUi.h"
#include "conditions/TInfoABCD.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"

namespace trabol {
namespace {

// The two texts column 1 can hold; RefreshAbcdGrid picks between them from AbcdNejFlags, where 1
// means excluded.
const char* const kAllowed = "  Kyllä";
const char* const kExcluded = "      Ei";

}  // namespace

TABCDlista::TABCDlista() : Form(QStringLiteral("ABCDlista"), QStringLiteral("ABCD-lista"), 420, 352) {
    SetFixedBorder();
    setColor(clLightYellow);

    // One row more than there are distributions, so that distribution k sits on row k and row 0
    // carries the headings.
    ABClista = new QTableWidget(kDistributions + 1, 2, this);
    ABClista->setObjectName("ABClista");
    ABClista->setGeometry(8, 8, 186, 336);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSize(9);
    ABClista->setFont(courier);
    ABClista->horizontalHeader()->setFont(courier);
    ABClista->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ABClista->horizontalHeader()->setSectionsClickable(false);
    ABClista->verticalHeader()->hide();
    ABClista->setColumnWidth(0, 87);
    ABClista->setColumnWidth(1, 75);
    ABClista->verticalHeader()->setMinimumSectionSize(16);
    ABClista->verticalHeader()->setDefaultSectionSize(16);
    ABClista->setSelectionBehavior(QAbstractItemView::SelectRows);
    ABClista->setSelectionMode(QAbstractItemView::SingleSelection);
    ABClista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ABClista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ABClista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row 0 stays in view as the fixed header row.
    ABClista->setRowHidden(0, true);
    // Row 0 is hidden, but the range check in the lambda still keeps any index outside
    // 1..kDistributions from reaching the toggle.
    connect(ABClista, &QTableWidget::cellPressed, this, [this](int row, int) {
        // Only the rows of the 120 distributions toggle.
        if (row >= 1 && row <= kDistributions) ToggleAbcdListRow(row);
    });

    Label1 = new Label(this, "Label1", "0 ei", 206, 104, 100, 18);
    Label1->setFontSpec(QStringLiteral("Arial"), 15, true);
    new Label(this, "Label2", "Valitse mitkä vaihtoehdot sallitaan", 206, 10, -1, -1);
    new Label(this, "Label3", "tai  ei sallita järjestelmässä.", 206, 26, -1, -1);
    new Label(this, "Label4", "Napsauta hiirellä riviä tehdäksesi", 206, 50, -1, -1);
    new Label(this, "Label5", "valinnan kyllä tai ei.", 206, 66, -1, -1);

    auto* none = MakeButton(this, "Button2", "Ei kaikkiin", 206, 136, 110, 25);
    auto* all = MakeButton(this, "Button3", "Kyllä kaikkiin", 206, 166, 110, 25);
    auto* help = MakeButton(this, "Button4", "?", 322, 136, 25, 25);
    auto* back = MakeButton(this, "Button1", "Paluu", 206, 319, 110, 25);
    connect(none, &QPushButton::clicked, this, [this] { ExcludeAllAbcdListRows(); });
    connect(all, &QPushButton::clicked, this, [this] { AllowAllAbcdListRows(); });
    connect(help, &QPushButton::clicked, this, [] { Forms().InfoABCD->Show(); });
    connect(back, &QPushButton::clicked, this, [this] { Close(); });
}

void TABCDlista::FormCreate() {
    PlaceOnScreen(300, 60);
    FillAbcdList();
}

// Reuses the existing item where there is one. A row 0 text also goes into the horizontal header,
// which takes a fresh item each time and deletes the one it held; the header is what shows the
// headings while row 0 stays hidden.
void TABCDlista::SetCell(int column, int row, const QString& text) {
    if (QTableWidgetItem* item = ABClista->item(row, column)) item->setText(text);
    else ABClista->setItem(row, column, new QTableWidgetItem(text));
    if (row == 0) ABClista->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
}

QString TABCDlista::CellText(int column, int row) const {
    const QTableWidgetItem* item = ABClista->item(row, column);
    return item ? item->text() : QString();
}

// The texts are entries 1..kDistributions of AbcdDistributionTexts, as FillAbcdDistributionTexts
// leaves them. Column 1 starts as allowed on every row whatever the flags say, until
// RefreshAbcdGrid rewrites it.
void TABCDlista::FillAbcdList() {
    SystemData& d = Sys();
    SetCell(0, 0, " A  B  C  D");
    SetCell(1, 0, "  Ehdot");
    FillAbcdDistributionTexts(d);
    for (int k = 1; k <= kDistributions; ++k) {
        SetCell(0, k, QString::fromStdString(d.AbcdDistributionTexts[std::size_t(k)]));
        SetCell(1, k, QString::fromUtf8(kAllowed));
    }
}

void TABCDlista::ShowCount() { Label1->setText(QStringLiteral("%1 ei").arg(Sys().AbcdNejCount)); }

// Runs after every change made here. ADlistaJa on the main window is ticked while at least one
// distribution is excluded, and the computed result is cleared.
void TABCDlista::AfterListChange() {
    ShowCount();
    Forms().V75x->ADlistaJa->setChecked(Sys().AbcdNejCount > 0);
    ClearComputedResult();
}

// A k out of range is ignored. The qualified call reaches the free function, which the member of
// the same name would otherwise hide; it flips the flag of k and returns whether k is now
// excluded.
void TABCDlista::ToggleAbcdListRow(int k) {
    if (k < 1 || k > kDistributions) return;
    flag excluded = trabol::ToggleAbcdListRow(Sys(), k);
    SetCell(1, k, QString::fromUtf8(excluded ? kExcluded : kAllowed));
    AfterListChange();
}

void TABCDlista::ExcludeAllAbcdListRows() {
    SetAllAbcdListRows(Sys(), true);
    for (int k = 1; k <= kDistributions; ++k) SetCell(1, k, QString::fromUtf8(kExcluded));
    AfterListChange();
}

void TABCDlista::AllowAllAbcdListRows() {
    SetAllAbcdListRows(Sys(), false);
    for (int k = 1; k <= kDistributions; ++k) SetCell(1, k, QString::fromUtf8(kAllowed));
    AfterListChange();
}

// Unlike AfterListChange, this neither touches the main window's box nor clears the result, so
// merely opening the window changes nothing there. The count is recounted from the flags and
// stored back into AbcdNejCount.
void TABCDlista::RefreshAbcdGrid() {
    SystemData& d = Sys();
    for (int k = 1; k <= kDistributions; ++k)
        SetCell(1, k, QString::fromUtf8(d.AbcdNejFlags[std::size_t(k)] == 1 ? kExcluded : kAllowed));
    d.AbcdNejCount = byte(CountExcludedDistributions(d));
    ShowCount();
}

// The main window can clear the exclusions behind this window's back; the
// list is shown as it stands whenever the user comes to it.
void TABCDlista::FormActivate() { RefreshAbcdGrid(); }

}  // namespace trabol
