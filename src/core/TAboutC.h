#pragma once

#include "platform/Form.h"

namespace trabol {

class TAboutC : public Form {
    Q_OBJECT
public:
    TAboutC();
};

}  // namespace trabol
