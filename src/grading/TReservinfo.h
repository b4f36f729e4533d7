#pragma once

#include "platform/Form.h"

namespace trabol {

class TReservinfo : public Form {
    Q_OBJECT
public:
    TReservinfo();
};

}  // namespace trabol
