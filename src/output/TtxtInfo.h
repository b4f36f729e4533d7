// Help of the text-file window.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Form.h"

namespace trabol {

class TtxtInfo : public Form {
    Q_OBJECT
public:
    TtxtInfo();
    void FormCreate() override;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace trabol
