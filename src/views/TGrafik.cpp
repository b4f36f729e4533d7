#include "views/TGrafik.h"

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"

namespace trabol {

TGrafik::TGrafik() : Form(QStringLiteral("Grafik"), QStringLiteral("Grafiikka"), 989, 574) {
    setColor(clLightYellow);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    BuildMarkSquares();
}

// Four squares beside every horse row of every leg block, A to D, each one
// pixel over its neighbour.  Legs 1-4 fill the upper band, 5-7 the lower.
void TGrafik::BuildMarkSquares() {
    const int legLeft[8] = {0, 89, 333, 577, 821, 89, 333, 577};
    for (int leg = 1; leg <= kLegs; ++leg) {
        const int bandTop = leg <= 4 ? 37 : 325;
        for (int g = 1; g <= kGroups; ++g) {
            for (int h = 1; h <= kHorses; ++h) {
                auto* square = new Shape(this, QStringLiteral("R%1%2%3").arg(leg).arg(g).arg(h, 2, 10, QChar('0')),
                                         legLeft[leg] + 9 * (g - 1), bandTop + 15 * (h - 1), 10, 10, clWhite);
                MarkSquare[leg][g][h] = square;
                connect(square, &Shape::mouseDown, this, [leg, g, h] { Forms().V75x->MarkCellPressed(leg, g, h); });
            }
        }
    }
}

void TGrafik::RepaintGraph() {}

}  // namespace trabol
