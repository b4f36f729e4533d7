#pragma once

#include "platform/Form.h"

namespace trabol {

class TATG : public Form {
    Q_OBJECT
public:
    TATG();
};

}  // namespace trabol
