#pragma once

#include "platform/Form.h"

namespace trabol {

class TStartlista6 : public Form {
    Q_OBJECT
public:
    TStartlista6();
};

}  // namespace trabol
