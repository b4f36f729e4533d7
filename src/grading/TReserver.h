// "Varahevoset": the reserve mode, each leg's reserve order arranged by
// dragging numbered labels along the leg's row, and two fixed reserves per
// leg.  Everything is stored when the window closes.
#pragma once

#include <QRadioButton>
#include <QSpinBox>
#include <QPushButton>

#include "grading/ReserveSettings.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TReserver : public Form {
    Q_OBJECT
public:
    TReserver();
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    // Label R<leg><n>: Rlabel[leg 1..7][n 1..16]; drop area A<leg>.
    Label* Rlabel[8][17] = {};
    QWidget* Area[8] = {};
    // Fixed reserves FR<leg>1 and FR<leg>2: FR[leg][1..2].
    QSpinBox* FR[8][3] = {};
    QRadioButton* ResI = nullptr;
    QRadioButton* ResV = nullptr;
    QRadioButton* ResF = nullptr;
    QRadioButton* ResL = nullptr;
    QPushButton* Button5 = nullptr;  // "Sulje"
    QPushButton* Button1 = nullptr;  // "?"

    // Captions and colours of every label from ReserveLabelHorse and the marks.
    void PaintReserveLabels();
    // Every label at the x of its order position.
    void PlaceReserveLabels();
    const ReservePositions& Positions() const { return positions_; }

    // The drag of a label, as the mouse drives it (window coordinates).
    void BeginLabelDrag(int leg, int n);
    void DragOverAt(QPoint windowPos);
    void EndLabelDrag();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ReservePositions positions_;
    ReserveDrag drag_;
    int dragLeg_ = 0, dragN_ = 0;
    QPoint pressPos_;
    bool pressed_ = false;
    bool fillOnActivate_ = false;
};

}  // namespace trabol
