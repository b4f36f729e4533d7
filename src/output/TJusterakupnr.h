#pragma once

#include "platform/Form.h"

namespace trabol {

class TJusterakupnr : public Form {
    Q_OBJECT
public:
    TJusterakupnr();
};

}  // namespace trabol
