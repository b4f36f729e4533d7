#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoStreck : public Form {
    Q_OBJECT
public:
    TInfoStreck();
};

}  // namespace trabol
