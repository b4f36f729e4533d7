#pragma once

#include "platform/Form.h"

namespace trabol {

class TGraf3 : public Form {
    Q_OBJECT
public:
    TGraf3();
};

}  // namespace trabol
