#pragma once

#include "platform/Form.h"

namespace trabol {

class TEgentext : public Form {
    Q_OBJECT
public:
    TEgentext();
};

}  // namespace trabol
