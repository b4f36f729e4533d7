#pragma once

#include "platform/Form.h"

namespace trabol {

class TSlump : public Form {
    Q_OBJECT
public:
    TSlump();
};

}  // namespace trabol
