// Help on the A/B/C/D distribution list.
#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoABCD : public Form {
    Q_OBJECT
public:
    TInfoABCD();
    void FormCreate() override;
};

}  // namespace trabol
