#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoChans : public Form {
    Q_OBJECT
public:
    TInfoChans();
};

}  // namespace trabol
