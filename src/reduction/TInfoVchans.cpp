/*
 * Builds a help window entirely in its constructor: ReduceHelpForm gets an object name, a title, a
 * fixed 360 by 230 size and one help text, and nothing else is added.
 */
#include "reduction/TInfoVchans.h"

namespace trabol {

TInfoVchans::TInfoVchans()
    : ReduceHelpForm(QStringLiteral("InfoVchans"), QStringLiteral("Voiton todennäköisyyden määrittäminen"), 360, 230,
                     QStringLiteral(
                         "Anna jokaiselle merkitylle hevoselle voiton todennäköisyys 1–100. Haravajärjestelmän rivit arvotaan lähdöittäin näiden lukujen suhteessa; lähdön lukujen ei tarvitse olla yhteensä 100.\n\nMuodosta järjestelmä ja katso vaikutus sarakkeesta Pienennetty järjest. [%].\n\nNäytä taulukko -ruuduilla voit piilottaa lähdön sarakkeet.")) {}

}  // namespace trabol
