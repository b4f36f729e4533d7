#pragma once

#include "platform/Form.h"

namespace trabol {

class TKupongerE : public Form {
    Q_OBJECT
public:
    TKupongerE();
};

}  // namespace trabol
