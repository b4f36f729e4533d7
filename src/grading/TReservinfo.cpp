/*
 * Shows the help text for the reserve window, one paragraph for each of its four reserve modes.
 * The constructor hands the fixed lines to BuildHelpWindow, which makes the text box and close
 * button that the class keeps. It then gives the box a permanent vertical scroll bar, a cream
 * background and a fixed border. FormCreate sets a starting place, and FormShow recentres the
 * window over the main window each time it opens.
 */
#include "grading/TReservinfo.h"

#include "conditions/HelpTextUi.h"
#include "core/InfoWindowsUi.h"
#include "platform/Controls.h"

namespace trabol {
namespace {

// Each string is one line of the help text, and the empty strings are blank lines that separate
// the four mode paragraphs.
const std::initializer_list<const char*> kHelp = {
    "Varahevoset voidaan valita neljällä eri tavalla.",
    "",
    "1) Ei varahevosia",
    "Fintoton järjestelmä valitsee varahevoset puolestasi sen ",
    "hetkisen pelatuimmuusprosentin mukaisesti, jolloin rivit ",
    "jätetään sisään Fintoton järjestelmiin.",
    "",
    "2) Kiinteät varahevoset K",
    "Kaikissa kupongeissa on sama varahevonen. Valinta (0) ",
    "merkitsee sitä, että varahevosta ei valita.",
    "",
    "3) Valittu järjestys V",
    "Varahevoset valitaan tekemäsi järjestyksen mukaisesti ",
    "vasemmalta oikealle.Ensimmäinen varahevonen on se, ",
    "joka ei ole kupongilla ja toinen varahevonen on seuraava ",
    "vapaa hevonen.",
    "",
    "4) Lähin mahd. L",
    "Lähtönumerot luetaan valitsemasi järjestyksen mukaisesti ",
    "vasemmalta oikealle. Vertailukohtana on vähiten rankattu ",
    "hevonen, joka on kupongilla. Varahevoseksi valitaan ",
    "seuraavaksi vähemmän rankattu hevonen jne.",
    "",
};

}  // namespace

TReservinfo::TReservinfo()
    : Form(QStringLiteral("Reservinfo"), QString::fromUtf8("Tietoja varahevosista"), 426, 460) {
    const HelpWindowControls help = BuildHelpWindow(this, 426, 460, kHelp);
    Memo1 = help.memo;
    Button1 = help.close;
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setColor(clCream);
    SetFixedBorder();
}

void TReservinfo::FormCreate() { PlaceOnScreen(200, 100); }

void TReservinfo::FormShow() { move(CentredOnMainWindow(frameGeometry().size())); }

}  // namespace trabol
