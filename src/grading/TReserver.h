#pragma once

#include "platform/Form.h"

namespace trabol {

class TReserver : public Form {
    Q_OBJECT
public:
    TReserver();
};

}  // namespace trabol
