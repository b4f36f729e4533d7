/*
 * Builds the help window for fetching start lists. A fixed Finnish text is passed to
 * BuildImportHelp. It tells the user to open the ATG site in the browser, bring a V75 or GS75 game
 * into numeric order and compact form, and select all and copy. The user then presses V75 or GS75
 * to read the lists. It also says the program works without lists.
 */
#include "startlists/TInfoOmHemtning.h"

#include "startlists/ImportHelpUi.h"

namespace trabol {

TInfoOmHemtning::TInfoOmHemtning() : Form(QStringLiteral("InfoOmHemtning"), QStringLiteral("Lähtölistat"), 665, 436) {
    // The width and height given here are the same 665 by 436 as the form's own size from the base
    // constructor, so the two pairs change together. The numbered steps are separate paragraphs,
    // divided by blank lines ("\n\n").
    BuildImportHelp(
        this, 665, 436,
        QStringLiteral(
            "Lähtölistat haetaan ATG:n sivustolta selaimen kautta. Selainta käytetään vain lähtölistojen "
            "hakemiseen; sillä ei voi pelata. Jos sivusto ilmoittaa, ettei selainta tueta, se ei ole virhe.\n\n"
            "1. Paina sivuston nimeä kantavaa painiketta, niin ATG:n sivusto avautuu selaimeen.\n\n"
            "2. Siirry V75- tai GS75-peliin (myös menneet pelit käyvät). "
            "Tiedot noudetaan järjestyksessä Hevonen-Ohjastaja-V75%/GS75%-voittajakerroin = V-kerroin. "
            "Hevosten on oltava numerojärjestyksessä niin, että numero 1 on ensimmäisenä (muuten klikkaa "
            "otsikkoa \"Häst\"). Jos hevosesta näkyy enemmän tietoja, sulje ne klikkaamalla hevosen nimeä. "
            "Listojen on oltava tiiviissä muodossa (ei viittä viimeistä starttia). Sarakkeet valitaan yksi "
            "kerrallaan sivuston \"ANPASSA\"-taulukosta ja tallennetaan painamalla \"SPARA\".\n\n"
            "3. Valitse hiiren oikealla näppäimellä \"Valitse kaikki\" kohdassa, jossa osoitin on nuoli.\n\n"
            "4. Kopioi hiiren oikealla näppäimellä.\n\n"
            "5. Paina V75 tai GS75: lähtölistat ovat valmiit (\"OK\"), ja sivun voi sulkea.\n\n"
            "Ikkunan kokoa voi muuttaa ja jokaista ikkunaa voi siirtää. Haku lakkaa toimimasta, kun ATG "
            "muuttaa sivunsa rakennetta; silloin ohjelmaan tulee päivitys. Ohjelma toimii myös ilman "
            "lähtölistoja: hevoset merkitään pääikkunoissa, ja pelitiedoston voi tallentaa ja lähettää "
            "Veikkaukselle sen tiedostonsiirron kautta."),
        false);
}

}  // namespace trabol
