#pragma once

#include "platform/Form.h"

namespace trabol {

class TPorukkapeli : public Form {
    Q_OBJECT
public:
    TPorukkapeli();
};

}  // namespace trabol
