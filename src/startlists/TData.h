// The start-list board: the seven legs side by side, one row per start
// number with name, driver, odds, public percentage, points and the four mark
// squares; its orders, drag and drop, rectangle marking, column boxes, points
// file and own-order files.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/QtPrintSurface.h"
#include "startlists/BoardOrder.h"

namespace trabol {

class TData : public Form {
    Q_OBJECT
public:
    TData();
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    // ---- Horse rows: [leg 1..7][start number 1..16] --------------------------------
    Panel* HorsePanel[8][17] = {};   // Panel{leg}{h}
    Label* HLabel[8][17] = {};       // H{leg}{h}: start number and name
    Label* KLabel[8][17] = {};       // K{leg}{h}: driver (start numbers 1..15)
    Label* OLabel[8][17] = {};       // O{leg}{h}: odds
    Label* PLabel[8][17] = {};       // P{leg}{h}: public percentage
    Label* PoLabel[8][17] = {};      // Po{leg}{h}: points or extra text
    Label* PsLabel[8] = {};          // Ps{leg}16: spare label of the sixteenth row
    // Mark squares R{leg}{group}{hh}: [leg 1..7][group 1..4][start number 1..16].
    Shape* MarkSquare[8][5][17] = {};

    // ---- Headers and controls ----------------------------------------------------
    QPushButton* Kavd[8] = {};       // Kavd{leg}: opens the leg's pop-up
    Label* S[8] = {};                // S{leg}: leg heading
    QCheckBox* CBStreck = nullptr;   // "Pros."
    QCheckBox* CBRank = nullptr;     // "V-kerroin"
    QCheckBox* CBOdds = nullptr;
    QCheckBox* CBPoeng = nullptr;
    QCheckBox* CBStr100 = nullptr;
    QCheckBox* CBStart = nullptr;
    Label* Lordning = nullptr;       // the order on show
    Label* Pfil = nullptr;           // comment of the loaded points file
    Label* Maxrader = nullptr;
    Label* Antalkusar = nullptr;
    Label* Lantalraderutan = nullptr;
    QPushButton* Button20 = nullptr; // "?"
    FontDialog FontDialog1;          // print font

    // ---- Board routines ----------------------------------------------------------
    // Refills the board from the start-list tables (when a refill is due),
    // sorts by public percentage until the own order is seeded, then shows
    // the rows of marked horses and hides those of absent ones.
    void RefreshStartListBoard();
    // The refresh after a system-file load: every row from the loaded tables,
    // whatever the board showed before.
    void RefreshBoardAfterLoad();
    // Names, drivers, odds, percentages, extra texts, scratchings and
    // presence of every row from the start-list tables.
    void FillRows();
    // S1..S7 from the first race-information line of each leg.
    void ShowLegHeaders();
    // The percentage labels from PercentTexts.
    void ShowPercentTexts();
    // Every leg by public percentage (seeding the own order while due).
    void SortByStreck();
    // Records in HorseDisplaySlot the slot at which each horse stands.
    void SnapshotBoardOrder();
    // HorsePoints into the Po labels.
    void ShowPoints();

    // The panel tops as the order engine sees them, and back onto the panels.
    PanelTops CurrentTops() const;
    void ApplyTops(const PanelTops& tops);
    // Closes the leg pop-ups that are open and clears every open flag.
    void CloseOpenLegPopups();
    // The drop of a dragged horse panel on `target` at `pos` (client
    // coordinates of the board).
    void DropOn(QWidget* target, QPoint pos);

    // ---- Handlers ----------------------------------------------------------------
    void Button5Click();    // "Oma"
    void Button3Click();    // "N:o"
    void Button2Click();    // "Prosentti"
    void Button17Click();   // "Odds"
    void Button11Click();   // "Poäng"
    void SparaKnappClick(); // own order to a *.odg file
    void HemtaKnappClick(); // own order from a *.odg file
    void Button29Click();   // "Ta bort"
    void Button12Click();   // points from a *.str file
    void Button20Click();   // "?"
    void Button22Click();   // "Paluu"
    void Button6Click();    // "Läs in"
    void CBRankClick();
    void CBStreckClick();
    void CBOddsClick();
    void CBPoengClick();
    void CBStr100Click();
    void CBStartClick();
    // Press and release on mark square (leg, group, h).
    void MarkSquareDown(int leg, int group, int h);
    void MarkSquareUp(int leg, int group, int h, QPoint pos);

    // Print, print font and csv export of the start lists ("Skriv ut",
    // "Tecken", "csv"); defined in TDataPrint.cpp.
    void Button13Click();
    void Button14Click();
    void Button15Click();

    // The leg pop-ups: header button of leg 1..7, the board's mouse move and
    // its close, as far as they concern the pop-ups; defined in TDataPopups.cpp.
    void KavdClick(int leg);
    void MovePopupsWithBoard();
    void ClosePopups();

    // The imports' buttons on the board; defined in TDataImport.cpp.
    void Button1Click();    // "V75 / GS75"
    void Button21Click();   // "Toto 75"
    void Button23Click();   // "GS75" (hidden)
    void Button28Click();   // "Pros." (paste)
    void Button24Click();   // "L 1-2"
    void Button25Click();   // "L 3-4"
    void Button26Click();   // "L 5-6"
    void Button27Click();   // "L 7"
    void PasteTotoDistribution();
    void PasteTotoStartLists();
    // The graph window, the board and the captions after a Toto 75 page.
    void ShowTotoLists();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void BuildHorseRows();
    void BuildHeaders();
    void BuildStrip();
    void BuildOutsideControls();
    void ApplyColumnSettingsFile();
    void SetOrder(const char* name, bool ownOrder);
    void ShowLoadedOwnOrder();
    // Every row as the board shows it before any list: the start numbers
    // in their own slots, nothing else.
    void ShowRowsAsAtStart();
    // The row of a watched child of a horse panel: leg and start number.
    bool RowOf(const QWidget* w, int& leg, int& h) const;

    std::string lastOrderFile_;
    std::string lastPointsFile_;
    // A press on a horse row that may turn into a drag.
    QWidget* pressed_ = nullptr;
    QPoint pressAt_;
    bool dragging_ = false;
    bool shownBefore_ = false;
};

}  // namespace trabol
