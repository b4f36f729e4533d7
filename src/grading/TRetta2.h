#pragma once

#include <QLineEdit>
#include <QTableWidget>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

// The correct row and the grading of the system.
class TRetta2 : public Form {
    Q_OBJECT
public:
    TRetta2();
    void FormCreate() override;

    QTableWidget* Rettlista = nullptr;
    Label* N7rett = nullptr;
    Label* N6rett = nullptr;
    Label* N5rett = nullptr;
    QLineEdit* Utd7Edit = nullptr;
    QLineEdit* Utd6Edit = nullptr;
    QLineEdit* Utd5Edit = nullptr;

    // Empties the result list (header and five rows) and the three counts.
    void ClearResultList();
    // Repaints each leg's winner in the colour of its current group.
    void RefreshWinnerLabels();

    // The payout entry for k right (7, 6, 5), and leaving it.
    QLineEdit* PayoutEdit(int k) const;
    void PayoutEditExit(int k);
};

}  // namespace trabol
