/*
 * Builds and refreshes the graph window. It has seven leg blocks, four in an upper band and three
 * in a lower one, each with a heading, two race lines and sixteen horse rows. The constructor lays
 * out the frame, then the blocks, then the squares; RepaintGraph runs on every activation and
 * copies each row's GraphRow values from Sys() onto those controls. A pressed square is traced
 * back to its group and start number and passed to the main window's MarkCellPressed. All control
 * arrays are indexed from 1.
 */
#include "views/TGrafik.h"

#include "core/FormsUi.h"
#include "core/InfoWindowsUi.h"
#include "core/ListGame.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "startlists/StartListFetchUi.h"
#include "startlists/TATGBrowser.h"
#include "views/LegWindowsUi.h"
#include "views/ViewRules.h"

namespace trabol {

TGrafik::TGrafik() : Form(QStringLiteral("Grafik"), QStringLiteral("Grafiikka"), 989, 574) {
    SetFixedBorder();
    setColor(clLightYellow);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    // BuildFrame reads width() and height() for its full-length rules, so the window's size must
    // already be set when it runs.
    BuildFrame();
    BuildLegBlocks();
    BuildMarkSquares();
}

// Separator lines between the eight blocks, and the two buttons in the last
// block of the lower band.
void TGrafik::BuildFrame() {
    // The rule at 286 divides the upper band (LegTop 0) from the lower one (LegTop 288); the rules
    // at 245, 489 and 733 lie one pixel right of the LegLeft edges 244, 488 and 732.
    MakeRule(this, 0, 286, width(), 1);
    for (int x : {245, 489, 733}) MakeRule(this, x, 0, 1, height());

    // The export fetch of either game; created hidden and never shown.
    auto* v75 = MakeButton(this, QStringLiteral("Button3"), QStringLiteral("V75"), 784, 488, 50, 25);
    auto* gs75 = MakeButton(this, QStringLiteral("Button47"), QStringLiteral("GS75"), 840, 488, 50, 25);
    v75->hide();
    gs75->hide();
    connect(v75, &QPushButton::clicked, this, [] {
        Sys().GameCode = kV75GameCode;
        FetchStartListExport();
    });
    // Unlike V75, the GS75 fetch is followed by the main window's AfterStartListFetch.
    connect(gs75, &QPushButton::clicked, this, [] {
        Sys().GameCode = kGs75GameCode;
        FetchStartListExport();
        Forms().V75x->AfterStartListFetch();
    });

    Button2 = MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Hae T76-listat"), 784, 514, 111, 25);
    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Sulje"), 895, 514, 45, 25);
    setTabOrder(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

// Per leg: the heading, two race lines and sixteen horse rows 15 pixels
// apart; a row's bar and squares stand two pixels below its labels.
void TGrafik::BuildLegBlocks() {
    for (int leg = 1; leg <= kLegs; ++leg) {
        const int x0 = LegLeft(leg), y0 = LegTop(leg);
        LAvd[leg] = new Label(this, QStringLiteral("LAvd%1").arg(leg), QString(), x0 + 17, y0 + 9, -1, -1);
        LAvd[leg]->setFontSpec(QStringLiteral("Arial"), 13, true);
        Prop[leg][1] = MakeDataLabel(this, QStringLiteral("Prop%1%2").arg(leg).arg(1), x0 + 85, y0 + 10);
        Prop[leg][2] = MakeDataLabel(this, QStringLiteral("Prop%1%2").arg(leg).arg(2), x0 + 80, y0 + 19);
        for (int h = 1; h <= kHorses; ++h) {
            // The leg is a single digit, so this unpadded id stays unique: leg 1 gives 111 for
            // horse 11 and 11 for horse 1.
            const QString id = QStringLiteral("%1%2").arg(leg).arg(h);
            // Example: leg 5 (top 288), horse 16 gives 288 + 35 + 225 = 548, inside the 574-pixel
            // window.
            const int labelTop = y0 + 35 + 15 * (h - 1);
            // At width 81 the label reaches x0 + 86 and covers the extra text at x0 + 61;
            // RepaintGraph narrows it to 53 when a row has extra text.
            NameLabel[leg][h] = MakeDataLabel(this, QStringLiteral("h") + id, x0 + 5, labelTop, 81, 16);

            ExtraLabel[leg][h] = MakeDataLabel(this, QStringLiteral("t") + id, x0 + 61, labelTop);
            ExtraLabel[leg][h]->setFontSpec(QStringLiteral("Arial"), 11, true);
            ExtraLabel[leg][h]->setFontColor(clBlue);

            const QString barName = leg == 3 && h == 1 ? QStringLiteral("SP31") : QStringLiteral("sp") + id;
            // The bar starts at width 0, right of the squares, which end at x0 + 126; RepaintGraph
            // sets its width.
            Bar[leg][h] = new Shape(this, barName, x0 + 130, labelTop + 2, 0, 10, clBlue);

            // 133 is the bar's left plus the default offset of 3; RepaintGraph then adds the bar's
            // width.
            PercentLabel[leg][h] = MakeDataLabel(this, QStringLiteral("lp") + id, x0 + 133, labelTop);
            PercentLabel[leg][h]->setFontSpec(QStringLiteral("Arial"), 11);
        }
    }
}

// Four squares beside every horse row of every leg block, A to D, each one
// pixel over its neighbour.  Legs 1-4 fill the upper band, 5-7 the lower.
void TGrafik::BuildMarkSquares() {
    for (int leg = 1; leg <= kLegs; ++leg) {
        const int bandTop = LegTop(leg) + 37;
        for (int g = 1; g <= kGroups; ++g) {
            for (int h = 1; h <= kHorses; ++h) {
                // Example: leg 2, group 3, horse 5 is named R2305 and sits at LegLeft(2) + 107;
                // its top is its row's label top plus two.
                auto* square = new Shape(this, QStringLiteral("R%1%2%3").arg(leg).arg(g).arg(h, 2, 10, QChar('0')),
                                         LegLeft(leg) + 89 + 9 * (g - 1), bandTop + 15 * (h - 1), 10, 10, clWhite);
                MarkSquare[leg][g][h] = square;
                // Only the leg and the square are captured; SquareMouseDown recovers the group and
                // start number by searching for the square.
                connect(square, &Shape::mouseDown, this, [this, leg, square] { SquareMouseDown(leg, square); });
            }
        }
    }
}

void TGrafik::FormShow() { move(CentredOnMainWindow(frameGeometry().size())); }

// Data changed in other windows reaches the graph each time it is activated.
void TGrafik::FormActivate() { RepaintGraph(); }

void TGrafik::SquareMouseDown(int leg, Shape* sender) {
    // Searches the leg's 4 by 16 squares; a sender that is not found there does nothing.
    for (int g = 1; g <= kGroups; ++g)
        for (int h = 1; h <= kHorses; ++h)
            if (MarkSquare[leg][g][h] == sender) {
                Forms().V75x->MarkCellPressed(leg, g, h);
                return;
            }
}

void TGrafik::Button1Click() { Close(); }

void TGrafik::Button2Click() { Forms().ATGBrowser->Show(); }

void TGrafik::RepaintGraph() {
    const SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg) SetDataText(Prop[leg][1], d.RaceInfoLines[leg][1]);
    for (int leg = 1; leg <= kLegs; ++leg) {
        SetDataText(Prop[leg][2], d.RaceInfoLines[leg][2]);
        for (int h = 1; h <= kHorses; ++h) {
            const GraphRowLook row = GraphRow(d, leg, h);
            // An absent horse hides its squares and percent label, but its name, extra text and
            // bar are still rewritten.
            for (int g = 1; g <= kGroups; ++g) MarkSquare[leg][g][h]->setVisible(row.present);
            PercentLabel[leg][h]->setVisible(row.present);

            Label* name = NameLabel[leg][h];
            name->resize(row.nameWidth, name->height());
            SetDataText(ExtraLabel[leg][h], row.extra);
            SetScratchedLook(name, row.scratched);
            name->setText(QString::fromStdString(row.name));

            Shape* bar = Bar[leg][h];
            // A negative percentage gives a negative BarWidth, so the shape is held at zero width.
            bar->resize(std::max(0, row.barWidth), bar->height());
            // Example: 25 % gives a 25-pixel bar and moves the label to bar.x() + 28, keeping its
            // top.
            PercentLabel[leg][h]->move(bar->x() + row.percentOffset, PercentLabel[leg][h]->y());
            SetDataText(PercentLabel[leg][h], row.percentText);
        }
    }
}

}  // namespace trabol
