#include "startlists/TData.h"

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"

namespace trabol {

TData::TData() : Form(QStringLiteral("Data"), QStringLiteral("Lähtölistat"), 905, 550) {
    setColor(clLightYellow);
    BuildHorseRows();
    BuildCountLabels();
}

// One panel per leg and start number, each leg a column, start number h in
// slot h.  The sixteenth panel of a leg is lower, laid out tighter and
// hidden until a start list brings a sixteenth horse.
void TData::BuildHorseRows() {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            const bool last = h == kHorses;
            const QString id = QStringLiteral("%1%2").arg(leg).arg(h);
            auto* panel = new Panel(this, QStringLiteral("Panel") + id, QString(), 8 + 127 * (leg - 1) + (last ? 1 : 0),
                                    29 * h, 126, last ? 26 : 29);
            panel->setColor(clLightYellow);
            HorsePanel[leg][h] = panel;

            auto* name = new Label(panel, QStringLiteral("H") + id, QString::number(h), 1, -1, last ? 86 : 65, 13);
            name->setColor(clPaleYellow);
            name->setFontSpec(QStringLiteral("Arial"), 11);
            HLabel[leg][h] = name;

            auto* points = new Label(panel, QStringLiteral("Po") + id, QStringLiteral("   "), 5, 12, 12, 13);
            points->setColor(clLightYellow);
            points->setFontSpec(QStringLiteral("Arial"), 11, true);
            points->setFontColor(clBlue);
            PoLabel[leg][h] = points;

            auto* odds = new Label(panel, QStringLiteral("O") + id, QStringLiteral("999"), last ? 16 : 10, 13,
                                   last ? 17 : 30, 11);
            odds->setColor(clLightYellow);
            odds->setFontSpec(QStringLiteral("Arial"), last ? 9 : 11);
            odds->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            odds->hide();
            OLabel[leg][h] = odds;

            auto* percent = new Label(panel, QStringLiteral("P") + id, QStringLiteral("0"), last ? 78 : 100,
                                      last ? 12 : 13, last ? 12 : 17, 12);
            percent->setColor(clLightYellow);
            percent->setFontSpec(QStringLiteral("Arial"), 11);
            percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            PLabel[leg][h] = percent;

            for (int g = 1; g <= kGroups; ++g) {
                auto* square = new Shape(panel, QStringLiteral("R%1%2%3").arg(leg).arg(g).arg(h, 2, 10, QChar('0')),
                                         (last ? 36 : 53) + 10 * (g - 1), last ? 14 : 15, 10, 10, clWhite);
                MarkSquare[leg][g][h] = square;
                connect(square, &Shape::mouseDown, this, [leg, g, h] { Forms().V75x->MarkCellPressed(leg, g, h); });
            }
            if (last) panel->hide();
        }
    }
}

// The counts below the board: marked horses and unreduced rows in the strip,
// the rows without extra conditions below the client area.
void TData::BuildCountLabels() {
    MakeText(this, QStringLiteral("Hev. lukum."), 560, 480, 70, 16);
    Antalkusar = new Label(this, QStringLiteral("Antalkusar"), QStringLiteral("0"), 632, 480, 40, 16);
    Antalkusar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MakeText(this, QStringLiteral("Tot. rivit:"), 690, 480, 60, 16);
    Maxrader = new Label(this, QStringLiteral("Maxrader"), QStringLiteral("0"), 752, 480, 80, 16);
    Maxrader->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lantalraderutan = new Label(this, QStringLiteral("Lantalraderutan"), QStringLiteral("0"), 8, 676, 80, 16);
}

void TData::RefreshStartListBoard() {}
void TData::ShowLegHeaders() {}
void TData::SortByStreck() {}
void TData::SnapshotBoardOrder() {}

}  // namespace trabol
