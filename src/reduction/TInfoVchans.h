#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoVchans : public Form {
    Q_OBJECT
public:
    TInfoVchans();
};

}  // namespace trabol
