#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoovrigt : public Form {
    Q_OBJECT
public:
    TInfoovrigt();
};

}  // namespace trabol
