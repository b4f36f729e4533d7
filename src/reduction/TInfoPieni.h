#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoPieni : public Form {
    Q_OBJECT
public:
    TInfoPieni();
};

}  // namespace trabol
