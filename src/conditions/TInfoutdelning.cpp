/*
 * Shows fixed Finnish help on the payout-share limits: only rows whose estimated 7-right payout
 * lies between the limits are kept, and a limit of 0 means no limit.
 */
#include "conditions/TInfoutdelning.h"

#include "conditions/HelpTextUi.h"

namespace trabol {

TInfoutdelning::TInfoutdelning() : Form(QStringLiteral("Infoutdelning"), QStringLiteral("Voitto-osuus"), 380, 200) {
    BuildHelpWindow(this, 380, 200,
                    QString::fromUtf8(
                        "Voitto-osuuden rajoilla järjestelmään otetaan vain rivit, joiden 7 oikein "
                        "voittosumman arvio on asettamiesi rajojen välillä. Arvio lasketaan pelattujen "
                        "prosenttien perusteella, joten se on hyvin epämääräinen.\n\n"
                        "Raja 0 tarkoittaa, ettei rajaa ole."));
}

// Positions the window when it is created.
void TInfoutdelning::FormCreate() { PlaceOnScreen(320, 160); }

}  // namespace trabol
