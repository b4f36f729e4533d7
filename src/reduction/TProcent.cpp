#include "reduction/TProcent.h"

#include "core/SystemData.h"
#include "markdisplay/MarkDisplayUi.h"

namespace trabol {

TProcent::TProcent() : Form(QStringLiteral("Procent"), QStringLiteral("Järjestelmä %"), 248, 365) {
    setColor(clLightYellow);
    BuildHorseLabels();
}

// The shares stand under the heading in the client area; the public
// percentages lie right of it.
void TProcent::BuildHorseLabels() {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            const QString id = QStringLiteral("%1%2").arg(leg).arg(h);
            OLabel[leg][h] = MakeMarkLabel(this, QStringLiteral("o") + id, QStringLiteral("   0"), 49 + 21 * (leg - 1),
                                           75 + 15 * (h - 1), 20, 14);
            SLabel[leg][h] = MakeMarkLabel(this, QStringLiteral("s") + id,
                                           id == QLatin1String("16") ? QStringLiteral("str") : QStringLiteral("0"),
                                           512 + 20 * (leg - 1), 94 + 15 * (h - 1), 19, 14);
        }
    }
}

}  // namespace trabol
