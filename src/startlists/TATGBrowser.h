#pragma once

#include "platform/Form.h"

namespace trabol {

class TATGBrowser : public Form {
    Q_OBJECT
public:
    TATGBrowser();
};

}  // namespace trabol
