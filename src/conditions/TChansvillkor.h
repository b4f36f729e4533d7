// "Pisteytysehdot": the 100 scoring conditions, one on show at a time, with
// the point grid, sum and product limits, fills and the *.str file.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <functional>

#include "conditions/ScoringFills.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TChansvillkor : public Form {
    Q_OBJECT
public:
    TChansvillkor();
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;

    // ---- Operations other windows call ---------------------------------------
    // "Ehto n:o", "aktiiv. n kpl" and the main window's count.
    void ShowScoringConditionNumber();
    // Puts condition ScoringCurrent into the controls (their handlers run
    // where a shown value changes).
    void LoadScoringCondition();
    void ColourScoringGrid();
    // Lowest and highest reachable point sum, and the legs with points.
    void ShowScoringPointRange();
    void ShowScoringPayoutRange();
    // Clears the main window's result once per activation; nothing while a
    // condition is being put on show.
    void ScoringResetComputedSystem();

    // Set by the start-list board: records the board's current order of the
    // horses into HorseDisplaySlot before "Järjestys" reads it.
    std::function<void()> SnapshotBoardOrder;

    // ---- Controls ----------------------------------------------------------------
    QSpinBox* vch[8][17] = {};   // vch{leg}{horse}
    Label* LabelS[8] = {};
    QScrollBar* ScrollBar1 = nullptr;
    Label* LVnr = nullptr;
    Label* Laktiva = nullptr;
    QLineEdit* Edit1 = nullptr;
    Label* Labellegstakr = nullptr;
    Panel* Panel1 = nullptr;
    Panel* Panel2 = nullptr;
    QSpinBox* SEMin = nullptr;
    QSpinBox* SEMax = nullptr;
    QCheckBox* CBSummaaktiv = nullptr;
    Label* SummastatusK = nullptr;
    Label* SummastatusT = nullptr;
    QPushButton* Button10 = nullptr;
    Label* Legstaverde = nullptr;
    Label* Hogstaverde = nullptr;
    QLineEdit* Editmax = nullptr;
    QLineEdit* Editmin = nullptr;
    QRadioButton* Hnollor[5] = {};   // 0, 3, 6, 9, 12 zeros
    QRadioButton* Lnollor[5] = {};
    QCheckBox* CBProduktaktiv = nullptr;
    Label* ProduktstatusK = nullptr;
    Label* ProduktstatusT = nullptr;
    QPushButton* Button11 = nullptr;
    Label* L[8] = {};    // L1..L7
    Label* Lp[7] = {};   // L1p..L6p
    QPushButton* Button1 = nullptr;
    QPushButton* Nollaradvlk = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* KnappS100 = nullptr;
    QPushButton* KnappAngra = nullptr;
    QPushButton* KnappProdukt = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button2 = nullptr;

    // ---- State of the window --------------------------------------------------------
    int ScoringLoading = 0;
    int ScoringWindowOffsetX = 50;
    int ScoringWindowOffsetY = 77;
    ScoringUndo Undo;

    // ---- Handlers --------------------------------------------------------------------
    void ScrollBar1Change();
    void PointEntry(int leg, int horse);
    void MantissaEntry(bool upper);
    void ZeroChoice(bool upper, int zeros);
    void SumLimitChange(bool upper);
    void ActiveBoxClick(bool sum);
    void ModeSwitch(bool sum);
    void Edit1Change();
    void Button1Click();       // "Poista"
    void NollaradvlkClick();   // "0"
    void Button8Click();       // "Kopioi"
    void Button9Click();       // "Liitä"
    void Button6Click();       // "Tallenna ehdot"
    void Button7Click();       // "Avaa tallenna ehdot"
    void Piste();              // "Prosenttijakauma"
    void Button15Click();      // "Järjestys"
    void Button17Click();      // "Lähtönumero"
    void KnappS100Click();     // "100"
    void KnappAngraClick();    // "Kumoa"

private:
    void BuildGrid();
    void BuildSumPanel();
    void BuildProductPanel();
    void BuildButtons();
    // The "aktiiv." box, the "Aseta" / "Poista" labels and "Vaihda" of the sum
    // or the product test.
    void BuildTestSwitches(bool sum, QPoint box, QPoint status, QPoint button);
    void ShowLegSums();
    void ShowModeLabels(Label* keep, Label* remove, int mode);
    void CheckZeroRadio(QButtonGroup* group, QRadioButton* const radios[5], int zeros);
    // After a fill has set the points and comment of the condition on show.
    void ShowFilledPoints(const QString& editText);
    // Stores an entry still pending in the two edits that store on leaving.
    void CommitPendingPointEdits();

    QButtonGroup* upperZeros_ = nullptr;
    QButtonGroup* lowerZeros_ = nullptr;
    QString lastOpenPath_;
    QString lastSavePath_;
};

}  // namespace trabol
