#pragma once

#include "platform/Form.h"

namespace trabol {

class TStartlista4 : public Form {
    Q_OBJECT
public:
    TStartlista4();
};

}  // namespace trabol
