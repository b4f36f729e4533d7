#pragma once

#include "platform/Form.h"

class QPlainTextEdit;

namespace trabol {

// Help on marking several horses of the start-list board at once.
class TMarkeraflera : public Form {
    Q_OBJECT
public:
    TMarkeraflera();
    void FormShow() override;
    QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace trabol
