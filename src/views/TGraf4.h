#pragma once

#include "platform/Form.h"

namespace trabol {

class TGraf4 : public Form {
    Q_OBJECT
public:
    TGraf4();
};

}  // namespace trabol
