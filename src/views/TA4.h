#pragma once

#include "platform/Form.h"

namespace trabol {

class TA4 : public Form {
    Q_OBJECT
public:
    TA4();
};

}  // namespace trabol
