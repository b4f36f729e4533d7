#pragma once

#include "platform/Form.h"

namespace trabol {

class TGraf1 : public Form {
    Q_OBJECT
public:
    TGraf1();
};

}  // namespace trabol
