/*
 * Builds one leg's pop-up over the board: a bold title, two race-info labels, sixteen rows of a
 * name, a bar and a points label, and an "X" close box. FormActivate refills every row from Sys()
 * whenever the pop-up is activated. It sizes each bar from the leg's percentage and moves each row
 * to the slot its horse's panel holds on the board, so the pop-up follows the board's order. Each
 * way of closing clears the leg's LegPopupOpen flag. LegPopupOf maps leg numbers 1..7 to the forms
 * F11..F77.
 */
#include "startlists/LegPopupUi.h"

#include "startlists/BoardOrder.h"

#include <QCheckBox>
#include <QMouseEvent>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "startlists/TData.h"
#include "startlists/TF11.h"
#include "startlists/TF22.h"
#include "startlists/TF33.h"
#include "startlists/TF44.h"
#include "startlists/TF55.h"
#include "startlists/TF66.h"
#include "startlists/TF77.h"
#include "views/LegWindowsUi.h"
#include "views/ViewRules.h"

namespace trabol {

namespace {
// The window's inner border: the designed places are within the client area.
constexpr int kBorder = 1;
// Left of the points labels of rows 1..15 in the pop-ups of legs 2..7 (row 16
// stands at 142 as in leg 1).
constexpr int kPointsLeft[8] = {0, 142, 175, 181, 181, 182, 195, 188};
}  // namespace

// The form is named "F11" .. "F77" (the leg number written twice) and captioned "75-n". Its 316 x
// 488 client area is widened by the border on each side to 318 x 490.
LegPopup::LegPopup(const LegPopupMember& member)
    : Form(QStringLiteral("F%1%1").arg(member.leg), QStringLiteral("75-%1").arg(member.leg), 316 + 2 * kBorder,
           488 + 2 * kBorder),
      member_(member) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setColor(clLightYellow);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    const int b = kBorder;

    Title = MakeDataLabel(this, QString::fromUtf8(member.titleName), b + 12, b);
    Title->setBold(true);
    SetDataText(Title, QStringLiteral("75-%1").arg(member.leg));
    Prop1 = MakeDataLabel(this, QStringLiteral("Prop1"), b + 53, b);
    Prop2 = MakeDataLabel(this, QStringLiteral("Prop2"), b + 156, b);

    for (int h = 1; h <= kHorses; ++h) {
        const int top = b + PopupRowTop(h);
        Bar[h] = new Shape(this, QStringLiteral("Shape%1").arg(h), b + 130, top, 0, 15, clBlue);
        NameLabel[h] = MakeDataLabel(this, QStringLiteral("Label%1").arg(h), b + 11, top);
        // Leg 1 and row 16 place the points label at 142. Other rows use the per-leg table: leg 3,
        // row 5 stands at 1 + 181 = 182.
        const int pointsLeft = member.leg == 1 || h == kHorses ? 142 : kPointsLeft[member.leg];
        PointsLabel[h] = MakeDataLabel(this, QStringLiteral("LP%1").arg(h), b + pointsLeft, top, 18, 15);
        PointsLabel[h]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Only the pop-up of leg 1 has a points column.
        if (member.leg != 1) PointsLabel[h]->hide();
    }

    CloseBox = new Shape(this, QString::fromUtf8(member.closeBoxName), b + 290, b + 5, 17, 17, clWhite);
    Label21 = MakeDataLabel(this, QStringLiteral("Label21"), b + 295, b + 6);
    Label21->setFontSpec(QStringLiteral("Arial"), 13);
    SetDataText(Label21, QStringLiteral("X"));
    connect(CloseBox, &Shape::mouseUp, this, [this] { CloseLegPopup(); });
    connect(Label21, &Label::clicked, this, [this] { CloseLegPopup(); });

    // A double click closes the pop-up on every label but the race lines and the "X".
    for (QObject* o : findChildren<Label*>()) o->installEventFilter(this);
}

void LegPopup::FormCreate() { PlaceOnScreen(x(), y()); }

bool LegPopup::eventFilter(QObject* watched, QEvent* event) {
    // Every label's double click is swallowed here. The race lines and the "X" therefore ignore it
    // instead of closing the pop-up.
    if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<Label*>(watched)) {
        if (watched != Prop1 && watched != Prop2 && watched != Label21) CloseLegPopup();
        return true;
    }
    return Form::eventFilter(watched, event);
}

// A double click on the form's own background closes it as well.
void LegPopup::mouseDoubleClickEvent(QMouseEvent*) { CloseLegPopup(); }

void LegPopup::CloseLegPopup() {
    Sys().LegPopupOpen[std::size_t(member_.leg)] = 0;
    Close();
}

void LegPopup::PlaceBesideBoard() {
    const TData& board = *Forms().Data;
    // The pop-up stands 32 pixels below the board's top, shifted right by the leg's offset.
    move(board.x() + member_.offset, board.y() + 32);
}

void LegPopup::FormActivate() {
    const SystemData& d = Sys();
    const int n = member_.leg;
    const TData& board = *Forms().Data;
    SetDataText(Prop1, d.RaceInfoLines[n][1]);
    SetDataText(Prop2, d.RaceInfoLines[n][2]);
    PlaceBesideBoard();
    for (int h = 1; h <= kHorses; ++h) SetDataText(NameLabel[h], d.HorseLabels[n][h] + "  ");
    for (int h = 1; h <= kHorses; ++h)
        Bar[h]->resize(std::max(0, BarWidth(d.LegPercentages[n][h], 2)), Bar[h]->height());

    const bool showPoints = board.CBPoeng->isChecked();
    // Leg 1 fills all 16 points labels. Other legs write only rows 1..15, and their labels stay
    // hidden.
    const int pointRows = n == 1 ? kHorses : 15;
    for (int h = 1; h <= pointRows; ++h)
        SetDataText(PointsLabel[h], showPoints ? PopupPointsText(d.HorsePoints[n][h]) : std::string());

    for (int h = 1; h <= kHorses; ++h) {
        const QWidget* panel = board.HorsePanel[n][h];
        const int slot = SlotAt(panel->y());
        // A panel for which SlotAt gives 0 leaves its row where it already stands.
        if (slot == 0) continue;
        const int top = kBorder + PopupRowTop(slot);
        for (QWidget* w : {static_cast<QWidget*>(NameLabel[h]), static_cast<QWidget*>(Bar[h]),
                           static_cast<QWidget*>(PointsLabel[h])})
            w->move(w->x(), top);
        // A name hidden for an absent horse comes back once the horse does.
        NameLabel[h]->setVisible(!panel->isHidden());
    }
}

LegPopup* LegPopupOf(int leg) {
    const AllForms& f = Forms();
    // Slot 0 is empty so that a leg number indexes the array directly. Any leg outside 1..kLegs
    // gives nullptr.
    LegPopup* popups[8] = {nullptr, f.F11, f.F22, f.F33, f.F44, f.F55, f.F66, f.F77};
    return leg >= 1 && leg <= kLegs ? popups[leg] : nullptr;
}

}  // namespace trabol
