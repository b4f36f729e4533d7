#pragma once

#include "platform/Form.h"

namespace trabol {

class TData : public Form {
    Q_OBJECT
public:
    TData();
};

}  // namespace trabol
