#pragma once

#include "platform/Form.h"

namespace trabol {

class TRadinsats : public Form {
    Q_OBJECT
public:
    TRadinsats();
};

}  // namespace trabol
