#pragma once

#include "platform/Form.h"

namespace trabol {

class TF44 : public Form {
    Q_OBJECT
public:
    TF44();
};

}  // namespace trabol
