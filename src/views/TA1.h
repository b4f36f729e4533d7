#pragma once

#include "platform/Form.h"

namespace trabol {

class TA1 : public Form {
    Q_OBJECT
public:
    TA1();
};

}  // namespace trabol
