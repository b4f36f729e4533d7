#pragma once

#include "platform/Form.h"

namespace trabol {

class TA5 : public Form {
    Q_OBJECT
public:
    TA5();
};

}  // namespace trabol
