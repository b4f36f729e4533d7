#pragma once

#include "platform/Form.h"

namespace trabol {

class TNesta : public Form {
    Q_OBJECT
public:
    TNesta();
};

}  // namespace trabol
