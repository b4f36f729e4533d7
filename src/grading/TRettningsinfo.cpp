/*
 * Shows the help text of the correct-row window: how to mark the row and grade it, how to follow
 * the row leg by leg, and where notes on stakes are kept. The constructor joins its lines with
 * newlines into one text for BuildHelpWindow and keeps only the text box it returns.
 */
#include "grading/TRettningsinfo.h"

#include <QPlainTextEdit>
#include <QStringList>

#include "conditions/HelpTextUi.h"

namespace trabol {

TRettningsinfo::TRettningsinfo()
    : Form(QStringLiteral("Rettningsinfo"), QStringLiteral("Oikean rivin laskenta"), 400, 330) {
    const QStringList lines = {
        QStringLiteral("Oikean rivin laskenta"),
        QString(),
        QStringLiteral("Merkitse oikea rivi oheiseen taulukkoon ja paina \"Laske\". "),
        QStringLiteral("Tällöin näet tuloksen ja voittosumman mikäli olet antanut "),
        QStringLiteral("jakosummat sekä kuponkien numerot, joissa voittorivit "),
        QStringLiteral("sijaitsevat."),
        QString(),
        QStringLiteral("Rivin kehittymistä voidaan myös seurata lähtö kerrallaan. "),
        QStringLiteral("Jos ensimmäisen lähdön voittaa hevonen numero 3 ja "),
        QStringLiteral("painat \"Laske\" ja sen jälkeen \"Seur. lähtö\" niin näet "),
        QStringLiteral("mitkä hevoset ovat vielä mukana ja monessako "),
        QStringLiteral("kupongissa. Poissaolevien hevosten tilalle tulevat joko"),
        QStringLiteral("määrittelemäsi varahevoset tai Fintoton antaman "),
        QStringLiteral("varahevosjärjestyksen mukaisesti."),
        QString(),
        QStringLiteral("Tuotot osiossa voit tehdä muistiinpanoja "),
        QStringLiteral("panostuksestasi."),
    };
    Memo1 = BuildHelpWindow(this, 400, 330, lines.join(QLatin1Char('\n'))).memo;
    // With wrapping off, each string stays one line exactly as broken here, and the vertical bar
    // is always shown.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
}

// The window is placed at its own current position, which PlaceOnScreen receives as the wanted
// place.
void TRettningsinfo::FormCreate() { PlaceOnScreen(x(), y()); }

}  // namespace trabol
