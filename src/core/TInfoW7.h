#pragma once

#include "core/InfoWindowsUi.h"

class QPlainTextEdit;

namespace trabol {

// "Windows": running the program once as administrator.
class TInfoW7 : public InfoForm {
    Q_OBJECT
public:
    TInfoW7();
    QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace trabol
