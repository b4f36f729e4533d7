#pragma once

#include "platform/Form.h"

namespace trabol {

class TRadvillkor : public Form {
    Q_OBJECT
public:
    TRadvillkor();
};

}  // namespace trabol
