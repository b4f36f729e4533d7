#include "grading/TRetta2.h"

#include <QHeaderView>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "reduction/PayoutEntryUi.h"
#include "reduction/TChans.h"

namespace trabol {

TRetta2::TRetta2() : Form(QStringLiteral("Retta2"), QStringLiteral("Oikea rivi"), 640, 480) {
    Rettlista = new QTableWidget(6, 4, this);
    Rettlista->setObjectName("Rettlista");
    Rettlista->setGeometry(16, 240, 300, 120);
    Rettlista->horizontalHeader()->hide();
    Rettlista->verticalHeader()->hide();
    Rettlista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    N7rett = new Label(this, "N7rett", QString(), 340, 240, 60, 17);
    N6rett = new Label(this, "N6rett", QString(), 340, 260, 60, 17);
    N5rett = new Label(this, "N5rett", QString(), 340, 280, 60, 17);
    Utd7Edit = MakeEdit(this, "Utd7Edit", QStringLiteral("0,00"), 420, 240, 90, 21);
    Utd6Edit = MakeEdit(this, "Utd6Edit", QStringLiteral("0,00"), 420, 264, 90, 21);
    Utd5Edit = MakeEdit(this, "Utd5Edit", QStringLiteral("0,00"), 420, 288, 90, 21);
    for (int k = 5; k <= 7; ++k) {
        QLineEdit* e = PayoutEdit(k);
        e->setAlignment(Qt::AlignRight);
        OnEntryExit(e, [this, k] { PayoutEditExit(k); });
        // Any change of a payout, typed or written, outdates the grading
        // and the win-chance estimate.
        connect(e, &QLineEdit::textChanged, this, [] {
            Sys().RowsGraded = 0;
            if (TChans* chans = Forms().Chans) chans->ClearChanceResults();
        });
    }
}

void TRetta2::FormCreate() {
    for (auto& leg : Sys().Scratched) leg.fill(0);
}

void TRetta2::ClearResultList() {
    Rettlista->setRowCount(6);
    const char* header[4] = {"  Kup", "  7 o", "  6 o", "   5 o"};
    for (int c = 0; c < 4; ++c) {
        Rettlista->setItem(0, c, new QTableWidgetItem(QString::fromUtf8(header[c])));
        for (int r = 1; r <= 5; ++r) Rettlista->setItem(r, c, new QTableWidgetItem(QString()));
    }
    N7rett->setText(QString());
    N6rett->setText(QString());
    N5rett->setText(QString());
}

void TRetta2::RefreshWinnerLabels() {}

QLineEdit* TRetta2::PayoutEdit(int k) const { return k == 7 ? Utd7Edit : k == 6 ? Utd6Edit : k == 5 ? Utd5Edit : nullptr; }

void TRetta2::PayoutEditExit(int k) { LeavePayoutEntry(k, PayoutEdit(k)->text()); }

}  // namespace trabol
