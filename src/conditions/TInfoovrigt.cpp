/*
 * Shows help on the other-conditions window as formatted text, in a fixed-size window with a close
 * button. The window centres itself on the main window each time it is shown.
 */
#include "conditions/TInfoovrigt.h"

#include <QLabel>

#include "core/FormsUi.h"
#include "core/TV75x.h"
#include "platform/Controls.h"

namespace trabol {
namespace {

// The help uses <b> and <br> markup. It renders only because the label is set to rich text, where
// plain newlines would not break lines.
const char* const kHelp =
    "<b>Numeroiden lukumäärä</b><br>"
    "Rivi kertoo lähtönumeron, sarake sen, kuinka monessa lähdössä numero on rivillä (0–7). "
    "Punainen ruutu on kielletty. Esim. rivin 1 ruutu 3 punaiseksi: pois rivit, joissa numero 1 "
    "voittaa täsmälleen kolmessa lähdössä. Rivin 5 ruutu 0 punaiseksi: jokaisessa rivissä on "
    "ainakin kerran numero 5.<br><br>"
    "<b>Ehdot nro:lle</b><br>"
    "Numeroista voi koota 20 ryhmää; kolme näkyy kerrallaan, muut vierityspalkilla. Keltainen "
    "numero kuuluu ryhmään. Korkein ja Alin rajaavat, monessako lähdössä ryhmän numero voittaa. "
    "Vaad. pitää vain rivit rajojen sisällä, Poist. poistaa ne. Esim. numerot 8–12, Korkein 2, "
    "Alin 1 ja Vaad.: rivissä on yksi tai kaksi numeroa väliltä 8–12.<br><br>"
    "<b>Nrot. lukum</b><br>"
    "Parill.: punainen luku k poistaa rivit, joissa jokin numero on täsmälleen k lähdössä; "
    "luku 1 poistaa rivit, joiden kaikki numerot ovat eri. Esim. 1 punaiseksi: väh. 2 samaa "
    "numeroa. Pariton: punainen luku k poistaa rivit, joissa täsmälleen k lähdön voittaja on "
    "pariton numero.<br><br>"
    "<b>Paria</b><br>"
    "Kuinka monta eri numeroa esiintyy rivissä kahdesti tai useammin. Vaad. sarakkeessa väh. 2 "
    "pitää vain rivit, joissa on vähintään kaksi toistuvaa numeroa; Poist. sarakkeessa väh. 1 "
    "pitää vain rivit, joiden kaikki numerot ovat eri.";

}  // namespace

TInfoovrigt::TInfoovrigt() : Form(QStringLiteral("Infoovrigt"), QStringLiteral("Muut ehdot"), 420, 420) {
    // The fixed size keeps the hand-placed label and button inside the window.
    setFixedSize(420, 420);
    setColor(clCream);
    Text = new QLabel(QString::fromUtf8(kHelp), this);
    Text->setObjectName("Memo1");
    Text->setWordWrap(true);
    Text->setTextFormat(Qt::RichText);
    Text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The label ends at y = 376, just above the close button at y = 386.
    Text->setGeometry(12, 10, 396, 366);
    Button1 = MakeButton(this, "Button1", "Sulje", 172, 386, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
}

void TInfoovrigt::FormShow() {
    const QRect main = Forms().V75x->frameGeometry();
    // Centring uses this window's own width and height. With the main window's centre at (600,
    // 400), this 420×420 window gets its top-left corner at (390, 190).
    move(main.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace trabol
