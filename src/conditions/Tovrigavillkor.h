#pragma once

#include "platform/Form.h"

namespace trabol {

class Tovrigavillkor : public Form {
    Q_OBJECT
public:
    Tovrigavillkor();
};

}  // namespace trabol
