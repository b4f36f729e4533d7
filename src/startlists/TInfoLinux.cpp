/*
 * Builds a fixed 618 by 363 window named "InfoLinux" whose only content is a numbered Finnish
 * guide: copy the V75 table from the racing site in a browser, then bring it in through the
 * board's "V75 / GS75" button and the window it opens.
 */
#include "startlists/TInfoLinux.h"

#include "startlists/ImportHelpUi.h"

namespace trabol {

TInfoLinux::TInfoLinux() : Form(QStringLiteral("InfoLinux"), QStringLiteral("Linux"), 618, 363) {
    // BuildImportHelp lays out the text in the window's own size; the last argument is passed as
    // true.
    BuildImportHelp(this, 618, 363,
                    QStringLiteral(
                        "Ohje Linuxiin\n\n"
                        "1. Avaa ATG:n sivusto selaimella.\n"
                        "2. Valitse V75-peli.\n"
                        "3. Valitse sivustolla \"Anpassa\" ja kytke päälle \"V-Odds\" (voittajakertoimet).\n"
                        "4. Vie hiiren osoitin \"V75-TABELL\"-palkin päälle ja valitse hiiren oikealla "
                        "näppäimellä \"valitse kaikki\" ja sitten \"kopioi\". Lähtölistojen on oltava "
                        "suljettuina: yhtään lähtöä tai hevosta ei saa olla avattuna.\n"
                        "5. Käynnistä ohjelma ja paina lähtölistataulukon painiketta \"V75 / GS75\".\n"
                        "6. Paina Linux-painiketta \"V75\".\n"
                        "7. Paina painiketta \"Siiry lähtölistaan\".\n\n"
                        "KAIKKI ON VALMISTA PELAAMISTA VARTEN!"),
                    true);
}

}  // namespace trabol
