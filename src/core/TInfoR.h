#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoR : public Form {
    Q_OBJECT
public:
    TInfoR();
};

}  // namespace trabol
