// The system percentage table: each horse's share of the computed system's
// rows.  The public-percentage block, the "Streck" choice and a few more
// controls lie outside the window's fixed client area.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TProcent : public Form {
    Q_OBJECT
public:
    TProcent();
    void FormShow() override;
    void FormActivate() override;

    // Per horse, [leg 1..7][start number 1..16]: the public percentage
    // s{leg}{h} and the share of the system's rows o{leg}{h}.
    Label* SLabel[8][17] = {};
    Label* OLabel[8][17] = {};
    Label* SumLabel[8] = {};             // ss1..ss7
    Shape* Lock[8][3] = {};              // Lock{leg}{1..2}
    Shape* Visa[8] = {};                 // Visa1..Visa7
    QRadioButton* RadioButton1 = nullptr;  // "Streck"
    QRadioButton* RadioButton2 = nullptr;  // "Streck -100"
    QPushButton* Button1 = nullptr;      // "Sulje"
    QPushButton* Button2 = nullptr;      // "Info"
    QPushButton* Button3 = nullptr;      // "Beräkna"
    std::array<QCheckBox*, 6> RestrictionBoxes{};

    // Fills the 112 share cells ("   0" while the shares are not current).
    void ShowSystemPercentages();
    void Button3Click();
    void VisaMouseDown(int leg);

private:
    void BuildHorseLabels();
    void BuildVisibleArea();
    void BuildOutsideControls();
    void FillShareCells();
};

}  // namespace trabol
