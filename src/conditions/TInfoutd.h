#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoutd : public Form {
    Q_OBJECT
public:
    TInfoutd();
};

}  // namespace trabol
