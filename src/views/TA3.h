#pragma once

#include "platform/Form.h"

namespace trabol {

class TA3 : public Form {
    Q_OBJECT
public:
    TA3();
};

}  // namespace trabol
