#pragma once

#include "platform/Form.h"

namespace trabol {

class TStartlista7 : public Form {
    Q_OBJECT
public:
    TStartlista7();
};

}  // namespace trabol
