// Help of the reserve window: what the four reserve modes do.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Form.h"

namespace trabol {

class TReservinfo : public Form {
    Q_OBJECT
public:
    TReservinfo();
    void FormCreate() override;
    void FormShow() override;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace trabol
