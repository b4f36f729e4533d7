#pragma once

#include "platform/Form.h"

namespace trabol {

class TStartlista1 : public Form {
    Q_OBJECT
public:
    TStartlista1();
};

}  // namespace trabol
