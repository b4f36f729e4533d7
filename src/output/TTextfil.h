// "Tekstitiedosto": the system as a plain-text report in a read-only memo,
// which can be saved, copied, or replaced by any opened *.txt file.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/QtPrintSurface.h"

namespace trabol {

class TTextfil : public Form {
    Q_OBJECT
public:
    TTextfil();
    void FormCreate() override;
    void FormActivate() override;

    QPlainTextEdit* MemoTextfil = nullptr;
    QLineEdit* EditKnr = nullptr;
    QLineEdit* EditKnr2 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label4 = nullptr;
    QCheckBox* Endastkuponger = nullptr;
    QPushButton* Button1 = nullptr;  // "Näytä"
    QPushButton* Spara = nullptr;    // "Tallenna"
    QPushButton* Button2 = nullptr;  // "Avaa"
    QPushButton* Button3 = nullptr;  // "Paluu"
    QPushButton* Button4 = nullptr;  // "Kopio kaikki txt"
    QPushButton* Button5 = nullptr;  // "Kopioi merk. txt"
    QPushButton* Button6 = nullptr;  // "Vaihda kirjasin"
    QPushButton* Button7 = nullptr;  // "Info"
    FontDialog FontDialogFil;

    int32_t CouponRangeFirst = 0;
    int32_t CouponRangeLast = 0;

    // The memo's lines (empty memo: none).
    QStringList MemoLines() const;
    void SetMemoLines(const QStringList& lines);

    void BuildTextReport();   // "Näytä"
    void EditKnrChange();
    void EditKnr2Change();
    void SparaClick();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

protected:
    bool event(QEvent* e) override;

private:
    // The window's own file and font dialogs take the activation away and
    // give it back; that return is not a return to the window.
    void OwnDialogOpening() { ownDialog_ = true; }
    void OwnDialogClosed() { ownDialog_ = false; }
    bool ownDialog_ = false;
    bool backFromOwnDialog_ = false;
    QString savePath_;
    QString openPath_;
};

}  // namespace trabol
