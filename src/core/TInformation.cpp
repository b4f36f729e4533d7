/*
 * Builds the "Ohjeita" instruction window as a MemoInfoForm sized 480 by 460, with a "Paluu"
 * button, a message for a print area that is too small, and the lines from InstructionLines. The
 * lines walk the user through the whole workflow: marking horses, removing rows, computing a basic
 * or reduced system, printing, saving, writing the betting file and checking the result.
 */
#include "core/TInformation.h"

namespace trabol {
namespace {

// Returns the instructions as one string per line, in display order. The empty QString() items are
// the blank lines that separate the numbered steps. Line breaks are fixed here by hand, so a
// reworded sentence needs its neighbouring lines rebalanced as well.
QStringList InstructionLines() {
    // The quoted names in the steps, such as "Laske kupongit", "Oikea rivi", "Voitto mahd." and
    // "Tulostus paperille", match button captions built in TV75x. A caption changed there leaves
    // its quote here unchanged.
    return {
        QStringLiteral("Trabol T75"),
        QStringLiteral("Laadi rivisi käyttäen joko ABCD suodatusta tai sen lisäksi"),
        QStringLiteral("haravajärjestelmää."),
        QString(),
        QStringLiteral("1. Merkitse hevoset"),
        QStringLiteral("Merkitse jokaisen lähdön hevoset ryhmiin A, B, C ja D"),
        QStringLiteral("pääikkunan merkintäruudukossa. Kun olet hakenut"),
        QStringLiteral("lähtölistat painikkeella \"Hae listat\", voit merkitä"),
        QStringLiteral("hevoset myös lähtölistataulukossa tai grafiikkaikkunassa."),
        QString(),
        QStringLiteral("2. Poista ne rivit, jotka eivät ole mielestäsi pelaamisen arvoisia."),
        QStringLiteral("Ohjelmassa on monta työkalua, joilla voit poistaa rivejä."),
        QStringLiteral("Esimerkiksi \"Voittaja\" -lohkossa voit kieltää A-ryhmän"),
        QStringLiteral("voittajamäärät 0 ja 1 (A0 ja A1). Silloin jokaisessa"),
        QStringLiteral("rivissä on vähintään kaksi A-hevosta. \"Ehdot\" -taulukolla"),
        QStringLiteral("ja lisäehdoilla voit karsia rivejä edelleen esimerkiksi"),
        QStringLiteral("hevosten numeroiden, pisteiden tai ryhmien perusteella."),
        QString(),
        QStringLiteral("3a. Tee perusjärjestelmä"),
        QStringLiteral("Laske järjestelmä painikkeella \"Laske kupongit\". Ohjelma"),
        QStringLiteral("näyttää rivien ja kuponkien lukumäärän sekä hinnan."),
        QString(),
        QStringLiteral("3b. Laadi pienenetty järjestelmä käyttäen lisäehtoja.Huom!"),
        QStringLiteral("Painikkeella \"Haravajärjestelmät\" voit laatia pienennetyn"),
        QStringLiteral("järjestelmän, jonka rivit arvotaan hevosille antamiesi"),
        QStringLiteral("painoarvojen mukaan. Kirjoita muistiin järjestelmän"),
        QStringLiteral("R-koodi: sen avulla saat samat rivit myöhemmin uudelleen."),
        QString(),
        QStringLiteral("4. Tulosta laatimasi järjestelmä, jotta voit tarkistaa sen, että olet "),
        QStringLiteral("tehnyt kaikki oikein."),
        QStringLiteral("Tulosta järjestelmä paperille painikkeella \"Tulostus"),
        QStringLiteral("paperille\" tai kupongeille painikkeella \"Kuponkien"),
        QStringLiteral("tulostus\"."),
        QString(),
        QStringLiteral("5. Tallenna järjestelmä"),
        QStringLiteral("Tallenna järjestelmä painikkeella \"Tallenna tied.\", niin"),
        QStringLiteral("voit avata sen myöhemmin uudelleen."),
        QString(),
        QStringLiteral("6. Tallenna Totoline tiedosto"),
        QStringLiteral("Painikkeella \"Tallenna Totoline tiedosto\" ohjelma"),
        QStringLiteral("kirjoittaa pelitiedoston, jonka voit lähettää Fintoton"),
        QStringLiteral("verkkopalveluun pelattavaksi."),
        QString(),
        QStringLiteral("7. Tarkista tulos"),
        QStringLiteral("Kun lähdöt on ajettu, merkitse oikea rivi painikkeella"),
        QStringLiteral("\"Oikea rivi\" avautuvaan ikkunaan. Ohjelma laskee"),
        QStringLiteral("järjestelmäsi oikeat rivit ja voitot. Pienennetyn"),
        QStringLiteral("järjestelmän voittomahdollisuutta voit verrata"),
        QStringLiteral("painikkeella \"Voitto mahd.\"."),
        QString(),
        QStringLiteral("Ohjelman tekijä ei vastaa pelaajan tappioista eikä"),
        QStringLiteral("myöskään vaadi osuutta pelaajan voitoista."),
        QString(),
        QStringLiteral("Onnea peleihin!"),
    };
}

}  // namespace

// Built the same way as the other memo help windows. Only the name, title, size, button caption,
// message and text differ.
TInformation::TInformation()
    : MemoInfoForm(QStringLiteral("Information"), QStringLiteral("Ohjeita"), 480, 460, QStringLiteral("Paluu"),
                   QStringLiteral("Liian pieni tulostusalue. Valitse pienempi kirjasin."), InstructionLines()) {}

}  // namespace trabol
