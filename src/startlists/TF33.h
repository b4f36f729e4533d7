#pragma once

#include "platform/Form.h"

namespace trabol {

class TF33 : public Form {
    Q_OBJECT
public:
    TF33();
};

}  // namespace trabol
