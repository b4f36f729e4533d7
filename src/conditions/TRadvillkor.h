// "Ehdot hevosten numeron mukaisesti": the editor of the 100 conditions by
// horse number, two side by side (left = scroll position, right = next).
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TRadvillkor : public Form {
    Q_OBJECT
public:
    TRadvillkor();
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;

    // ---- Controls (side 1 = left, 2 = right) ------------------------------
    Label* Cell[3][8][17] = {};   // v{side}a{leg}{start number}
    Label* Count[3][8] = {};      // v{side}{hit count}
    QScrollBar* ScrollBar1 = nullptr;
    Label* Vnr[3] = {};           // Vnr1, Vnr2
    QCheckBox* Aktiv[3] = {};     // aktiv1, aktiv2
    QLineEdit* Comment[3] = {};   // Edit1, Edit2
    Label* Vlkrubrik = nullptr;
    Label* Laktiva = nullptr;
    QPushButton* Nollaradvlk = nullptr;
    QPushButton* Button9 = nullptr;  // "Gruppvillkor", never shown

    // The pair on show: the left condition (1..99).
    int Position() const { return ScrollBar1->value(); }
    int ShownCondition(int side) const { return Position() + side - 1; }

    // ---- Operations --------------------------------------------------------
    // Counts the active conditions and shows the count here and on the main window.
    void CountActiveConditions();
    // In-use flag, heading and hit-count labels of the condition at `side`.
    void UpdateConditionCounts(int side);
    // Numbers, comments and cell colours of both conditions on show.
    void RefreshConditionPair();

    // ---- Handlers ------------------------------------------------------------
    void CellPressed(int side, int leg, int horse);
    void CountClicked(int side, int k);
    void ScrollBar1Change();
    void AktivClicked(int side);
    void CommentChanged(int side);
    void CopyCondition(int side);
    void PasteCondition(int side);
    void ClearCondition(int side);
    void NollaradvlkClick();

private:
    void BuildGrid(int side, int left);
    void PaintCell(int side, int leg, int horse);
    void SetUsedHeading();
};

}  // namespace trabol
