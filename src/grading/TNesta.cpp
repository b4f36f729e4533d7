/*
 * Fills a column of sixteen labels, one per start number, with the row count that
 * CountRowsForNextLegHorse gives for each marked horse of the leg in NextLegNumber, under a
 * heading from NextLegHeading.
 */
#include "grading/TNesta.h"

#include "core/SystemData.h"
#include "grading/Grading.h"
#include "platform/Busy.h"

namespace trabol {

TNesta::TNesta() : Form(QStringLiteral("Nesta"), QStringLiteral("Nästa avdelning"), 330, 380) {
    SetFixedBorder();
    setColor(clCream);
    Rubrik = new Label(this, QStringLiteral("Rubrik"), QString(), 12, 8, 306, 17);
    Rubrik->setBold(true);
    MakeText(this, QStringLiteral("Nr"), 100, 32, 30, 17)->setBold(true);
    MakeText(this, QStringLiteral("Rader"), 150, 32, 80, 17)->setBold(true);
    for (int h = 1; h <= kHorses; ++h) {
        const int y = 52 + (h - 1) * 20;
        Label* n = MakeText(this, QString::number(h), 100, y, 30, 17);
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r[h] = new Label(this, QStringLiteral("r%1").arg(h), QString(), 150, y, 80, 17);
        r[h]->setColor(clWhite);
        r[h]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TNesta::FormCreate() { PlaceOnScreen(x(), y()); }

void TNesta::FormActivate() {
    const SystemData& d = Sys();
    Rubrik->setCaption(QString::fromStdString(NextLegHeading(d)));
    // Every count is cleared first, so an unmarked horse or an out-of-range leg shows a blank
    // rather than a number from an earlier activation.
    for (int h = 1; h <= kHorses; ++h) r[h]->setCaption(QString());
    const int leg = d.NextLegNumber;
    if (leg < 1 || leg > kLegs) return;
    // The busy cursor stays until the counting loop ends and busy goes out of scope.
    BusyCursor busy;
    for (int h = 1; h <= kHorses; ++h) {
        const int group = d.Marks[std::size_t(leg)][0][std::size_t(h)];
        if (group >= 1 && group <= kGroups) r[h]->setCaption(QString::number(CountRowsForNextLegHorse(d, h)));
    }
}

}  // namespace trabol
