#pragma once

#include "platform/Form.h"

namespace trabol {

class TStartlista3 : public Form {
    Q_OBJECT
public:
    TStartlista3();
};

}  // namespace trabol
