/*
 * Builds a fixed-size help window about running the program once with full administrator rights.
 * It has bold Arial heading lines, a read-only white memo holding the numbered steps, and a close
 * button. The constructor places everything at absolute pixel positions and connects the button,
 * so the window needs no later setup call.
 */
#include "core/TInfoW7.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Controls.h"

namespace trabol {
namespace {

// Places a text label with MakeText, then switches it to bold Arial of the given pixel height.
// Each heading line of the window is one such call, placed 16 to 28 pixels below the last.
void BoldText(QWidget* parent, const QString& text, int x, int y, int pixelHeight) {
    Label* l = MakeText(parent, text, x, y);
    l->setFontSpec(QStringLiteral("Arial"), pixelHeight, true);
}

}  // namespace

TInfoW7::TInfoW7() : InfoForm(QStringLiteral("InfoW7"), QStringLiteral("Windows"), 470, 330) {
    BoldText(this, QStringLiteral("Huom!"), 16, 12, 16);
    BoldText(this, QStringLiteral("Tämä toimenpide on suoritettava aina kun ohjelma  asennetaan"), 16, 36, 13);
    BoldText(this, QStringLiteral("tai tehdään päivitys."), 16, 52, 13);
    BoldText(this, QStringLiteral("Microsoft ohje:"), 16, 80, 13);
    BoldText(this, QStringLiteral("Sovelluksen suorittaminen kerran täysien järjestelmänvalvojan"), 16, 100, 13);
    BoldText(this, QStringLiteral("oikeuksien käyttöoikeustietueella"), 16, 116, 13);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 140, 438, 140);
    Memo1->setReadOnly(true);
    SetBackground(Memo1, clWhite);
    // Both scroll bars are turned off, so the seven joined lines must fit inside the 438 by 140
    // box. Longer text would be cut off rather than scrolled.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(QStringList{
        QStringLiteral("1. Etsi ohjelman kuvake tai pikakuvake resurssienhallinnasta."),
        QStringLiteral("2. Napsauta sitä hiiren kakkospainikkeella ja valitse"),
        QStringLiteral("    \"Suorita järjestelmänvalvojana\"."),
        QStringLiteral("3. Kun käyttäjätilien valvonnan kehote tulee näkyviin,"),
        QStringLiteral("    anna järjestelmänvalvojan tunnukset ja valitse OK, jos"),
        QStringLiteral("    niitä pyydetään; muussa tapauksessa käynnistä sovellus"),
        QStringLiteral("    valitsemalla \"Kyllä\"."),
    }.join(QLatin1Char('\n')));

    auto* close = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Sulje"), 379, 292, 75, 25);
    connect(close, &QPushButton::clicked, this, [this] { Close(); });
}

}  // namespace trabol
