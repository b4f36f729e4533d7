#pragma once

#include "platform/Form.h"

namespace trabol {

class TReduceraF : public Form {
    Q_OBJECT
public:
    TReduceraF();
};

}  // namespace trabol
