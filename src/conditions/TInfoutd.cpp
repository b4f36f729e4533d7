/*
 * Edits the lower and upper limit of the estimated 7-right payout, in euro, next to a Finnish note
 * on how rough that estimate is. Each change in either edit goes through AcceptPayoutLimit. The
 * accepted value is then written into SystemData and shown back, and the computed result is
 * cleared. The window centres itself on the main window whenever it is shown.
 */
#include "conditions/TInfoutd.h"

#include <QPushButton>

#include "conditions/ConditionResetUi.h"
#include "conditions/PayoutLimits.h"
#include "core/FormsUi.h"
#include "core/TV75x.h"
#include "platform/Controls.h"

namespace trabol {

TInfoutd::TInfoutd() : Form(QStringLiteral("Infoutd"), QStringLiteral("Arvio jakosummasta"), 380, 214) {
    SetFixedBorder();
    setColor(clLightYellow);
    MakeText(this, "Hyvin epämääräinen arvio voittosumman rajoista 7 oikein", 12, 10);
    MakeText(this, "riveille.", 12, 26);
    Edit1 = MakeEdit(this, "Edit1", "0", 12, 48, 90, 21);
    MakeText(this, "-", 108, 51);
    Edit2 = MakeEdit(this, "Edit2", "10000000", 118, 48, 90, 21);
    MakeText(this, "€", 214, 51);
    const char* const lines[] = {
        "Jakosumman (7 oikein voittosumma) arvio lasketaan",
        "prosenteista ja on näin ollen hyvin epåmääräinen.",
        "Lasketaan siten, että rivejä otetaan mukaan tai jätetään",
        "järjestelmään, kun todellinen voittosumma on puolet tai",
        "kaksi kertaa niin suuri kuin rajat, jotka olet asettanut.",
    };
    for (int i = 0; i < 5; ++i) MakeText(this, QString::fromUtf8(lines[i]), 12, 82 + 16 * i);
    auto* back = MakeButton(this, "Button1", "Paluu", 293, 180, 75, 25);
    connect(back, &QPushButton::clicked, this, [this] { Close(); });
    // These are connected after the edits get their initial texts, so "0" and "10000000" do not
    // overwrite the stored limits during construction.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { LimitChanged(Edit1, Sys().PayoutLowerLimit); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { LimitChanged(Edit2, Sys().PayoutUpperLimit); });
}

void TInfoutd::FormCreate() { PlaceOnScreen(300, 150); }

// Centred on the main window whenever it is shown.
void TInfoutd::FormShow() {
    const QRect main = Forms().V75x->frameGeometry();
    // Half of the frame size is subtracted, so the framed window, not just its client area, is
    // centred.
    move(main.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void TInfoutd::LimitChanged(QLineEdit* edit, int32& limit) {
    PayoutLimitChange change = AcceptPayoutLimit(edit->text().toStdString(), limit);
    // limit refers into SystemData, so this writes the stored limit directly.
    limit = change.value;
    // Showing the accepted value runs this handler once more, which then
    // finds nothing to change.
    const QString shown = QString::fromStdString(change.text);
    if (edit->text() != shown) edit->setText(shown);
    // Every limit edit clears the computed result, even when the accepted value is unchanged.
    ClearComputedResult();
}

}  // namespace trabol
