/*
 * Builds the help window for the unreduced-system share calculation: its name, title, size and
 * Finnish help text.
 */
#include "reduction/TInfoPieni.h"

namespace trabol {

TInfoPieni::TInfoPieni()
    : ReduceHelpForm(QStringLiteral("InfoPieni"), QStringLiteral("Pienentämätön järj. "), 340, 210,
                     QStringLiteral(
                         "Laske laskee, kuinka suuressa osassa pienentämättömän järjestelmän riveistä kukin hevonen on, kun kaikki voimassa olevat ehdot otetaan huomioon (samoin kuin Laske kupongit päänäytöllä).\n\nMuunto pisteiksi siirtää nämä prosentit voiton todennäköisyyksiksi sarakkeeseen Voiton tod., määritä.")) {}

}  // namespace trabol
