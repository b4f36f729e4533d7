// "ABCD-lista": each of the 120 A/B/C/D distributions allowed or excluded.
#pragma once

#include <QPushButton>
#include <QTableWidget>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TABCDlista : public Form {
    Q_OBJECT
public:
    TABCDlista();
    void FormCreate() override;
    void FormActivate() override;

    // Row k (1..120) is distribution k; row 0 holds the headings, which the
    // grid's fixed header shows.
    QTableWidget* ABClista = nullptr;
    Label* Label1 = nullptr;

    QString CellText(int column, int row) const;

    void FillAbcdList();
    void ToggleAbcdListRow(int k);
    void ExcludeAllAbcdListRows();
    void AllowAllAbcdListRows();
    // Column 1, the count and its label written again from the flags.
    void RefreshAbcdGrid();

private:
    void SetCell(int column, int row, const QString& text);
    void ShowCount();
    void AfterListChange();
};

}  // namespace trabol
