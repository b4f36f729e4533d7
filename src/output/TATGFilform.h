#pragma once

#include "platform/Form.h"

namespace trabol {

class TATGFilform : public Form {
    Q_OBJECT
public:
    TATGFilform();
};

}  // namespace trabol
