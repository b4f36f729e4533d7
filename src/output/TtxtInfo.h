#pragma once

#include "platform/Form.h"

namespace trabol {

class TtxtInfo : public Form {
    Q_OBJECT
public:
    TtxtInfo();
};

}  // namespace trabol
