/*
 * Builds the "Järjestelmä" help window by handing MemoInfoForm a form name, a title, a 460 by 340
 * size, the "Sulje" button caption, a message for a print area that is too small, and the text
 * lines from SystemKindLines.
 */
#include "core/TInfoR.h"

namespace trabol {
namespace {

// Returns the help text as one string per line, in the order shown. The empty QString() entries
// are the blank lines between the intro and the two numbered parts.
QStringList SystemKindLines() {
    return {
        QStringLiteral("Järjestelmä voidaan suunnitella kahdella eri tavalla."),
        QString(),
        QStringLiteral("1) Perinteinen järjestelmä"),
        QStringLiteral("Valitse lähdöittäin A- ja B-hevoset (tarvittaessa myös"),
        QStringLiteral("C- ja D-hevoset). Anna ehdot sille, kuinka monta kunkin"),
        QStringLiteral("ryhmän voittajaa oikeassa rivissä on oltava. Voit karsia"),
        QStringLiteral("rivejä lisää \"Ehdot\" -taulukolla sekä"),
        QStringLiteral("\"Lisäehdot/Suodatus\" -ehdoilla. Laske rivit ja kupongit"),
        QStringLiteral("painikkeella \"Laske kupongit\". Jos oikea rivi täyttää"),
        QStringLiteral("antamasi ehdot, järjestelmässä on 7 oikein."),
        QString(),
        QStringLiteral("2) Haravajärjestelmä"),
        QStringLiteral("Haravajärjestelmä on hallittu satunnainen karsinta edellä"),
        QStringLiteral("mainittujen ehtojen lisäksi. Se ei takaa 7 oikein,"),
        QStringLiteral("vaikka oikea rivi täyttäisi ehdot. Karsintaa ohjataan"),
        QStringLiteral("pisteyttämällä hevoset. Pisteytyksiä voit verrata"),
        QStringLiteral("grafiikkaikkunoissa painikkeilla \"L1\" .. \"L7\"."),
        QStringLiteral("Veikkauksen tulos perustuu siis täysin sattumaan."),
    };
}

}  // namespace

// The text list is built anew on each construction and passed along with the other arguments.
// Nothing else is set up here.
TInfoR::TInfoR()
    : MemoInfoForm(QStringLiteral("InfoR"), QStringLiteral("Järjestelmä"), 460, 340, QStringLiteral("Sulje"),
                   QStringLiteral("Tulostusalue ei riitä. Valitse pienempi kirjasinkoko."), SystemKindLines()) {}

}  // namespace trabol
