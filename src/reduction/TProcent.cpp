/*
 * Builds and runs the system percentage window, which shows each horse's share from
 * Sys().SystemPercent for every leg and start number. The constructor lays out a fixed 248 by 365
 * area holding the share grid and a close button. It places the compute and info buttons, the
 * Streck radios, the restriction boxes, the leg circles and the public-percentage labels at x 300
 * and beyond, outside that area. Each activation refills the grid from SystemData, or with "   0"
 * while SystemPercentValid is not 1. The compute button recomputes through the main window's
 * row-filter settings only when that flag is 0, and then refills the grid.
 */
#include "reduction/TProcent.h"

#include <QGroupBox>

#include "core/FormsUi.h"
#include "core/InfoWindowsUi.h"
#include "core/RowEngine.h"
#include "core/RowFilter.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "markdisplay/MarkDisplayUi.h"
#include "platform/Dialogs.h"
#include "reduction/GridLayoutUi.h"
#include "reduction/PercentColumnUi.h"
#include "reduction/ReduceRules.h"
#include "reduction/TInfoStreck.h"

namespace trabol {
namespace {

// The constructor fixes the window at this size, so every control placed at x 300 or more stays
// outside the visible area.
constexpr int kWidth = 248;
// The close button at y 330 with height 25 ends at 355, inside this height.
constexpr int kHeight = 365;

// Grid geometry of the share cells.
constexpr int kCellLeft = 49, kCellStep = 21, kCellTop = 75, kRowStep = 15;

}  // namespace

// The covers made in BuildOutsideControls come after the share labels, so when they are shown they
// sit on top of those labels.
TProcent::TProcent() : Form(QStringLiteral("Procent"), QStringLiteral("Järjestelmä %"), kWidth, kHeight) {
    setFixedSize(kWidth, kHeight);
    setColor(clLightYellow);
    BuildHorseLabels();
    BuildVisibleArea();
    BuildOutsideControls();
}

// The shares stand under the heading in the client area; the public
// percentages lie right of it.
void TProcent::BuildHorseLabels() {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            // For example, leg 3 and start number 12 give "312", so the labels are named "o312"
            // and "s312".
            const QString id = QStringLiteral("%1%2").arg(leg).arg(h);
            // The numbers repeat kCellLeft, kCellStep, kCellTop and kRowStep, so the grid only
            // moves if both places change. Leg 7 lands at x 175, and start number 16 at y 300,
            // ending at 314 above the close button.
            OLabel[leg][h] = MakeMarkLabel(this, QStringLiteral("o") + id, QStringLiteral("   0"), 49 + 21 * (leg - 1),
                                           75 + 15 * (h - 1), 20, 14);
            // x 512 and beyond lies past the 248-pixel width, so these public-percentage labels
            // are never visible.
            SLabel[leg][h] = MakeMarkLabel(this, QStringLiteral("s") + id,
                                           id == QLatin1String("16") ? QStringLiteral("str") : QStringLiteral("0"),
                                           512 + 20 * (leg - 1), 94 + 15 * (h - 1), 19, 14);
        }
    }
}

void TProcent::BuildVisibleArea() {
    // The heading spans the full width and is centred, with a 14-point bold font set after it is
    // made.
    Label* heading = CentredText(this, QStringLiteral("Järjestelmä %"), 0, 14, kWidth);
    heading->setFontSpec(QStringLiteral("Arial"), 14, true);
    CentredText(this, QStringLiteral("T75-"), 0, 32, kWidth);
    // A maroon block behind the grid, with the legs above and the start
    // numbers at both sides.
    const int gridRight = kCellLeft + kCellStep * 6 + 20;
    // The block comes out as x 29, y 55, width 186 and height 264, so it frames all 16 rows with
    // room for the number columns. Lowering it keeps it under the labels made earlier.
    Shape* back = FilledBlock(this, QStringLiteral("Shape1"), kCellLeft - 20, kCellTop - 20, gridRight - kCellLeft + 40,
                        kRowStep * kHorses + 24, clMaroon);
    back->lower();
    // The leg numbers sit 17 pixels above the first row, in white on the maroon block.
    for (int leg = 1; leg <= kLegs; ++leg)
        CentredText(this, QString::number(leg), kCellLeft + kCellStep * (leg - 1), kCellTop - 17, 20, clWhite);
    for (int h = 1; h <= kHorses; ++h) {
        const int top = kCellTop + kRowStep * (h - 1);
        // The start numbers are placed left of the grid at x 29 and right of it at x 197.
        CentredText(this, QString::number(h), kCellLeft - 20, top, 18, clWhite);
        CentredText(this, QString::number(h), gridRight + 2, top, 18, clWhite);
    }
    // With (248 - 75) / 2 = 86 the button is centred horizontally.
    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Sulje"), (kWidth - 75) / 2, 330, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
}

// Below and right of the client area: never seen, but "Beräkna" takes the
// focus first, so Enter or Space presses it.
void TProcent::BuildOutsideControls() {
    // At x 300 the button is off-screen; auto-default together with the focus given in FormShow
    // lets Enter press it.
    Button3 = MakeButton(this, QStringLiteral("Button3"), QStringLiteral("Beräkna"), 300, 20, 75, 25);
    Button3->setAutoDefault(true);
    Button2 = MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Info"), 380, 20, 75, 25);
    RadioButton1 = MakeRadio(this, QStringLiteral("RadioButton1"), QStringLiteral("Streck"), 300, 52, 90, 20);
    RadioButton2 = MakeRadio(this, QStringLiteral("RadioButton2"), QStringLiteral("Streck -100"), 390, 52, 100, 20);
    // The button is checked before its toggled handler is connected, so building the window does
    // not call ChooseStreckMode.
    RadioButton1->setChecked(true);
    // The tab chain runs Beräkna, Info, then the first radio.
    setTabOrder(Button3, Button2);
    setTabOrder(Button2, RadioButton1);

    auto* limits = new QGroupBox(QStringLiteral("Aktiva begränsningar"), this);
    limits->setObjectName(QStringLiteral("GroupBox1"));
    limits->setGeometry(300, 80, 190, 96);
    // The six captions map in order onto RestrictionBoxes[0..5].
    const char* const captions[6] = {"Vinnare", "Villkor", "ABCD-listan", "Startnummer", "Poängvillkor", "Övrigt"};
    for (int i = 0; i < 6; ++i) {
        // i / 3 picks the column and i % 3 the row. For example, i = 4 lands at x 100, y 42.
        RestrictionBoxes[std::size_t(i)] = MakeCheckBox(limits, QStringLiteral("CheckBox%1").arg(i + 1),
                                                        QString::fromUtf8(captions[i]), 8 + 92 * (i / 3),
                                                        18 + 24 * (i % 3), 90, 20);
        // Only the first three boxes start ticked.
        RestrictionBoxes[std::size_t(i)]->setChecked(i < 3);
    }

    auto* show = new QGroupBox(QStringLiteral("Visa avd"), this);
    show->setObjectName(QStringLiteral("GroupBox2"));
    show->setGeometry(300, 184, 190, 44);
    for (int leg = 1; leg <= kLegs; ++leg) {
        // Every circle starts lime, which VisaMouseDown reads as "covers hidden", matching the
        // hidden Lock shapes.
        Visa[leg] = new Shape(show, QStringLiteral("Visa%1").arg(leg), 8 + 25 * (leg - 1), 18, 18, 18, clLime);
        Visa[leg]->setKind(Shape::Circle);
        // The mouse button is ignored, so any button press toggles the leg.
        connect(Visa[leg], &Shape::mouseDown, this, [this, leg](Qt::MouseButton) { VisaMouseDown(leg); });
    }

    CentredText(this, QStringLiteral("Avdelning"), 512, 60, 20 * 7);
    for (int leg = 1; leg <= kLegs; ++leg) {
        CentredText(this, QString::number(leg), 512 + 20 * (leg - 1), 78, 19);
        // The sum labels sit under the 16 public-percentage rows, at y 94 + 240 = 334.
        SumLabel[leg] = MakeMarkLabel(this, QStringLiteral("ss%1").arg(leg), QStringLiteral("0"),
                                      512 + 20 * (leg - 1), 94 + 15 * kHorses, 19, 14);
        // Cover shapes over the leg's public percentages and its shares.
        Lock[leg][1] = FilledBlock(this, QStringLiteral("Lock%1%2").arg(leg).arg(1), 512 + 20 * (leg - 1), 94, 19, 15 * kHorses - 1,
                             clPaleYellow);
        // The second cover spans the leg's share column from kCellTop, 20 wide and 239 tall,
        // matching 16 rows of 15 pixels.
        Lock[leg][2] = FilledBlock(this, QStringLiteral("Lock%1%2").arg(leg).arg(2), kCellLeft + kCellStep * (leg - 1), kCellTop, 20,
                             kRowStep * kHorses - 1, clPaleYellow);
        // Both covers start hidden, in step with the lime circle.
        Lock[leg][1]->hide();
        Lock[leg][2]->hide();
    }
    MakeText(this, QStringLiteral("S:a"), 490, 94 + 15 * kHorses);

    // These off-screen controls are registered so keyboard navigation keeps them.
    KeepInKeyboardOrder({Button3, Button2, RadioButton1, RadioButton2});
    // Each restriction box is registered on its own.
    for (QCheckBox* box : RestrictionBoxes) KeepInKeyboardOrder({box});

    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // The Info button shows the shared InfoStreck help window kept by Forms().
    connect(Button2, &QPushButton::clicked, this, [] { Forms().InfoStreck->Show(); });
    // Both radios fire toggled on a switch, one turning off and one on, so the handler acts only
    // on the one turning on, giving a single ChooseStreckMode call.
    connect(RadioButton1, &QRadioButton::toggled, this, [](bool on) {
        if (on) ChooseStreckMode(0);
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [](bool on) {
        if (on) ChooseStreckMode(1);
    });
}

void TProcent::FormShow() {
    // The window is centred on the main window each time it is shown.
    move(CentredOnMainWindow(frameGeometry().size()));
    // Focus goes to the off-screen Beräkna button, so Enter or Space starts the computation.
    Button3->setFocus();
}

// Every activation refreshes the grid, so figures computed elsewhere appear when the window comes
// to the front.
void TProcent::FormActivate() { ShowSystemPercentages(); }

void TProcent::FillShareCells() {
    const SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            OLabel[leg][h]->setText(QString::fromStdString(PadCellNumber(d.SystemPercent[leg][h])));
}

void TProcent::ShowSystemPercentages() {
    // Only the value 1 counts as current; any other value resets the cells.
    if (Sys().SystemPercentValid == 1) {
        FillShareCells();
        return;
    }
    // "   0" is the same text the labels start with in BuildHorseLabels.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) OLabel[leg][h]->setText(QStringLiteral("   0"));
}

void TProcent::Button3Click() {
    SystemData& d = Sys();
    // With no selected system the method shows a message and leaves the cells untouched.
    if (d.FullSystemSize <= 0) {
        ShowMessage("Valitse ensin vähintään yksi hevonen / lähtö.");
        return;
    }
    // Only a flag of 0 triggers a recompute. Any other value fills the cells from the stored
    // percentages as they stand.
    if (d.SystemPercentValid == 0) {
        RowFilterSettings settings;
        // If the main window cannot supply its row-filter settings, the method returns without
        // refilling.
        if (!Forms().V75x->ReadRowFilterSettings(settings)) return;
        ComputeSystemPercentages(d, settings);
    }
    FillShareCells();
}

void TProcent::VisaMouseDown(int leg) {
    // Red shows the covers over the leg's columns, lime takes them away.
    const bool cover = Visa[leg]->brushColor() == clLime;
    Visa[leg]->setBrushColor(cover ? clRed : clLime);
    Lock[leg][1]->setVisible(cover);
    Lock[leg][2]->setVisible(cover);
}

}  // namespace trabol
