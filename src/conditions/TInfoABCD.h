#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoABCD : public Form {
    Q_OBJECT
public:
    TInfoABCD();
};

}  // namespace trabol
