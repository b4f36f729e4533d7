#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/QtPrintSurface.h"

class QScrollArea;

namespace trabol {

// The correct row and the grading of the system: "Oikea rivi".
class TRetta2 : public Form {
    Q_OBJECT
public:
    TRetta2();
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;

    // Winner grid rr101 .. rr716 and absent grid st101 .. st716, [leg][start number].
    Label* rr[8][17] = {};
    Label* st[8][17] = {};
    // The operator's reserve order Turo11 .. Turo716, [leg][position].
    Label* Turo[8][17] = {};

    QTableWidget* Rettlista = nullptr;
    Label* Visaantal = nullptr;
    Label* N7rett = nullptr;
    Label* N6rett = nullptr;
    Label* N5rett = nullptr;
    Label* N4rett = nullptr;
    Label* N3rett = nullptr;
    Label* N2rett = nullptr;
    Label* N1rett = nullptr;
    Label* N0rett = nullptr;
    Label* Vinst7Edit = nullptr;
    Label* Vinst6Edit = nullptr;
    Label* Vinst5Edit = nullptr;
    Label* VinstSummaEdit = nullptr;
    QLineEdit* Utd7Edit = nullptr;
    QLineEdit* Utd6Edit = nullptr;
    QLineEdit* Utd5Edit = nullptr;
    QPushButton* Button1 = nullptr;     // "Laske"
    QPushButton* Knappnesta = nullptr;  // "Seur. lähtö"
    QPushButton* Button5 = nullptr;     // "Tulostin"
    QPushButton* Button4 = nullptr;     // "Kirjasin"
    QPushButton* Button3 = nullptr;     // "Tulosta"
    QPushButton* Button9 = nullptr;     // "Tallenna tulos"
    QPushButton* Button8 = nullptr;     // "Tuotot"
    QPushButton* Button7 = nullptr;     // "Tekstitied."
    QPushButton* Button6 = nullptr;     // "?"
    QPushButton* Button2 = nullptr;     // "Paluu"
    // The printer font of the grading printout.
    FontDialog FontDialogV75res;

    // Empties the result list (header and five rows) and the three counts.
    void ClearResultList();
    // Repaints each leg's winner in the colour of its current group.
    void RefreshWinnerLabels();
    // The winner label of (leg, horse), and the win-chance window's label.
    void ToggleWinnerLabel(int leg, int horse, int group);
    void ToggleChanceRowLabel(int leg, int horse, int group);
    // Sets, moves or removes the winner of a leg (horse 0 removes it).
    void SetWinner(int leg, int horse);
    void ToggleScratched(int leg, int horse);
    // After a load: the stored correct row becomes the window's.
    void ApplyStoredWinners();
    // After a load: the absent grid and the reserve order show the loaded
    // system's (Scratched, ResultReserveOrder).
    void ShowLoadedAbsentHorsesAndOrder();
    void ClearClassWinnings();
    void ClearGradingResults();

    // The payout entry for k right (7, 6, 5), and leaving it.
    QLineEdit* PayoutEdit(int k) const;
    void PayoutEditExit(int k);

    void Button1Click();    // "Laske"
    void Button3Click();    // "Tulosta"
    void Button4Click();    // "Kirjasin"
    void Button5Click();    // "Tulostin"
    void Button7Click();    // "Tekstitied."
    void Button9Click();    // "Tallenna tulos"
    void TuroClick(int leg, int position);
    // Both scroll bars on a screen narrower than 800 pixels, none otherwise.
    void SetScrollBars(int screenWidth);

    QScrollArea* ScrollBox = nullptr;

private:
    void BuildGrids(QWidget* canvas);
    void BuildResultBlock(QWidget* canvas);
    void BuildButtons(QWidget* canvas);
    void BuildReserveOrderBlock(QWidget* canvas);
    void ShowWinningCoupons();
    // The eight counts and the data rows of the coupon list emptied.
    void ClearCountsAndList();
    // The win-chance window picks the leg's winner, or nothing.
    void FollowWinnerOnChanceRow(int leg);
    void ShowReserveOrder(int leg);
    // The "Poissa" label of a horse: its number while it is marked absent.
    void ShowScratched(int leg, int horse);
    QString reportPath_;
};

}  // namespace trabol
