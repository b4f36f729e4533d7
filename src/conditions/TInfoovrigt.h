// Help of the other-conditions window.
#pragma once

#include <QPushButton>

#include "platform/Form.h"

class QLabel;

namespace trabol {

class TInfoovrigt : public Form {
    Q_OBJECT
public:
    TInfoovrigt();
    void FormShow() override;

    QLabel* Text = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace trabol
