/*
 * Builds the seed window and keeps the typed code in step with the program's random seed. The
 * constructor lays out two radio buttons, a code edit of at most four characters starting at 765,
 * a read-only help text and a return button. Each change of the edit's text goes through
 * slumpeditChange, which stores the seed in the shared SystemData and writes that stored number
 * back into the edit.
 */
#include "reduction/TSlump.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "core/InfoWindowsUi.h"
#include "core/SystemData.h"
#include "platform/Controls.h"
#include "reduction/ReduceRules.h"

namespace trabol {
namespace {

const char* const kSeedHelp =
    "Haravajärjestelmän rivit arvotaan satunnaisluvuilla. Siksi samoilla ehdoilla ja "
    "todennäköisyyksillä muodostettu järjestelmä on joka kerta erilainen.\n\n"
    "Jos haluat saada samat rivit myöhemmin uudelleen (esimerkiksi tallennuksen jälkeen), "
    "valitse Tarkistuskoodi ja kiinnitä satunnaisluku 1–4-numeroisena koodina. Sama koodi "
    "antaa samoilla asetuksilla aina saman järjestelmän.";

}  // namespace

TSlump::TSlump() : Form(QStringLiteral("Slump"), QStringLiteral("Satunnaisluku"), 330, 300) {
    setFixedSize(330, 300);
    setColor(clPaleYellow);
    auto* group = new QGroupBox(QStringLiteral(" Järjestelmän muodostus "), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(12, 8, 306, 72);
    KnappNormal = MakeRadio(group, QStringLiteral("KnappNormal"), QStringLiteral("Normaali"), 12, 20, 120, 20);
    RadioButton2 = MakeRadio(group, QStringLiteral("RadioButton2"), QStringLiteral("Tarkistuskoodi"), 12, 44, 120, 20);
    KnappNormal->setChecked(true);
    slumpedit = MakeEdit(group, QStringLiteral("slumpedit"), QStringLiteral("765"), 140, 43, 60, 21);
    slumpedit->setMaxLength(4);
    Memo1 = new QPlainTextEdit(QString::fromUtf8(kSeedHelp), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setGeometry(12, 88, 306, 168);
    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Paluu"), 128, 266, 75, 25);
    connect(slumpedit, &QLineEdit::textChanged, this, [this] { slumpeditChange(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
}

// Each time the window is shown, it is centred on the main window using its frame size.
void TSlump::FormShow() { move(CentredOnMainWindow(frameGeometry().size())); }

void TSlump::slumpeditChange() {
    SystemData& d = Sys();
    // The current seed goes in with the typed text, and whatever AcceptSeedText returns becomes
    // the new seed.
    d.RandomSeed = AcceptSeedText(slumpedit->text().toStdString(), d.RandomSeed);
    const QString shown = QString::number(d.RandomSeed);
    // The edit is rewritten only when it differs from the stored number. setText raises
    // textChanged again, and this comparison is what ends that second round. For example, typing
    // "765" matches the shown 765, so nothing is rewritten.
    if (slumpedit->text() != shown) slumpedit->setText(shown);
}

}  // namespace trabol
