#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "output/PaperPrint.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/QtPrintSurface.h"

namespace trabol {

// The paper-print window: which blocks to print, the coupon range, copies,
// margins, line spacing, the print font and the printer.
class TSkriva : public Form {
    Q_OBJECT
public:
    TSkriva();

    // The print font (the font of FontDialog1); the result window takes it
    // over for its own printout.
    PrintFont PaperFont() const { return FontDialog1.font; }

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;

    void Button1Click();  // "Kirjasin"
    void Button2Click();  // "Tulosta"
    void Button3Click();  // "Tulostin"
    void Button5Click();  // "Kirjoita omat kommentit"
    void SparaKnappClick();
    // Reads "ninst.pap" from the program folder, when it is there.
    void LoadSettings();

    // The print run as the controls stand.
    PaperPrintJob Job() const;

    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* Kollarank = nullptr;
    QCheckBox* Kollavinnare = nullptr;
    QCheckBox* Kollavillkor = nullptr;
    QCheckBox* Kollastartnr = nullptr;
    QCheckBox* Kollapoeng = nullptr;
    QCheckBox* Kollaovrigt = nullptr;
    QCheckBox* Kollachanser = nullptr;
    QCheckBox* Kollaprocenten = nullptr;
    QCheckBox* Kollaavskrifter = nullptr;
    QCheckBox* Kollatext = nullptr;
    QRadioButton* KnappAllaKup = nullptr;
    QRadioButton* KnappValdaKup = nullptr;
    QSpinBox* FromkupEdit = nullptr;
    QSpinBox* TomkupEdit = nullptr;
    Label* LabelNKup = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QSpinBox* tmarginal = nullptr;
    QSpinBox* bmarginal = nullptr;
    QSpinBox* vmarginal = nullptr;
    QSpinBox* hmarginal = nullptr;
    QRadioButton* extrastortavstand = nullptr;
    QRadioButton* stortavstand = nullptr;
    QRadioButton* normalavstand = nullptr;
    QRadioButton* litetavstand = nullptr;
    QSpinBox* NKopiorEdit = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* SparaKnapp = nullptr;
    FontDialog FontDialog1;

    // Margins as the top and left edits last reported them, whole mm.
    int PrintTopMarginMm = 0;
    int PrintLeftMarginMm = 0;

private:
    LineSpacing Spacing() const;
    // What "ninst.pap" keeps, as the controls stand.
    PaperFileSettings FileSettings() const;
    double lineGap_ = 0;  // kept from the last print when no spacing is chosen
};

}  // namespace trabol
