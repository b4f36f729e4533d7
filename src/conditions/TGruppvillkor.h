#pragma once

#include "platform/Form.h"

namespace trabol {

class TGruppvillkor : public Form {
    Q_OBJECT
public:
    TGruppvillkor();
};

}  // namespace trabol
