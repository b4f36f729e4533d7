/*
 * Shows fixed Finnish help on the A/B/C/D winner-distribution list, which replaces the
 * winner-count choices, and gives the steps for allowing only chosen distributions, in a window
 * built by BuildHelpWindow.
 */
#include "conditions/TInfoABCD.h"

#include "conditions/HelpTextUi.h"

namespace trabol {

TInfoABCD::TInfoABCD() : Form(QStringLiteral("InfoABCD"), QStringLiteral("ABCD-lista"), 380, 250) {
    BuildHelpWindow(this, 380, 250,
                    QString::fromUtf8(
                        "ABCD-listalla voit valita, mitkä A-, B-, C- ja D-voittajien jakaumat "
                        "sallitaan järjestelmässä. Lista korvaa voittajien lukumäärän valinnat.\n\n"
                        "1. Poista päävalikon voittajien lukumäärän valinnat.\n"
                        "2. Paina \"Ei kaikkiin\": kaikki jakaumat kielletään.\n"
                        "3. Salli haluamasi jakaumat yksitellen napsauttamalla riviä hiirellä.\n\n"
                        "Paina \"Kyllä kaikkiin\", kun haluat palata voittajien lukumäärän valintoihin."));
}

// Positions the window when it is created.
void TInfoABCD::FormCreate() { PlaceOnScreen(320, 120); }

}  // namespace trabol
