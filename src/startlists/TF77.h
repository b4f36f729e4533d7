#pragma once

#include "platform/Form.h"

namespace trabol {

class TF77 : public Form {
    Q_OBJECT
public:
    TF77();
};

}  // namespace trabol
