#pragma once

#include "platform/Form.h"

namespace trabol {

class TF55 : public Form {
    Q_OBJECT
public:
    TF55();
};

}  // namespace trabol
