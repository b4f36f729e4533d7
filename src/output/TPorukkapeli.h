// The syndicate settings: total and own shares, the syndicate game on or
// off, and who may buy.  Held for the program's run only.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TPorukkapeli : public Form {
    Q_OBJECT
public:
    TPorukkapeli();
    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    std::array<Label*, 51> and_{};   // [2..50] total-share tiles and2 .. and50
    std::array<Label*, 50> oma{};    // [1..49] own-share tiles oma1 .. oma49
    QRadioButton* porukkaja = nullptr;      // "Kyllä"
    QRadioButton* porukkanej = nullptr;     // "Ei"
    QRadioButton* allakunderja = nullptr;   // any customer may buy
    QRadioButton* allakundernej = nullptr;  // "Oma pelaajaryhmä"
    QCheckBox* synligtnamn = nullptr;
    QCheckBox* enandelvar = nullptr;
    QPushButton* Button1 = nullptr;         // "Paluu"

    // Everything as at program start: no total, no own shares, the game off,
    // every option at its first setting.
    void ResetToStart();

    void andClick(int n);   // total n = 2 .. 50
    void omaClick(int k);   // own shares k = 1 .. 49

private:
    void ResetOwnShareColours();
    void ResetTotalShareColour();
    void EnableOwnShares();
};

}  // namespace trabol
