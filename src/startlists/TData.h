#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TData : public Form {
    Q_OBJECT
public:
    TData();

    // ---- Horse rows: [leg 1..7][start number 1..16] --------------------------------
    Panel* HorsePanel[8][17] = {};   // Panel{leg}{h}
    Label* HLabel[8][17] = {};       // H{leg}{h}: start number and name
    Label* OLabel[8][17] = {};       // O{leg}{h}: odds
    Label* PLabel[8][17] = {};       // P{leg}{h}: public percentage
    Label* PoLabel[8][17] = {};      // Po{leg}{h}: points or extra text
    // Mark squares R{leg}{group}{hh}: [leg 1..7][group 1..4][start number 1..16].
    Shape* MarkSquare[8][5][17] = {};

    // Refills the board from the start-list tables (when a refill is due), then
    // shows or hides the rows of present horses.
    void RefreshStartListBoard();
    // Writes the leg header buttons from the last import's headings.
    void ShowLegHeaders();
    // Orders every leg by public percentage.
    void SortByStreck();
    // Records the board's current order so that a points load can restore it.
    void SnapshotBoardOrder();

    // Print font, print and csv export of the start lists ("Tecken", "Skriv ut",
    // "csv"); defined in TDataPrint.cpp.
    void Button13Click();
    void Button14Click();
    void Button15Click();

    // The leg pop-ups: header button of leg 1..7, the board's mouse move and
    // its close, as far as they concern the pop-ups; defined in TDataPopups.cpp.
    void KavdClick(int leg);
    void MovePopupsWithBoard();
    void ClosePopups();

    // ---- Imports into the start-list tables; defined in TDataImport.cpp ----
    void Button1Click();             // "V75 / GS75": the capture window
    void Button21Click();            // "Toto 75": the teletext pages in the web browser
    void Button23Click();            // "GS75" (hidden): the start-list export
    void Button24Click();            // "L 1-2"
    void Button25Click();            // "L 3-4"
    void Button26Click();            // "L 5-6"
    void Button27Click();            // "L 7"
    void Button28Click();            // "Pros."
    void PasteTotoDistribution();
    void PasteTotoStartLists();
    // ---- end of the imports ----

    Label* Maxrader = nullptr;
    Label* Antalkusar = nullptr;
    Label* Lantalraderutan = nullptr;

private:
    void BuildHorseRows();
    void BuildCountLabels();
};

}  // namespace trabol
