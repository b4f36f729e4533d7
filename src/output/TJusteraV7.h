#pragma once

#include "platform/Form.h"

namespace trabol {

class TJusteraV7 : public Form {
    Q_OBJECT
public:
    TJusteraV7();
};

}  // namespace trabol
