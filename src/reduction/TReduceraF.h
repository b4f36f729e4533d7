#pragma once

#include <QLineEdit>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TReduceraF : public Form {
    Q_OBJECT
public:
    TReduceraF();

    // Per horse, [leg 1..7][start number 1..16]; the horse-16 members lie
    // below the client area, hidden.
    Label* SLabel[8][17] = {};     // s{leg}{h} (S{leg}16): the game's percentage distribution
    Label* OLabel[8][17] = {};     // o{leg}{h}: the unreduced system's percentages
    QLineEdit* PEdit[8][17] = {};  // p{leg}{h}: win probabilities for the builder
    Label* RLabel[8][17] = {};     // r{leg}{h}: the reduced system's percentages

private:
    void BuildHorseGrids();
};

}  // namespace trabol
