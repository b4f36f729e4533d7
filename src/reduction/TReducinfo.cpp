/*
 * A help window for the reduced-system builder, given its object name, caption, a 360 by 230 size
 * and a fixed text on how rows are drawn and repeated by code.
 */
#include "reduction/TReducinfo.h"

namespace trabol {

TReducinfo::TReducinfo()
    : ReduceHelpForm(QStringLiteral("Reducinfo"), QStringLiteral("Haravajärjestelmä"), 360, 230,
                     QStringLiteral(
                         "Haravajärjestelmässä rivit arvotaan lähdöittäin hevosille annettujen voiton todennäköisyyksien mukaan. Rivi hyväksytään, kun se täyttää valitut rajoitukset ja eroaa aiemmista riveistä valitun rivien eron verran.\n\nSama tarkistuskoodi (R-koodi) antaa samoilla asetuksilla aina saman järjestelmän.")) {}

}  // namespace trabol
