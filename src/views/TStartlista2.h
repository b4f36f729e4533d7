#pragma once

#include "platform/Form.h"

namespace trabol {

class TStartlista2 : public Form {
    Q_OBJECT
public:
    TStartlista2();
};

}  // namespace trabol
