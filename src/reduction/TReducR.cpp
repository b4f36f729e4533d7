/*
 * Builds a help window entirely in its constructor from an object name, a title, a 340 by 210 size
 * and a help text; the reduce window's Button22 opens it.
 */
#include "reduction/TReducR.h"

namespace trabol {

TReducR::TReducR()
    : ReduceHelpForm(QStringLiteral("ReducR"), QStringLiteral("Pienennetty järjest."), 340, 210,
                     QStringLiteral(
                         "Sarake näyttää muodostetun haravajärjestelmän jälkeen, kuinka suuressa osassa järjestelmän riveistä kukin hevonen on (esimerkiksi rivien lukumääränä 500 ja painike Muodosta järjestelmä).\n\nMuunto pisteiksi siirtää nämä prosentit voiton todennäköisyyksiksi.")) {}

}  // namespace trabol
