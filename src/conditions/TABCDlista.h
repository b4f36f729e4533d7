#pragma once

#include "platform/Form.h"

namespace trabol {

class TABCDlista : public Form {
    Q_OBJECT
public:
    TABCDlista();
    void FormCreate() override;
};

}  // namespace trabol
