#pragma once

#include "platform/Form.h"

namespace trabol {

class TGrafik : public Form {
    Q_OBJECT
public:
    TGrafik();
};

}  // namespace trabol
