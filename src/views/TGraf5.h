#pragma once

#include "platform/Form.h"

namespace trabol {

class TGraf5 : public Form {
    Q_OBJECT
public:
    TGraf5();
};

}  // namespace trabol
