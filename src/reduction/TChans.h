#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

// The chance of a win of a reduced system for a picked row: "Voiton
// todennäköisyys".
class TChans : public Form {
    Q_OBJECT
public:
    TChans();
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;

    // The picking grid, [leg 1..7][start number 1..16]: rr101 .. rr716.
    Label* rr[8][17] = {};
    QLineEdit* EditNRader = nullptr;
    QLineEdit* Utd7Edit = nullptr;
    QLineEdit* Utd6Edit = nullptr;
    QLineEdit* Utd5Edit = nullptr;
    Label* Lch7 = nullptr;
    Label* Lch6 = nullptr;
    Label* Lch5 = nullptr;
    Label* Lverde7 = nullptr;
    Label* Lverde6 = nullptr;
    Label* Lverde5 = nullptr;
    Label* Lsumverde = nullptr;
    Label* Label9 = nullptr;
    QCheckBox* CBVinnare = nullptr;
    QCheckBox* CBVillkor = nullptr;
    QCheckBox* CBABCD = nullptr;
    QCheckBox* CBStartnr = nullptr;
    QCheckBox* CBChans = nullptr;
    QCheckBox* CBUtdelning = nullptr;
    QCheckBox* CBOvrigt = nullptr;
    QPushButton* Button1 = nullptr;    // "Sulje"
    QPushButton* Button2 = nullptr;    // "Laske"
    QPushButton* KnAvbryt = nullptr;   // "Keskeytä"
    QPushButton* Button3 = nullptr;    // below the client area
    Label* lr[8] = {};

    // Empties the seven result captions; Label9 keeps its count.
    void ClearChanceResults();
    // The label of (leg, horse): emptied (white) when it shows its number,
    // else painted in the group's colour with its number.
    void ToggleChanceLabel(int leg, int horse, int group);
    // Picks, moves or unpicks the horse of a leg.
    void ToggleChanceRowHorse(int leg, int horse);
    // "Laske".
    void Button2Click();
    // Leaving a payout entry (k = 7, 6, 5) or the row-count entry.
    void PayoutEditExit(int k);
    void EditNRaderExit();
    QLineEdit* PayoutEdit(int k) const;

private:
    void BuildPickingGrid();
    void BuildResultTable();
    void BuildSwitches();
};

}  // namespace trabol
