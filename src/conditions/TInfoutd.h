// "Arvio jakosummasta": the lower and upper limit of the estimated 7-right
// payout, in euro.
#pragma once

#include <QLineEdit>

#include "core/SystemData.h"
#include "platform/Form.h"

namespace trabol {

class TInfoutd : public Form {
    Q_OBJECT
public:
    TInfoutd();
    void FormCreate() override;
    void FormShow() override;

    QLineEdit* Edit1 = nullptr;  // PayoutLowerLimit
    QLineEdit* Edit2 = nullptr;  // PayoutUpperLimit

private:
    void LimitChanged(QLineEdit* edit, int32& limit);
};

}  // namespace trabol
