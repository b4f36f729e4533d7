#pragma once

#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

// How the rows spread over the classes of the estimated 7-right payout:
// "Voitto-osuuden jakauma-arvio".
class TUtdelningen : public Form {
    Q_OBJECT
public:
    TUtdelningen();
    void FormCreate() override;
    void FormActivate() override;

    QPushButton* Button1 = nullptr;       // "Laske"
    Label* Label7 = nullptr;
    Label* LabelUtdInsats = nullptr;
    // Per class [1..15]: its bounds (LU{k}1 lower, LU{k}2 upper; class 1 has
    // no lower and class 15 no upper bound), the public's bar and percent,
    // the system's bar, percent and row count.
    Label* LowerBound[16] = {};
    Label* UpperBound[16] = {};
    Shape* folkestapel[16] = {};
    Label* LFP[16] = {};
    Shape* systemstapel[16] = {};
    Label* LSP[16] = {};
    Label* Lrader[16] = {};

    // "Laske".
    void Button1Click();
    // Bars, percentages and counts as at the start: what they showed was
    // worked out for another system.
    void ClearDistribution();
};

}  // namespace trabol
