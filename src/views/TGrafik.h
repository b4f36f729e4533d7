#pragma once

#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

// The graph window: the seven legs side by side, every horse with its public
// percentage as a bar, and four group squares per horse through which the
// user marks horses straight from the graph.
class TGrafik : public Form {
    Q_OBJECT
public:
    TGrafik();
    void FormShow() override;
    void FormActivate() override;

    // Group squares R{leg}{group}{hh}: [leg 1..7][group 1..4][start number 1..16].
    Shape* MarkSquare[8][5][17] = {};

    // Per leg 1..7 and start number 1..16.
    Label* NameLabel[8][17] = {};      // h{leg}{h}
    Label* ExtraLabel[8][17] = {};     // t{leg}{h}
    Shape* Bar[8][17] = {};            // sp{leg}{h} (leg 3, horse 1: SP31)
    Label* PercentLabel[8][17] = {};   // lp{leg}{h}
    Label* LAvd[8] = {};               // leg headings, written by the imports
    Label* Prop[8][3] = {};            // Prop{leg}1, Prop{leg}2

    QPushButton* Button1 = nullptr;    // "Sulje"
    QPushButton* Button2 = nullptr;    // "Hae T76-listat"

    // Redraws every leg block from the start-list tables.
    void RepaintGraph();
    // The square pressed on leg `leg`: its code, then the leg's toggle.
    void SquareMouseDown(int leg, Shape* sender);

    void Button1Click();
    void Button2Click();

    // Left and top of a leg block within the window.
    static int LegLeft(int leg) { return 244 * ((leg - 1) % 4); }
    static int LegTop(int leg) { return leg <= 4 ? 0 : 288; }

private:
    void BuildFrame();
    void BuildLegBlocks();
    void BuildMarkSquares();
};

}  // namespace trabol
