#pragma once

#include "platform/Form.h"

namespace trabol {

class TTextfil : public Form {
    Q_OBJECT
public:
    TTextfil();
};

}  // namespace trabol
