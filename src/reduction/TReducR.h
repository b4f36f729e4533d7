#pragma once

#include "platform/Form.h"

namespace trabol {

class TReducR : public Form {
    Q_OBJECT
public:
    TReducR();
};

}  // namespace trabol
