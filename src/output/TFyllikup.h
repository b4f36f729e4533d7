#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <array>

#include "output/CouponSettings.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/QtPrintSurface.h"

namespace trabol {

// Printing the coupons onto the operator's paper coupons, with the print
// settings and the panel that merges single rows into fewer coupons.
class TFyllikup : public Form {
    Q_OBJECT
public:
    TFyllikup();
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;

    std::array<QCheckBox*, 12> StakeBoxes{};
    // Sets a stake box from the main window; nothing runs here.
    void SetStakeBox(int index, bool checked);

    // Geometry and range fields.
    QSpinBox* tmarginalK = nullptr;
    QSpinBox* vmarginalK = nullptr;
    QSpinBox* skrivbrK = nullptr;
    QSpinBox* skrivhojdK = nullptr;
    QSpinBox* JusterpS = nullptr;
    QSpinBox* JusterpH = nullptr;
    QSpinBox* VridN = nullptr;
    QSpinBox* strecktjocklekK = nullptr;
    QSpinBox* StrecklengdK = nullptr;
    QSpinBox* Skrivfromkup = nullptr;
    QSpinBox* Skrivtomkup = nullptr;
    QGroupBox* RangeGroup = nullptr;

    QCheckBox* Numrerakupong = nullptr;
    QCheckBox* cbendastv7 = nullptr;
    QCheckBox* Fyllaiinsatsen = nullptr;
    QRadioButton* Nykupong = nullptr;
    QRadioButton* Kupongmedreserv = nullptr;
    QRadioButton* Kupongutanreserv = nullptr;
    FontDialog FontDialogV75{PrintFont{}};

    // The copies of the fields, kept by the fields' change handlers; the
    // settings file writes these.
    CouponSettings CouponPrintSpins;

    // The settings as the next print uses them: the field copies, the boxes,
    // the stakes and the font.
    CouponSettings CurrentSettings() const;
    // Reads "ninstV75.kup" from the program folder when it exists.
    void LoadSettingsFile();

    void KnappskrivClick();   // "Tulosta"
    void Button4Click();      // "Tulosta testikuponki"
    void Button3Click();      // "Kirjasin"
    void KnappsparaClick();   // "Tallenna asetukset"

    // The merge panel.
    void Button5Click();      // "Minska antalet kuponger"
    void ShowCouponMarks();
    std::array<Label*, 8> Lavd{};  // [leg 1..7]
    Label* Label30 = nullptr;
    Label* Label32 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows every setting of `s` in its control (the change handlers then
    // update the copies).
    void ShowSettings(const CouponSettings& s);
    QSpinBox* Spin(QWidget* parent, const char* name, const char* caption, int x, int y, SpinBounds bounds,
                   int32 CouponSettings::*copy);
    void BuildMergePanel();
    void PageCoupons(int step);
};

}  // namespace trabol
