// The main window: mark grid, winner counts, A/B/C/D conditions, stakes,
// price and result, and the buttons that open every other window.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <array>

#include "core/SystemFile.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

struct RowFilterSettings;
struct RowRunResult;

class TV75x : public Form {
    Q_OBJECT
public:
    TV75x();
    void FormCreate() override;
    bool FormCloseQuery() override;
    void FormClose() override;

    // ---- Controls ------------------------------------------------------------
    // Mark cells R{leg}{group}{hh}: MarkCell[leg 1..7][group 1..4][horse 1..16].
    Label* MarkCell[8][5][17] = {};
    // Winner-count cells {A..D}vin{count}: WinCell[group 1..4][count 0..7].
    Label* WinCell[5][8] = {};
    // A/B/C/D condition list: group cells V{slot}{leg}{letter}, count cells V{slot}{count}.
    Label* GroupCell[5][8][5] = {};
    Label* CountCell[5][8] = {};
    Label* Vnr[5] = {};
    QScrollBar* RullistV = nullptr;
    Label* Labelantalvlk = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button10 = nullptr;

    std::array<QCheckBox*, 12> StakeBoxes{};
    QCheckBox* VlkstartnrJA = nullptr;
    QCheckBox* VlkvinstchJA = nullptr;
    QCheckBox* ADlistaJa = nullptr;
    QCheckBox* CBUtdelning = nullptr;
    QCheckBox* Vlkovrigt = nullptr;
    QLineEdit* Namn = nullptr;
    QLineEdit* Datum = nullptr;

    Label* LabelRadantal = nullptr;
    Label* LabelKup = nullptr;
    Label* LabelPris = nullptr;
    Label* Maxrader = nullptr;
    Label* Antalkusar = nullptr;
    Label* Lantalraderutan = nullptr;
    Label* LRaderoreduc = nullptr;
    Label* LReducgrad = nullptr;
    Label* Prisrader = nullptr;
    Label* Prisavg = nullptr;
    Label* Pristot = nullptr;
    Label* qw1 = nullptr;
    Label* senastsparade1 = nullptr;
    Label* senastsparade2 = nullptr;
    Label* LabelRes = nullptr;
    Label* ResF = nullptr;
    Label* Lsnvlk = nullptr;
    Label* Lvchvlk = nullptr;
    Label* Label67 = nullptr;

    QTableWidget* ABClista = nullptr;
    Panel* NejPanel = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Allanej = nullptr;

    Shape* Signalhest = nullptr;
    Shape* Signalstreck = nullptr;
    Shape* Signalodds = nullptr;

    // ---- Stake, price and result ----------------------------------------------
    int StakeCents() const;
    void UpdatePrice();
    void ResetSystemDisplay();
    // Shows the result as cleared, leaving the computed system in place.
    void ResetResultLabels();
    void AfterStartListFetch() {}
    // The hidden fetch buttons and the teletext fetch (src/startlists/TV75xFetch.cpp).
    void BuildFetchButtons();
    void FetchStartLists();

    // ---- Marks and winner counts ---------------------------------------------------
    void MarkCellPressed(int leg, int group, int horse);
    void MarkToggleLeg(int leg);
    void WinnerCellPressed(int group, int count);
    void WinnerCountToggle(int group);  // count from ClickedWinnerCount
    // After any change of the marks: unreduced size, impossible winner
    // counts, computed result and percentages cleared.
    void RecomputeSystemSize();
    void ClearReduceraLabels();
    void CountMarkedHorses();

    // ---- A/B/C/D conditions and distribution list ------------------------------------
    void AbcdGroupCellPressed(int slot, int leg, int group);
    void AbcdCountCellPressed(int slot, int count);
    void ClearAbcdConditions();        // Button12
    void ScrollAbcdList();             // RullistV
    void ClearAbcdNejFlags();          // Button7
    void ExcludeListedDistributions(); // Allanej
    void AbcdListPressed(int row, int column);
    void InitAbcdListHeader();
    void RefreshAbcdList();            // result reset, heading recount, list rebuild
    void RefreshAbcdCounts();          // result reset, list rebuild
    void RebuildAbcdListRows();
    void ToggleMainAbcdRow();
    void ExcludeAllAbcdRows();
    void ClearAllMarks();              // Button10

    // ---- Commands ------------------------------------------------------------------
    void BereknaClick();               // "Laske kupongit"
    void BereknaeraderClick();         // "Haravajärjest."
    void PrepareCorrectRowWindow();
    // The condition families of a computation: the "Aktiiv." boxes and the
    // group conditions.  False (after telling the user) when a group bound
    // is not a whole number.
    bool ReadRowFilterSettings(RowFilterSettings& settings);

    // ---- System file -----------------------------------------------------------------
    void LoadSystemFile();             // "Avaa tiedosto"
    void SaveSystemFile();             // "Tallenna tied."
    // The states of controls that the system file carries, and setting them
    // back from a loaded file.
    SystemFileWindowState FileWindowState() const;
    void ApplyFileWindowState(const SystemFileWindowState& w);
    // Steps of a load once the file has been checked, in the order
    // LoadSystemFile runs them: the reset, then (after the data and the
    // controls) the refresh of every window.
    void ResetSystemBeforeLoad();
    void RefreshAfterLoad();
    void RefreshAbcdGrid();
    void RefreshWinnerCountLabels();
    void RefreshReserveLabels();
    void RefreshSystemSizeAfterLoad();
    void RefreshMarkedCountAfterLoad();

    // The web address shown in the caption and under the window.
    static QString MakerAddress();

private:
    void BuildCommandAreas();
    void BuildMarkGrid();
    void BuildWinnerBlock();
    void BuildAbcdBlock();
    void BuildConditionButtons();
    void BuildStakesAndPrice();
    void BuildOutsideControls();
    void StakeBoxClicked(int index);
    void ShowComputedSystem(const RowRunResult& result);
    void ToggleSignal(Shape* shape);

    // The main window's share of the display routines a load runs: clearing
    // the mark cells and the condition list, painting them from the tables.
    // Refresh steps that write other windows' controls and tables.
    void ShowHorseConditionsAfterLoad();
    void ShowScoringConditionAfterLoad();
    void ApplyStoredWinnersAfterLoad();
    void RefreshBoardAfterLoad();
    void RefreshListWindowsAfterLoad();

    // The paths the file dialogs open on: the last saved and the last loaded.
    QString savedPath_;
    QString loadedPath_;
};

}  // namespace trabol
