#pragma once

#include "platform/Form.h"

namespace trabol {

class TA2 : public Form {
    Q_OBJECT
public:
    TA2();
};

}  // namespace trabol
