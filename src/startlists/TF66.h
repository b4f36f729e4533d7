#pragma once

#include "platform/Form.h"

namespace trabol {

class TF66 : public Form {
    Q_OBJECT
public:
    TF66();
};

}  // namespace trabol
