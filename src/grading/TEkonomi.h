#pragma once

#include "platform/Form.h"

namespace trabol {

class TEkonomi : public Form {
    Q_OBJECT
public:
    TEkonomi();
};

}  // namespace trabol
