#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TProcent : public Form {
    Q_OBJECT
public:
    TProcent();

    // Per horse, [leg 1..7][start number 1..16]: the public percentage
    // s{leg}{h} and the share of the system's rows o{leg}{h}.
    Label* SLabel[8][17] = {};
    Label* OLabel[8][17] = {};

private:
    void BuildHorseLabels();
};

}  // namespace trabol
