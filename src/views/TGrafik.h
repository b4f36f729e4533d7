#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TGrafik : public Form {
    Q_OBJECT
public:
    TGrafik();

    // Group squares R{leg}{group}{hh}: [leg 1..7][group 1..4][start number 1..16].
    Shape* MarkSquare[8][5][17] = {};

    // Redraws every leg block from the start-list tables.
    void RepaintGraph();

private:
    void BuildMarkSquares();
};

}  // namespace trabol
