#include "conditions/TInfoABCD.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Controls.h"

namespace trabol {

TInfoABCD::TInfoABCD() : Form(QStringLiteral("InfoABCD"), QStringLiteral("ABCD-lista"), 380, 250) {
    setFixedSize(380, 250);
    setColor(clLightYellow);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName("Memo1");
    text->setGeometry(8, 8, 364, 200);
    text->setReadOnly(true);
    text->setPlainText(QString::fromUtf8(
        "ABCD-listalla voit valita, mitkä A-, B-, C- ja D-voittajien jakaumat "
        "sallitaan järjestelmässä. Lista korvaa voittajien lukumäärän valinnat.\n\n"
        "1. Poista päävalikon voittajien lukumäärän valinnat.\n"
        "2. Paina \"Ei kaikkiin\": kaikki jakaumat kielletään.\n"
        "3. Salli haluamasi jakaumat yksitellen napsauttamalla riviä hiirellä.\n\n"
        "Paina \"Kyllä kaikkiin\", kun haluat palata voittajien lukumäärän valintoihin."));
    auto* close = MakeButton(this, "Button1", "Sulje", 152, 216, 75, 25);
    connect(close, &QPushButton::clicked, this, [this] { Close(); });
}

void TInfoABCD::FormCreate() { PlaceOnScreen(320, 120); }

}  // namespace trabol
