#pragma once

#include "platform/Form.h"

namespace trabol {

class TMarkeraflera : public Form {
    Q_OBJECT
public:
    TMarkeraflera();
};

}  // namespace trabol
