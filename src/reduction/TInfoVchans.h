#pragma once

#include "platform/Form.h"

namespace trabol {

// Help of the reduce window on giving the win probabilities.
class TInfoVchans : public Form {
    Q_OBJECT
public:
    TInfoVchans();
    void FormShow() override;
};

}  // namespace trabol
