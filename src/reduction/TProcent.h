#pragma once

#include "platform/Form.h"

namespace trabol {

class TProcent : public Form {
    Q_OBJECT
public:
    TProcent();
};

}  // namespace trabol
