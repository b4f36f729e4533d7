#include "conditions/TInfoChans.h"

#include "platform/Controls.h"

namespace trabol {
namespace {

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
    setFixedSize(504, 475);
    setColor(clCream);
    Memo1 = new QPlainTextEdit(QString::fromUtf8(kHelp), this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setGeometry(8, 8, 488, 420);
    Button1 = MakeButton(this, "Button1", "Paluu", 214, 440, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
}

void TInfoChans::FormCreate() { PlaceOnScreen(150, 100); }

}  // namespace trabol
