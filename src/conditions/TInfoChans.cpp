/*
 * Shows the Finnish help of the scoring window in a help window built by BuildHelpWindow, with a
 * "Paluu" close button. The memo and button created there are kept in Memo1 and Button1, so they
 * can be reached after construction.
 */
#include "conditions/TInfoChans.h"

#include "conditions/HelpTextUi.h"
#include "platform/Controls.h"

namespace trabol {
namespace {

// The help covers scoring: 1–100 points per horse, summing or multiplying a row's points, min and
// max limits that keep or remove rows, products given as a number and a count of zeros, up to 100
// conditions, and scaling to 100 with undo.
const char* const kHelp =
    "Pisteytysehdoissa jokaiselle hevoselle annetaan arvo 1 - 100. Rivin hevosten pisteistä "
    "lasketaan summa tai tulo, ja rivit rajataan niiden mukaan.\n\n"
    "Prosenttijakauma täyttää pisteiksi hevosten peliprosentit; Lähtönumero antaa pisteiksi "
    "lähtönumerot. Järjestys antaa saman järjestyksen kuin lähtölistojen taulukko omassa tai "
    "prosenttijärjestyksessään: ylimmäinen hevonen saa 1 pisteen, seuraava 2 jne.\n\n"
    "Kaikille lähtöjen hevosille ei tarvitse antaa arvoa.\n\n"
    "Summa: rivin pisteet lasketaan yhteen. Alin ja Korkein kertovat pienimmän ja suurimman "
    "summan, jonka merkityistä hevosista koottu rivi voi saada. Min- ja Max-rajat antavat "
    "välin. Aseta pitää vain rivit, joiden summa on välin sisällä; Poista poistaa ne rivit. "
    "Vaihda vaihtaa tavan.\n\n"
    "Tulo: rivin pisteet kerrotaan keskenään; hevonen, jolla on 0 pistettä, lasketaan "
    "1 pisteeksi. Rajat annetaan lukuna ja nollien määränä (0, 3, 6, 9 tai 12).\n\n"
    "Ehto on käytössä, kun sen aktiiv.-ruutu on rastitettu. Ehtoja voi olla 100; vierityspalkki "
    "vaihtaa näytettävän ehdon.\n\n"
    "Kun peliprosentit kerrotaan keskenään, tulo järjestää rivit todennäköisyyden mukaan: "
    "suuri tulo on todennäköinen rivi, pieni tulo harvinainen ja hyvin maksava.\n\n"
    "100 skaalaa merkittyjen hevosten pisteet niin, että kunkin lähdön summa on 100; Kumoa "
    "palauttaa edelliset pisteet.";

}  // namespace

TInfoChans::TInfoChans() : Form(QStringLiteral("InfoChans"), QStringLiteral("Ohjeita pisteytykseen"), 504, 475) {
    const HelpWindowControls help = BuildHelpWindow(this, 504, 475, QString::fromUtf8(kHelp), QStringLiteral("Paluu"));
    Memo1 = help.memo;
    Button1 = help.close;
    // The vertical scroll bar stays visible whether or not the text overflows the memo.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setColor(clCream);
}

// Positions the window when it is created.
void TInfoChans::FormCreate() { PlaceOnScreen(150, 100); }

}  // namespace trabol
