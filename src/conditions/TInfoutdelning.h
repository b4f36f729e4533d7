#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoutdelning : public Form {
    Q_OBJECT
public:
    TInfoutdelning();
};

}  // namespace trabol
