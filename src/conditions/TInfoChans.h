// Help of the scoring window.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Form.h"

namespace trabol {

class TInfoChans : public Form {
    Q_OBJECT
public:
    TInfoChans();
    void FormCreate() override;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace trabol
