#pragma once

#include "platform/Form.h"

namespace trabol {

class TRadera : public Form {
    Q_OBJECT
public:
    TRadera();
};

}  // namespace trabol
