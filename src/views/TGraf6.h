#pragma once

#include "platform/Form.h"

namespace trabol {

class TGraf6 : public Form {
    Q_OBJECT
public:
    TGraf6();
};

}  // namespace trabol
