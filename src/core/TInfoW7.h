#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoW7 : public Form {
    Q_OBJECT
public:
    TInfoW7();
};

}  // namespace trabol
