#pragma once

#include "platform/Form.h"

namespace trabol {

class TF22 : public Form {
    Q_OBJECT
public:
    TF22();
};

}  // namespace trabol
