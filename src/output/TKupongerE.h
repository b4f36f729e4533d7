// The coupon viewer: one coupon of the computed system at a time, with its
// start numbers, reserve pairs and row count; spin buttons step by 1, 10,
// 100 and 1000 coupons.
#pragma once

#include <QPushButton>
#include <QToolButton>
#include <array>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TKupongerE : public Form {
    Q_OBJECT
public:
    TKupongerE();
    void FormCreate() override;
    void FormActivate() override;

    Label* Kupongnummer = nullptr;
    std::array<Label*, 8> Startnr{};   // [leg 1..7]
    std::array<Label*, 8> Reservnr{};  // [leg 1..7]
    Label* antalraderikup = nullptr;
    // SpinButton1 .. SpinButton4: [1..4] the up and the down arrow.
    std::array<QToolButton*, 5> SpinUp{};
    std::array<QToolButton*, 5> SpinDown{};
    QPushButton* Button1 = nullptr;    // "Paluu"

    // Fills the labels from the coupon ViewedCouponIndex.
    void ShowCoupon();
    // Spin button 1..4 (step 1, 10, 100, 1000), up or down arrow.
    void SpinClick(int button, bool up);
};

}  // namespace trabol
