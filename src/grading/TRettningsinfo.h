#pragma once

#include "platform/Form.h"

namespace trabol {

class TRettningsinfo : public Form {
    Q_OBJECT
public:
    TRettningsinfo();
};

}  // namespace trabol
