/*
 * Lets the user choose the size of a syndicate game: a total number of shares from 2 to 50 and
 * their own shares from 1 to 49, shown as clickable tiles. The chosen numbers live in SystemData
 * (SyndicateShares, SyndicateOwnShares), while the on/off and buyer options live only in the radio
 * buttons and check boxes. Picking a total clears the own share, enables only the own tiles below
 * the total and turns the game off. On close, the form writes a summary into the ATG file form's
 * label.
 */
#include "output/TPorukkapeli.h"

#include <QGroupBox>

#include "core/FormsUi.h"
#include "core/InfoWindowsUi.h"
#include "core/SystemData.h"
#include "output/TATGFilform.h"

namespace trabol {
namespace {

// Tiles wrap after eight per row, 33 pixels apart across and 25 pixels apart down.
constexpr int kTilesPerRow = 8;
constexpr int kTileWidth = 30, kTileHeight = 22, kTileStep = 33, kTileRowStep = 25;

// Places tile number `index` (counted from 0) at column index % 8 and row index / 8. Tile and50
// has index 48, which gives column 0 and row 6, that is left + 0 and top + 150.
Label* MakeTile(QWidget* parent, const QString& name, int number, int index, int left, int top) {
    auto* tile = new Label(parent, name, QString::number(number), left + index % kTilesPerRow * kTileStep,
                           top + index / kTilesPerRow * kTileRowStep, kTileWidth, kTileHeight);
    tile->setAlignment(Qt::AlignCenter);
    tile->setFrameStyle(QFrame::Box | QFrame::Plain);
    tile->setColor(clBtnFace);
    return tile;
}

}  // namespace

TPorukkapeli::TPorukkapeli() : Form(QStringLiteral("Porukkapeli"), QStringLiteral("Porukkapeli"), 580, 400) {
    MakeText(this, QStringLiteral("Valitse osuuksien määrä yhtensä"), 16, 10, 264, 16);
    MakeText(this, QStringLiteral("Valitse omat osuudet"), 296, 10, 264, 16);
    // Total tiles start at 2, so tile and_[n] takes position n - 2 in the grid.
    for (int n = 2; n <= 50; ++n) {
        and_[n] = MakeTile(this, QStringLiteral("and%1").arg(n), n, n - 2, 16, 30);
        connect(and_[n], &Label::clicked, this, [this, n] { andClick(n); });
    }
    for (int k = 1; k <= 49; ++k) {
        oma[k] = MakeTile(this, QStringLiteral("oma%1").arg(k), k, k - 1, 296, 30);
        connect(oma[k], &Label::clicked, this, [this, k] { omaClick(k); });
    }

    auto* game = new QGroupBox(QStringLiteral("Porukkapeli"), this);
    game->setObjectName(QStringLiteral("GroupBoxPorukkapeli"));
    game->setGeometry(16, 218, 150, 74);
    porukkaja = MakeRadio(game, QStringLiteral("porukkaja"), QStringLiteral("Kyllä"), 12, 20, 120, 20);
    porukkanej = MakeRadio(game, QStringLiteral("porukkanej"), QStringLiteral("Ei"), 12, 44, 120, 20);

    auto* options = new QGroupBox(QStringLiteral("Porukkapelin ominaisuudet"), this);
    options->setObjectName(QStringLiteral("GroupBoxOminaisuudet"));
    options->setGeometry(180, 218, 384, 136);
    MakeText(options, QStringLiteral("Valitse kuka voi ostaa porukkapelin osuuksia"), 12, 20, 360, 16);
    auto* buyers = new QWidget(options);
    buyers->setObjectName(QStringLiteral("BuyerPanel"));
    buyers->setGeometry(12, 38, 360, 44);
    allakunderja = MakeRadio(buyers, QStringLiteral("allakunderja"), QStringLiteral("Kaikki Fintoton asiakkaat"), 0, 0,
                             360, 20);
    allakundernej = MakeRadio(buyers, QStringLiteral("allakundernej"), QStringLiteral("Oma pelaajaryhmä"), 0, 22, 360, 20);
    synligtnamn = MakeCheckBox(options, QStringLiteral("synligtnamn"),
                               QStringLiteral("Porukkapelin laatija nimi näkyvillä kaikille"), 12, 86, 360, 20);
    enandelvar = MakeCheckBox(options, QStringLiteral("enandelvar"),
                              QStringLiteral("Vain Yksi osuus myyntiin pelaajaa kohden"), 12, 108, 360, 20);

    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Paluu"), 488, 364, 76, 26);
    connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
    SetFixedBorder();
}

// The starting state is built once, when the form is created; closing and reopening keeps the
// user's choices.
void TPorukkapeli::FormCreate() { ResetToStart(); }

void TPorukkapeli::ResetToStart() {
    for (int n = 2; n <= 50; ++n) and_[n]->setColor(clBtnFace);
    ResetOwnShareColours();
    for (int k = 1; k <= 49; ++k) oma[k]->setEnabled(false);
    // A total of 0 lies outside 2..50, so ResetTotalShareColour later finds no tile to clear and
    // the close summary reads "Ei".
    Sys().SyndicateShares = 0;
    porukkanej->setChecked(true);
    allakunderja->setChecked(true);
    synligtnamn->setChecked(true);
    enandelvar->setChecked(false);
}

// Centres on the main window each time the form is shown, using the size of the form's outer
// frame.
void TPorukkapeli::FormShow() { move(CentredOnMainWindow(frameGeometry().size())); }

void TPorukkapeli::FormClose() {
    const SystemData& d = Sys();
    QString text = QStringLiteral("Ei");
    // The summary appears only when the game is on and a total was chosen; with a total of 10 and
    // 3 own shares it reads "Kyllä 10 (3)".
    if (porukkaja->isChecked() && d.SyndicateShares > 0)
        text = QStringLiteral("Kyllä %1 (%2)").arg(d.SyndicateShares).arg(d.SyndicateOwnShares);
    Forms().ATGFilform->Labelporukkapeli->setCaption(text);
}

// Clears every own tile together with both own-share counts in SystemData, including the shares
// for sale, which this form never sets itself.
void TPorukkapeli::ResetOwnShareColours() {
    for (int k = 1; k <= 49; ++k) oma[k]->setColor(clBtnFace);
    SystemData& d = Sys();
    d.SyndicateOwnShares = 0;
    d.SyndicateSharesForSale = 0;
}

void TPorukkapeli::ResetTotalShareColour() {
    const int32 n = Sys().SyndicateShares;
    // Uses the total held before the new click to clear the old tile's colour; the range check
    // skips the 0 that the starting state leaves.
    if (n >= 2 && n <= 50) and_[n]->setColor(clBtnFace);
    ResetOwnShareColours();
    for (int k = 1; k <= 49; ++k) oma[k]->setEnabled(false);
}

void TPorukkapeli::EnableOwnShares() {
    const int32 n = Sys().SyndicateShares;
    // Own shares must stay below the total: a total of 10 enables tiles 1..9, and a total of 2
    // enables only tile 1.
    for (int k = 1; k <= 49; ++k) oma[k]->setEnabled(k < n);
    // A new total turns the game off, so the user must switch it on again after choosing.
    porukkanej->setChecked(true);
}

// The old total must be cleared before SyndicateShares is overwritten, because
// ResetTotalShareColour uses that value to find the old tile.
void TPorukkapeli::andClick(int n) {
    ResetTotalShareColour();
    and_[n]->setColor(clLime);
    Sys().SyndicateShares = n;
    EnableOwnShares();
}

void TPorukkapeli::omaClick(int k) {
    // A disabled tile takes no clicks; a click made by code is held to the
    // same rule, so the own shares stay below the total.
    if (!oma[k]->isEnabled()) return;
    ResetOwnShareColours();
    oma[k]->setColor(clLime);
    Sys().SyndicateOwnShares = k;
}

}  // namespace trabol
