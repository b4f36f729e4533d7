#pragma once

#include "platform/Form.h"

namespace trabol {

class TA6 : public Form {
    Q_OBJECT
public:
    TA6();
};

}  // namespace trabol
