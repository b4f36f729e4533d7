#pragma once

#include "platform/Form.h"

namespace trabol {

class TStartlista5 : public Form {
    Q_OBJECT
public:
    TStartlista5();
};

}  // namespace trabol
