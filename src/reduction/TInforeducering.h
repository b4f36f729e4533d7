#pragma once

#include "platform/Form.h"

namespace trabol {

class TInforeducering : public Form {
    Q_OBJECT
public:
    TInforeducering();
};

}  // namespace trabol
