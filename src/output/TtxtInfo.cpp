/*
 * Builds the help window of the text-file window. The window's text and its close button come from
 * the shared help-window builder, with this file's lines as the text, and the window opens at a
 * fixed place on the screen.
 */
#include "output/TtxtInfo.h"

#include "conditions/HelpTextUi.h"
#include "platform/Controls.h"

namespace trabol {
namespace {

// Each string is one line of the help memo, and an empty string gives a blank line between
// paragraphs.
const std::initializer_list<const char*> kHelp = {
    "Tekstitiedosto on käyttökelpoinen jos ",
    "esimerkiksi haluat viedä laatimasi järjestelmän ",
    "tiedot tekstinkäsittelyohjelmiin tai julkaista ",
    "järjestelmän esimerkiksi Internetissä.",
    "",
    "Tiedosto on rajattu 100 kuponkiin. Jos teet ",
    "järjestelmän, jossa on useampia kuponkeja, ",
    "tee useampia tiedostoja. Tällöin anna ",
    "ensimmäisen ja viimeisen kupongin numero, ",
    "jotka tulevat mukaan.",
    "",
    "Ohjelmalla voit lukea valitsemiasi *.txt ",
    "tiedostoja.",
};

}  // namespace

TtxtInfo::TtxtInfo() : Form(QStringLiteral("txtInfo"), QString::fromUtf8("Tietoja tekstitiedostosta"), 340, 280) {
    // The builder makes both controls at the window's own size; only their pointers are kept here.
    const HelpWindowControls help = BuildHelpWindow(this, 340, 280, kHelp);
    Memo1 = help.memo;
    Button1 = help.close;
}

void TtxtInfo::FormCreate() { PlaceOnScreen(200, 120); }

}  // namespace trabol
