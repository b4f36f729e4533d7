#include "reduction/TReduceraF.h"

#include "core/SystemData.h"
#include "markdisplay/MarkDisplayUi.h"

namespace trabol {

TReduceraF::TReduceraF() : Form(QStringLiteral("ReduceraF"), QStringLiteral("Haravajärjestelmä"), 768, 515) {
    setColor(clPaleYellow);
    BuildHorseGrids();
}

// Four grids side by side, legs across and start numbers down; each grid's
// horse-16 row sits below the client area, a few pixels further left.
void TReduceraF::BuildHorseGrids() {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            const bool last = h == kHorses;
            const QString id = QStringLiteral("%1%2").arg(leg).arg(h);
            const int top = last ? 551 : 58 + 15 * (h - 1);
            const int shift = last ? 3 : 0;
            SLabel[leg][h] = MakeMarkLabel(this, (last ? QStringLiteral("S") : QStringLiteral("s")) + id,
                                           id == QLatin1String("16") ? QStringLiteral("str") : QStringLiteral("0"),
                                           40 + 20 * (leg - 1) - shift, top, 19, 14);
            OLabel[leg][h] = MakeMarkLabel(this, QStringLiteral("o") + id, QStringLiteral("   0"),
                                           201 + 21 * (leg - 1) - shift, top, 20, 14);
            PEdit[leg][h] = MakeMarkEdit(this, QStringLiteral("p") + id, QStringLiteral("   0"),
                                         369 + 27 * (leg - 1) - shift, last ? 549 : 57 + 15 * (h - 1), 27, 16);
            RLabel[leg][h] = MakeMarkLabel(this, QStringLiteral("r") + id, QStringLiteral("0"),
                                           580 + 21 * (leg - 1) - shift, top, 20, 14);
            if (last) {
                SLabel[leg][h]->hide();
                OLabel[leg][h]->hide();
                PEdit[leg][h]->hide();
                RLabel[leg][h]->hide();
            }
        }
    }
}

}  // namespace trabol
