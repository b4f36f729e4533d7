// The reduce window: four grids per horse (public percentage, share of the
// unreduced system, win probability, share of the last reduced system), the
// builder of the random reduced system with its restriction switches, the
// fills of the win-probability grid and the help buttons.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

struct RowFilterSettings;

class TReduceraF : public Form {
    Q_OBJECT
public:
    TReduceraF();
    void FormShow() override;
    void FormActivate() override;

    // Per horse, [leg 1..7][start number 1..16]; the horse-16 members lie
    // below the client area, hidden.
    Label* SLabel[8][17] = {};     // s{leg}{h} (S{leg}16): the game's percentage distribution
    Label* OLabel[8][17] = {};     // o{leg}{h}: the unreduced system's percentages
    QLineEdit* PEdit[8][17] = {};  // p{leg}{h}: win probabilities for the builder
    Label* RLabel[8][17] = {};     // r{leg}{h}: the reduced system's percentages

    Shape* Lock[8][4] = {};        // Lock{leg}{1..3}: covers of the s, o and r columns
    QCheckBox* LegBox[8] = {};     // CheckBox1..7 "Näytä taulukko"
    QCheckBox* CheckBox8 = nullptr;  // name hints
    Label* Label22 = nullptr;
    Label* Label1 = nullptr;       // "S:a", hidden
    Label* SumLabel[8] = {};       // ss1..ss7, hidden

    QPushButton* Button1 = nullptr;   // "Sulje"
    QPushButton* Button2 = nullptr;   // "Muunto pisteiksi" (public percentages)
    QPushButton* Button3 = nullptr;   // "Laske"
    QPushButton* Button4 = nullptr;   // "Muunto pisteiksi" (unreduced shares)
    QPushButton* Button6 = nullptr;   // "?"
    QPushButton* Button7 = nullptr;   // "R-koodi"
    QPushButton* Button8 = nullptr;   // "Voitto-osuus"
    QPushButton* Button9 = nullptr;   // "Käytä"
    QPushButton* Button10 = nullptr;  // "Muunto pisteiksi" (reduced shares)
    QPushButton* Button20 = nullptr;  // "?"
    QPushButton* Button21 = nullptr;  // "?"
    QPushButton* Button22 = nullptr;  // "?"
    QPushButton* Button23 = nullptr;  // "?"
    QPushButton* LegViewButton[8] = {};  // Button13..Button19 "1".."7"
    QPushButton* Konstrueraknapp = nullptr;  // "Muodosta järjestelmä"
    QPushButton* KnAvbryt = nullptr;         // "Keskeytä"
    QPushButton* Minskakn = nullptr;         // never shown

    QCheckBox* CBVinnare = nullptr;
    QCheckBox* CBVillkor = nullptr;
    QCheckBox* CBABCD = nullptr;
    QCheckBox* CBStartnr = nullptr;
    QCheckBox* CBChans = nullptr;
    QCheckBox* CBovrigt = nullptr;

    QSpinBox* Ecvnr = nullptr;
    QLineEdit* Ecvnrkomm = nullptr;
    QLineEdit* Editradantal = nullptr;
    Label* LRader = nullptr;
    QRadioButton* RBSkillnad[6] = {};    // [1..5]
    QRadioButton* RadioButton1 = nullptr;  // "Streck", hidden
    QRadioButton* RadioButton2 = nullptr;  // "Streck -100", hidden

    // ---- Operations ------------------------------------------------------------
    void KonstrueraknappClick();
    // The reduce window's restriction switches with the main window's payout
    // box and the group conditions.  `badBound` names a group-bound edit
    // that holds no whole number (the settings are then not to be used).
    RowFilterSettings RestrictionSettings(std::string* badBound) const;
    // The ticked "Rivien ero" (1 when none is ticked).
    int RowDifference() const;
    void SetReduceHints();
    void EditradantalChange();
    void EditradantalExit();
    // Leaving a win-probability edit hands its code (leg x 100 + start
    // number) and text over to CheckProbabilityEdit.
    void ProbabilityEditExit(int leg, int horse);
    void CheckProbabilityEdit();
    void LegBoxClick(int leg);
    void CheckBox8Click();
    void EcvnrChange();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void LegViewToggle(int leg);
    // Before a load: nothing the window worked out for the system held
    // stays (the unreduced shares, the rows of the last build); the
    // activation then shows the loaded system's figures, as afresh.
    void ForgetFiguresOfHeldSystem();

    int EditedProbabilityCode = 0;
    QString EditedProbabilityText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The leg buttons say which start list they show or close.
    QString KeyboardMarkerText(const QWidget* control) const override;

private:
    void BuildHorseGrids();
    void BuildGridFrame();
    void BuildGridButtons();
    void BuildSettingGroups();
    void BuildBottomRow();
    void BuildHiddenControls();
    void ShowProbabilityEdits();
    void ShowBuiltShares();
    // The start-list view of a leg, TA1..TA7.
    static Form* LegView(int leg);

    bool stopRequested_ = false;
};

}  // namespace trabol
