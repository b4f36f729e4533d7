#pragma once

#include "platform/Form.h"

class QPlainTextEdit;

namespace trabol {

// Help on grading the system and following it leg by leg.
class TRettningsinfo : public Form {
    Q_OBJECT
public:
    TRettningsinfo();
    void FormCreate() override;

    QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace trabol
