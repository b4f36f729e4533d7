#pragma once

#include "platform/Form.h"

namespace trabol {

class TChans : public Form {
    Q_OBJECT
public:
    TChans();
};

}  // namespace trabol
