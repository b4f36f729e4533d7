// Help on the payout interval.
#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoutdelning : public Form {
    Q_OBJECT
public:
    TInfoutdelning();
    void FormCreate() override;
};

}  // namespace trabol
