/*
 * Shows one coupon of the computed system at a time, in a table of legs, start numbers and reserve
 * horses that the constructor draws from thin shapes and labels. Four pairs of arrow buttons step
 * through the coupons. Each activation and each arrow click ends in ShowCoupon, which reads
 * ViewedCouponIndex from SystemData, turns that coupon into text through CouponView and fills the
 * labels. SpinClick moves that shared index before it redraws, so the index kept in SystemData is
 * what links the two.
 */
#include "output/TKupongerE.h"

#include <QWidget>

#include "core/SystemData.h"
#include "output/CouponView.h"

namespace trabol {
namespace {

// Indexed by spin button number 1..4, so entry 0 is never read; button 3, for example, steps 100
// coupons.
constexpr int kSteps[5] = {0, 1, 10, 100, 1000};

// Table geometry: the leg column, the start numbers, the reserves.
constexpr int kTableLeft = 16, kTableTop = 40, kRowHeight = 24;
constexpr int kLegWidth = 50, kNumberWidth = 260, kReserveWidth = 90;
// 50 + 260 + 90 = 400 pixels; one header row plus seven leg rows give a table height of 8 × 24 =
// 192.
constexpr int kTableWidth = kLegWidth + kNumberWidth + kReserveWidth;
constexpr int kTableHeight = 8 * kRowHeight;

// Places a label inside table cell (column 0..2, row 0..8), inset 4 pixels on every side. For
// column 1, row 2 this gives x = 16 + 50 + 4 = 70, y = 40 + 48 + 4 = 92, a width of 252 and a
// height of 16.
Label* Cell(QWidget* parent, const QString& name, const QString& caption, int column, int row, Qt::Alignment align) {
    static constexpr int lefts[3] = {kTableLeft, kTableLeft + kLegWidth, kTableLeft + kLegWidth + kNumberWidth};
    static constexpr int widths[3] = {kLegWidth, kNumberWidth, kReserveWidth};
    auto* cell = new Label(parent, name, caption, lefts[column] + 4, kTableTop + row * kRowHeight + 4,
                           widths[column] - 8, kRowHeight - 8);
    cell->setAlignment(align | Qt::AlignVCenter);
    return cell;
}

}  // namespace

TKupongerE::TKupongerE() : Form(QStringLiteral("KupongerE"), QStringLiteral("Katso kupongit"), 560, 330) {
    Kupongnummer = new Label(this, QStringLiteral("Kupongnummer"), QStringLiteral("Kupongnummer"), kTableLeft, 12,
                             260, 18);
    Kupongnummer->setBold(true);

    // Thin shapes draw the table: a line above every row and under the last,
    // and the column borders.
    for (int row = 0; row <= 8; ++row)
        new Shape(this, QStringLiteral("Rivi%1").arg(row), kTableLeft, kTableTop + row * kRowHeight, kTableWidth + 1, 1,
                  clBlack);
    // Four vertical lines: the outer left edge, the two inner column borders and the outer right
    // edge at x = 416.
    for (int x : {kTableLeft, kTableLeft + kLegWidth, kTableLeft + kLegWidth + kNumberWidth, kTableLeft + kTableWidth})
        new Shape(this, QString(), x, kTableTop, 1, kTableHeight, clBlack);
    Cell(this, QString(), QStringLiteral("Lähtö"), 0, 0, Qt::AlignHCenter);
    Cell(this, QString(), QStringLiteral("Hevosen n:o"), 1, 0, Qt::AlignLeft);
    Cell(this, QString(), QStringLiteral("Varahev."), 2, 0, Qt::AlignHCenter);
    // Row 0 is the header, so leg n sits in row n and its labels are stored at index n of Startnr
    // and Reservnr.
    for (int leg = 1; leg <= kLegs; ++leg) {
        Cell(this, QString(), QString::number(leg), 0, leg, Qt::AlignHCenter);
        Startnr[leg] = Cell(this, QStringLiteral("Startnr%1").arg(leg), QStringLiteral("Startnr%1").arg(leg), 1, leg,
                            Qt::AlignLeft);
        Reservnr[leg] = Cell(this, QStringLiteral("Reservnr%1").arg(leg), QStringLiteral("Reservnr%1").arg(leg), 2, leg,
                             Qt::AlignHCenter);
    }
    antalraderikup = new Label(this, QStringLiteral("antalraderikup"), QStringLiteral("antalraderikup"), kTableLeft,
                               kTableTop + kTableHeight + 8, kTableWidth, 18);

    // The table ends at x = 416, so the arrow buttons start at x = 446, with each pair 26 pixels
    // to the right of the one before.
    const int spinLeft = kTableLeft + kTableWidth + 30;
    MakeText(this, QStringLiteral("+1 +10  +100  +1000"), spinLeft - 4, kTableTop);
    for (int b = 1; b <= 4; ++b) {
        auto* spin = new QWidget(this);
        spin->setObjectName(QStringLiteral("SpinButton%1").arg(b));
        spin->setGeometry(spinLeft + (b - 1) * 26, kTableTop + 20, 20, 40);
        SpinUp[b] = new QToolButton(spin);
        SpinUp[b]->setObjectName(QStringLiteral("Up"));
        SpinUp[b]->setArrowType(Qt::UpArrow);
        SpinUp[b]->setGeometry(0, 0, 20, 20);
        SpinDown[b] = new QToolButton(spin);
        SpinDown[b]->setObjectName(QStringLiteral("Down"));
        SpinDown[b]->setArrowType(Qt::DownArrow);
        SpinDown[b]->setGeometry(0, 20, 20, 20);
        connect(SpinUp[b], &QToolButton::clicked, this, [this, b] { SpinClick(b, true); });
        connect(SpinDown[b], &QToolButton::clicked, this, [this, b] { SpinClick(b, false); });
    }
    MakeText(this, QStringLiteral("Kupongin"), spinLeft, kTableTop + 66, 100, 16);
    MakeText(this, QStringLiteral("numero"), spinLeft, kTableTop + 82, 100, 16);

    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Paluu"), 468, 292, 76, 26);
    connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
}

void TKupongerE::FormCreate() { PlaceOnScreen(120, 150); }

// Every activation redraws, so the form shows the current ViewedCouponIndex even after the system
// has been recomputed while the form was hidden.
void TKupongerE::FormActivate() { ShowCoupon(); }

void TKupongerE::ShowCoupon() {
    const SystemData& d = Sys();
    const CouponViewText view = CouponView(d, d.ViewedCouponIndex);
    Kupongnummer->setCaption(QString::fromStdString(view.number));
    for (int leg = 1; leg <= kLegs; ++leg) {
        Startnr[leg]->setCaption(QString::fromStdString(view.startNumbers[leg]));
        Reservnr[leg]->setCaption(QString::fromStdString(view.reserves[leg]));
    }
    antalraderikup->setCaption(QString::fromStdString(view.rowCount));
}

void TKupongerE::SpinClick(int button, bool up) {
    SystemData& d = Sys();
    // StepCoupon works out the new index from the current one, the coupon count and the step for
    // this button; the result is stored back before ShowCoupon reads it.
    d.ViewedCouponIndex = StepCoupon(d.ViewedCouponIndex, d.CouponCount, kSteps[button], up);
    ShowCoupon();
}

}  // namespace trabol
