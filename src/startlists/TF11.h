#pragma once

#include "platform/Form.h"

namespace trabol {

class TF11 : public Form {
    Q_OBJECT
public:
    TF11();
};

}  // namespace trabol
