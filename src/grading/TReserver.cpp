/*
 * Builds the reserve window over the shared system data: four mode radios, and per leg a drop
 * area, two fixed-reserve spin boxes and sixteen draggable number labels. FormShow arms a one-time
 * fill, FormActivate loads the mode, fixed reserves and rebuilt legs from the tables, and
 * FormClose stores them back through StoreReserveSettings. Mouse events on the labels reach
 * eventFilter, which turns press, move and release into BeginLabelDrag, DragOverAt and
 * EndLabelDrag. The slot arithmetic lives in the ReserveSettings functions, and PlaceReserveLabels
 * snaps every label to its slot afterwards.
 */
#include "grading/TReserver.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>

#include "core/FormsUi.h"
#include "core/InfoWindowsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "grading/TReservinfo.h"

namespace trabol {
namespace {

constexpr int kAreaLeft = 81, kAreaWidth = 362, kAreaHeight = 26, kAreaTop = 157;
constexpr int kLabelSize = 16;
// Indexed by leg, with entry 0 unused; leg 1's area starts at 157 and its labels sit at 162.
constexpr int kLabelTops[8] = {0, 162, 187, 214, 240, 266, 292, 318};
constexpr int kFixedTops[8] = {0, 156, 182, 208, 234, 260, 286, 312};

Label* YellowText(QWidget* parent, const QString& text, int x, int y) {
    Label* l = MakeText(parent, text, x, y);
    l->setColor(clYellow);
    return l;
}

}  // namespace

TReserver::TReserver() : Form(QStringLiteral("Reserver"), QStringLiteral("Varahevoset"), 661, 405) {
    setColor(clSilver);
    SetFixedBorder();

    auto* group = new QGroupBox(QStringLiteral(" Vaihtoehdot "), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(26, 10, 250, 110);
    QRadioButton** radios[4] = {&ResI, &ResV, &ResF, &ResL};
    const char* names[4] = {"ResI", "ResV", "ResF", "ResL"};
    const char* captions[4] = {"Ei varahevosia", "Valittu järjestys", "Kiinteät varahevoset", "Lähin mahd."};
    for (int i = 0; i < 4; ++i) {
        *radios[i] = MakeRadio(group, names[i], QString::fromUtf8(captions[i]), 12, 20 + 22 * i, 170, 20);
        auto* letter = MakeText(group, QString::fromUtf8(ReserveLetterOnClose(i + 1)), 200, 22 + 22 * i);
        letter->setBold(true);
        const int mode = i + 1;
        // Each toggle to on writes the mode straight into the system data, so the setChecked below
        // already sets ReserveMode to 1 when the window is built.
        connect(*radios[i], &QRadioButton::toggled, this, [mode](bool on) {
            if (on) Sys().ReserveMode = byte(mode);
        });
    }
    ResI->setChecked(true);

    YellowText(this,
               QString::fromUtf8("Valitse varahevosjärjestys. \"Vedä ja päästä\" muuttaa järjestystä."), 26, 132);
    MakeText(this, QString::fromUtf8("Varahevoset täytetään yllä olevan järjestyksen mukaisesti vasemmalta oikealle."),
             26, 346);
    MakeText(this, QString::fromUtf8("Kiinteät"), 504, 100);
    MakeText(this, QStringLiteral("1:a"), 510, 120);
    MakeText(this, QStringLiteral("2:a"), 548, 120);
    MakeText(this, QStringLiteral("0 = ei varah."), 504, 138);

    for (int leg = 1; leg <= kLegs; ++leg) {
        // The drop areas lie under the labels; they paint nothing.
        auto* area = new QWidget(this);
        area->setObjectName(QStringLiteral("A%1").arg(leg));
        area->setGeometry(kAreaLeft, kAreaTop + kAreaHeight * (leg - 1), kAreaWidth, kAreaHeight);
        Area[leg] = area;
        const QString caption = leg == 1 ? QString::fromUtf8(" Lähtö 1 ") : QString::fromUtf8("Lähtö %1").arg(leg);
        for (int x : {26, 447, 583}) YellowText(this, caption, x, kLabelTops[leg]);
        for (int k = 1; k <= 2; ++k) {
            auto* spin = new QSpinBox(this);
            spin->setObjectName(QStringLiteral("FR%1%2").arg(leg).arg(k));
            spin->setRange(0, kHorses);
            SetBackground(spin, clWhite);
            spin->setGeometry(k == 1 ? 504 : 542, kFixedTops[leg], 36, 22);
            FR[leg][k] = spin;
        }
    }
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int n = 1; n <= kHorses; ++n) {
            // Named R<leg><n> and first showing n; the real horse and colour come later from
            // FormActivate.
            auto* label = new Label(this, QStringLiteral("R%1%2").arg(leg).arg(n), QString::number(n), 0,
                                    kLabelTops[leg], kLabelSize, kLabelSize);
            label->setFontSpec(QStringLiteral("Arial"), 13);
            label->setAlignment(Qt::AlignCenter);
            label->setColor(clWhite);
            // Group D's silver would vanish on the silver window.
            label->setOutlinedOnLikeColour(true);
            // Mouse events on the label go to eventFilter, which carries out the drag.
            label->installEventFilter(this);
            Rlabel[leg][n] = label;
        }
    // Built here from the constants; FormActivate recomputes it from the area and label geometry
    // actually laid out.
    positions_ = ComputeReservePositions(kAreaLeft, kAreaWidth, kLabelSize);
    PlaceReserveLabels();

    Button5 = MakeButton(this, QStringLiteral("Button5"), QStringLiteral("Sulje"), 290, 372, 75, 25);
    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("?"), 380, 372, 25, 25);
    connect(Button5, &QPushButton::clicked, this, [this] { Close(); });
    connect(Button1, &QPushButton::clicked, this, [] { Forms().Reservinfo->ShowModal(); });
}

void TReserver::FormCreate() { PlaceOnScreen(70, 100); }

void TReserver::FormShow() {
    move(CentredOnMainWindow(frameGeometry().size()));
    fillOnActivate_ = true;
}

// Filled once per opening: coming back from the help window keeps fixed
// reserves typed but not yet stored.
void TReserver::FormActivate() {
    if (!fillOnActivate_) return;
    fillOnActivate_ = false;
    SystemData& d = Sys();
    QRadioButton* radios[5] = {nullptr, ResI, ResV, ResF, ResL};
    // A stored mode outside 1..4 leaves the radios as they were.
    if (d.ReserveMode >= 1 && d.ReserveMode <= 4) radios[d.ReserveMode]->setChecked(true);
    positions_ = ComputeReservePositions(Area[1]->x(), Area[1]->width(), Rlabel[1][1]->width());
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int k = 1; k <= 2; ++k) FR[leg][k]->setValue(d.FixedReserves[leg][k]);
    // This clears every leg's changed flag, so only the legs returned as rebuilt get new label
    // text and colour here; the other legs keep what they already showed.
    const std::array<bool, 8> rebuilt = ActivateReserveLegs(d);
    for (int leg = 1; leg <= kLegs; ++leg)
        if (rebuilt[leg])
            for (int n = 1; n <= kHorses; ++n) {
                const int horse = d.ReserveLabelHorse[leg][n];
                Rlabel[leg][n]->setText(QString::number(horse));
                Rlabel[leg][n]->setColor(GroupColour(horse >= 1 && horse <= kHorses ? d.Marks[leg][0][horse] : 0));
            }
    PlaceReserveLabels();
}

void TReserver::FormClose() {
    SystemData& d = Sys();
    // A drag still held when the window closes is finished first, so the label slots are
    // consistent before they are written into the order.
    if (pressed_) EndLabelDrag();
    TV75x* main = Forms().V75x;
    // 0 when no radio is checked; then the main window keeps its previous letter and
    // StoreReserveSettings leaves ReserveMode alone.
    int mode = ResI->isChecked() ? 1 : ResV->isChecked() ? 2 : ResF->isChecked() ? 3 : ResL->isChecked() ? 4 : 0;
    std::array<std::array<byte, 3>, 8> fixed{};
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int k = 1; k <= 2; ++k) fixed[leg][k] = FixedReserveFromText(FR[leg][k]->cleanText().toStdString());
    main->ResF->hide();
    if (mode != 0) main->LabelRes->setText(QString::fromUtf8(ReserveLetterOnClose(mode)));
    main->LabelRes->show();
    StoreReserveSettings(d, mode, fixed);
}

void TReserver::PaintReserveLabels() {
    const SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int n = 1; n <= kHorses; ++n) {
            // Unlike FormActivate, this relabels every leg; a horse outside 1..16 is coloured as
            // group 0.
            const int horse = d.ReserveLabelHorse[leg][n];
            Rlabel[leg][n]->setText(QString::number(horse));
            Rlabel[leg][n]->setColor(GroupColour(horse >= 1 && horse <= kHorses ? d.Marks[leg][0][horse] : 0));
        }
}

void TReserver::PlaceReserveLabels() {
    const SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int n = 1; n <= kHorses; ++n) {
            const int slot = d.ReserveLabelSlot[leg][n];
            // A label whose slot is outside 1..16 is not moved.
            if (slot >= 1 && slot <= kHorses) Rlabel[leg][n]->move(positions_.ReserveSlotX[slot], kLabelTops[leg]);
        }
}

// ---- Dragging ----------------------------------------------------------------------------

void TReserver::BeginLabelDrag(int leg, int n) {
    dragLeg_ = leg, dragN_ = n;
    StartReserveDrag(Sys(), drag_, leg, n);
    // Raised so the dragged label is drawn over the labels it passes.
    Rlabel[leg][n]->raise();
}

void TReserver::DragOverAt(QPoint windowPos) {
    if (dragLeg_ == 0) return;
    // Over another label the drop is accepted and nothing moves; the dragged
    // label itself does not count, so that it follows the pointer smoothly.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int n = 1; n <= kHorses; ++n)
            if ((leg != dragLeg_ || n != dragN_) && Rlabel[leg][n]->geometry().contains(windowPos)) return;
    QWidget* area = Area[dragLeg_];
    // Outside its own leg's area the label stays where it last was, and it only ever moves
    // horizontally.
    if (!area->geometry().contains(windowPos)) return;
    Label* label = Rlabel[dragLeg_][dragN_];
    label->move(DraggedLabelLeft(positions_, windowPos.x() - area->x()), label->y());
}

void TReserver::EndLabelDrag() {
    pressed_ = false;
    if (dragLeg_ == 0) return;
    const int leg = dragLeg_, n = dragN_;
    // Cleared before the slots change, so DragOverAt ignores every later event until a new drag
    // begins.
    dragLeg_ = dragN_ = 0;
    // The label's current left edge picks the drop slot; PlaceReserveLabels then snaps it and the
    // shifted labels to their slot positions.
    EndReserveDrag(Sys(), drag_, positions_, leg, n, Rlabel[leg][n]->x());
    PlaceReserveLabels();
}

bool TReserver::eventFilter(QObject* watched, QEvent* e) {
    auto* label = qobject_cast<Label*>(watched);
    // Only labels of this window are handled; everything else goes to the base filter.
    if (!label || label->parent() != this) return Form::eventFilter(watched, e);
    const auto type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return Form::eventFilter(watched, e);
    auto* me = static_cast<QMouseEvent*>(e);
    const QPoint windowPos = label->mapTo(this, me->position().toPoint());
    if (type == QEvent::MouseButtonPress) {
        if (me->button() != Qt::LeftButton) return false;
        // The press is consumed here, and pressPos_ is the point the drag distance is measured
        // from.
        pressed_ = true;
        pressPos_ = windowPos;
        return true;
    }
    if (type == QEvent::MouseMove) {
        if (!pressed_) return false;
        if (dragLeg_ == 0) {
            // Movement shorter than the platform's drag distance is swallowed without starting a
            // drag, so a plain click moves nothing.
            if ((windowPos - pressPos_).manhattanLength() < QApplication::startDragDistance()) return true;
            // The label's leg and n are found by searching the label table.
            for (int leg = 1; leg <= kLegs; ++leg)
                for (int n = 1; n <= kHorses; ++n)
                    if (Rlabel[leg][n] == label) BeginLabelDrag(leg, n);
        }
        DragOverAt(windowPos);
        return true;
    }
    // Only a left-button release that follows a recorded press ends the drag.
    if (me->button() != Qt::LeftButton || !pressed_) return false;
    EndLabelDrag();
    return true;
}

}  // namespace trabol
