/*
 * Builds the help window for the public percentage table, explaining its rounded Toto percentages
 * and the S:a sum.
 */
#include "reduction/TInfoStreck.h"

namespace trabol {

TInfoStreck::TInfoStreck()
    : ReduceHelpForm(QStringLiteral("InfoStreck"), QStringLiteral("Pelin prosenttijakauma"), 320, 170,
                     QStringLiteral(
                         "Pelin prosenttijakauma -taulukko näyttää haettujen lähtölistojen pelin prosentit (Toto-prosentit) kokonaisluvuiksi pyöristettyinä.\n\nS:a on lähdön prosenttien summa.")) {}

}  // namespace trabol
