/*
 * Builds a help window entirely in its constructor. ReduceHelpForm gets an object name, a title, a
 * 340 by 230 size and a help text; the reduce window's "Rivien ero" help button opens it.
 */
#include "reduction/TInforeducering.h"

namespace trabol {

TInforeducering::TInforeducering()
    : ReduceHelpForm(QStringLiteral("Inforeducering"), QStringLiteral("Valitse rivien ero"), 340, 230,
                     QStringLiteral(
                         "Rivien ero kertoo, monessako lähdössä järjestelmän kahden rivin on vähintään erottava toisistaan.\n\n1: kaikki rivit ovat erilaisia.\n2, 3, 4 tai 5: mitkä tahansa kaksi riviä eroavat vähintään niin monessa lähdössä.\n\nSuurempi ero levittää rivit tasaisemmin, mutta ehdot täyttäviä rivejä voi löytyä vähemmän kuin pyydetään.")) {}

}  // namespace trabol
