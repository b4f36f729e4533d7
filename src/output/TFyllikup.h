#pragma once

#include <QCheckBox>
#include <array>

#include "platform/Form.h"

namespace trabol {

// Printing the coupons onto the operator's paper coupons.
class TFyllikup : public Form {
    Q_OBJECT
public:
    TFyllikup();
    void FormCreate() override;

    std::array<QCheckBox*, 12> StakeBoxes{};
    // Sets a stake box from the main window; nothing runs here.
    void SetStakeBox(int index, bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace trabol
