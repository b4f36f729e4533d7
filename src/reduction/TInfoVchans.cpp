#include "reduction/TInfoVchans.h"

#include "conditions/HelpTextUi.h"
#include "core/FormsUi.h"
#include "core/TV75x.h"

namespace trabol {
namespace {

const char* const kHelp =
    "Anna jokaiselle merkitylle hevoselle voiton todennäköisyys 1 - 100 todennäköisyyssarakkeeseen. "
    "Luvut ovat painoja: lähdön hevosten luvut suhteutetaan toisiinsa, joten niiden ei tarvitse olla "
    "yhteensä 100.\n\n"
    "Pienennetty järjestelmä arvotaan näiden painojen mukaan: mitä suurempi luku, sitä useammalla "
    "rivillä hevonen on mukana. Hevonen, jonka luku on 0, ei tule riveille.\n\n"
    "Kun järjestelmä on muodostettu, pienennetyn järjestelmän sarake näyttää, kuinka monella "
    "prosentilla riveistä kukin hevonen on mukana. Muuta lukuja ja muodosta järjestelmä uudelleen, "
    "niin näet muutoksen vaikutuksen.";

}  // namespace

TInfoVchans::TInfoVchans()
    : Form(QStringLiteral("InfoVchans"), QStringLiteral("Voiton todennäköisyyden määrittäminen"), 400, 260) {
    BuildHelpWindow(this, 400, 260, QString::fromUtf8(kHelp));
    setColor(clCream);
}

void TInfoVchans::FormShow() {
    // Centred on the main window.
    const QRect main = Forms().V75x->frameGeometry();
    move(main.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace trabol
