#pragma once

#include "platform/Form.h"

namespace trabol {

class TChansvillkor : public Form {
    Q_OBJECT
public:
    TChansvillkor();
};

}  // namespace trabol
