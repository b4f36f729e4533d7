#pragma once

#include "platform/Form.h"

namespace trabol {

class TReducinfo : public Form {
    Q_OBJECT
public:
    TReducinfo();
};

}  // namespace trabol
