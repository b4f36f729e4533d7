// "Tuotot": the returns ledger, 100 rows of date, stake, win, balance and
// notes typed by the user, saved to and opened from *.eko files and printed.
#pragma once

#include <QPushButton>
#include <QTableWidget>

#include "grading/Ledger.h"
#include "platform/Form.h"
#include "platform/QtPrintSurface.h"

namespace trabol {

class TEkonomi : public Form {
    Q_OBJECT
public:
    TEkonomi();
    void FormCreate() override;

    QTableWidget* StringGrid1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Paluu"
    QPushButton* Button2 = nullptr;  // "Avaa"
    QPushButton* Button3 = nullptr;  // "Tallenna"
    QPushButton* Button4 = nullptr;  // "Tulosta"
    QPushButton* Button5 = nullptr;  // "Kirjasin"
    FontDialog FontDialog1{PrintFont{}};
    double LedgerFontSize = 0;

    Ledger CurrentLedger() const;
    void ShowLedger(const Ledger& ledger);

    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

private:
    QString savePath_;
    QString openPath_;
};

}  // namespace trabol
