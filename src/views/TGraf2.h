#pragma once

#include "platform/Form.h"

namespace trabol {

class TGraf2 : public Form {
    Q_OBJECT
public:
    TGraf2();
};

}  // namespace trabol
