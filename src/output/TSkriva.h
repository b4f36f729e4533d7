#pragma once

#include "platform/Form.h"

namespace trabol {

class TSkriva : public Form {
    Q_OBJECT
public:
    TSkriva();
};

}  // namespace trabol
