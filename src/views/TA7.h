#pragma once

#include "platform/Form.h"

namespace trabol {

class TA7 : public Form {
    Q_OBJECT
public:
    TA7();
};

}  // namespace trabol
