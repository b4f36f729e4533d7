#pragma once

#include "platform/Form.h"

namespace trabol {

class TInformation : public Form {
    Q_OBJECT
public:
    TInformation();
};

}  // namespace trabol
