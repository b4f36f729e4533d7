#pragma once

#include "platform/Form.h"

namespace trabol {

class TUtdelningen : public Form {
    Q_OBJECT
public:
    TUtdelningen();
};

}  // namespace trabol
