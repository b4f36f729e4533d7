#pragma once

#include "platform/Form.h"

namespace trabol {

class TGraf7 : public Form {
    Q_OBJECT
public:
    TGraf7();
};

}  // namespace trabol
