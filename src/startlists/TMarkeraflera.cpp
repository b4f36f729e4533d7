/*
 * Shows a fixed Finnish help text on marking several horses of the start-list board at once by
 * dragging a rectangle. It uses a white window with a 12-pixel Arial memo, and the window is
 * recentred on the main window whenever it is shown.
 */
#include "startlists/TMarkeraflera.h"

#include <QPlainTextEdit>
#include <QStringList>

#include "conditions/HelpTextUi.h"
#include "core/FormsUi.h"
#include "core/TV75x.h"

namespace trabol {

namespace {
const char* const kHelpLines[] = {
    "Lähtölistan yläreunassa on näppäimet Lähtö1, Lähtö 2 jne. joita ",
    "painamalla avautuu kunkin lähdön graafiset pylväät helpottamaan ",
    "päättelyä peliprosenttien suuruudesta.",
    "",
    "Kuinka voidaan merkitä useita kohteita samalla kertaa.",
    "1. Paina hiiren vasen nappi alas A,B,C tai D ruudun kohdalla.",
    "2. Pidä nappia alhaalla ja vedä hiiren osoitin toisen hevosen päälle.",
    "3. Päästä nappi ylös.",
    "",
    "Kaikki suorakulmion sisällä olevat hevoset tulevat merkityksi ",
    "saman rankkauksen mukaisesti.",
    "",
    "Voit valita rankkauksen tai poistaa ne helposti pysty- tai ",
    "vaakasuoraan.",
};
}  // namespace

TMarkeraflera::TMarkeraflera() : Form(QStringLiteral("Markeraflera"), QStringLiteral("Ohjeita"), 448, 295) {
    QStringList lines;
    // Each entry becomes one line of the memo; the empty entries give the blank lines between
    // paragraphs.
    for (const char* l : kHelpLines) lines << QString::fromUtf8(l);
    Memo1 = BuildHelpWindow(this, 448, 295, lines.join(QLatin1Char('\n'))).memo;
    setColor(clWhite);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    Memo1->setFont(f);
}

// Centred on the main window each time it is shown.
void TMarkeraflera::FormShow() {
    // When the main window has not been created, the form keeps its last position.
    if (const TV75x* main = Forms().V75x) move(main->geometry().center() - rect().center());
}

}  // namespace trabol
