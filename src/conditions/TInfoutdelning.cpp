#include "conditions/TInfoutdelning.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Controls.h"

namespace trabol {

TInfoutdelning::TInfoutdelning() : Form(QStringLiteral("Infoutdelning"), QStringLiteral("Voitto-osuus"), 380, 200) {
    setFixedSize(380, 200);
    setColor(clLightYellow);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName("Memo1");
    text->setGeometry(8, 8, 364, 150);
    text->setReadOnly(true);
    text->setPlainText(QString::fromUtf8(
        "Voitto-osuuden rajoilla järjestelmään otetaan vain rivit, joiden 7 oikein "
        "voittosumman arvio on asettamiesi rajojen välillä. Arvio lasketaan pelattujen "
        "prosenttien perusteella, joten se on hyvin epämääräinen.\n\n"
        "Raja 0 tarkoittaa, ettei rajaa ole."));
    auto* close = MakeButton(this, "Button1", "Sulje", 152, 166, 75, 25);
    connect(close, &QPushButton::clicked, this, [this] { Close(); });
}

void TInfoutdelning::FormCreate() { PlaceOnScreen(320, 160); }

}  // namespace trabol
