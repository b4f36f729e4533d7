/*
 * Shows how the rows played by the public and the rows of the built system spread over the payout
 * classes of the current game. The constructor lays out one row per class from 1 to
 * kPayoutClasses, each with bound labels, a blue public bar, a yellow system bar and a row count.
 * FormActivate rewrites the heading, stake and bounds for the game taken from SystemData.
 * Button1Click draws the bars and counts from the shared data, and ClearDistribution empties them
 * again.
 */
#include "reduction/TUtdelningen.h"

#include "core/ListGame.h"
#include "core/SystemData.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "reduction/PayoutDistribution.h"
#include "core/RowEngine.h"
#include "reduction/ReducedBuilder.h"
#include "startlists/OperatorPage.h"

namespace trabol {
namespace {

constexpr int kRowTop = 112, kRowHeight = 22;
constexpr int kPublicLeft = 200, kSystemLeft = 460;

// Gives the top of class row k, counting from 1. Row 1 sits at 112 and row 3 at 112 + 2 × 22 =
// 156.
int RowTop(int k) { return kRowTop + (k - 1) * kRowHeight; }

Label* Text(QWidget* parent, const char* caption, int x, int y, int w = -1, int h = -1) {
    return MakeText(parent, QString::fromUtf8(caption), x, y, w, h);
}

// A bar 2 pixels wide per percent, and its percent just after it.
void ShowBar(Shape* bar, Label* label, int percent) {
    // For example, 35 % gives a 70-pixel bar, with its label at the bar's x + 73.
    bar->resize(2 * percent, bar->height());
    label->setCaption(QString::number(percent) + QStringLiteral(" %"));
    label->move(bar->x() + 2 * percent + 3, label->y());
}

}  // namespace

TUtdelningen::TUtdelningen()
    : Form(QStringLiteral("Utdelningen"), QStringLiteral("Voitto-osuuden jakauma-arvio"), 780, 520) {
    setFixedSize(780, 520);
    setColor(clLightYellow);

    Button1 = MakeButton(this, "Button1", "Laske", 16, 12, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    const PayoutGameCaptions start = PayoutCaptions(PayoutGame::Finnish);
    LabelUtdInsats = new Label(this, "LabelUtdInsats", QString::fromStdString(start.stake), 104, 16, 90, 17);
    Text(this, "Oikeiden rivien jakauma", 210, 16, 200, 17)->setBold(true);

    Label7 = new Label(this, "Label7", QString::fromStdString(start.heading), 16, 88, 170, 17);
    Text(this, "Pelaajien rivit", kPublicLeft, 88);
    Text(this, "Järjestelmän rivit", kSystemLeft, 88);
    Text(this, "lukum.", 712, 88);

    for (int k = 1; k <= kPayoutClasses; ++k) {
        const int top = RowTop(k);
        // Class 1 gets no lower-bound label and the last class no upper one, so those slots stay
        // null. The "360 000" placeholders are overwritten by FormActivate.
        if (k > 1) {
            LowerBound[k] = new Label(this, QStringLiteral("LU%1").arg(k) + QLatin1Char('1'), QStringLiteral("360 000"), 16, top, 70, 17);
            LowerBound[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        Text(this, "-", 92, top, 10, 17)->setAlignment(Qt::AlignCenter);
        if (k < kPayoutClasses) {
            UpperBound[k] = new Label(this, QStringLiteral("LU%1").arg(k) + QLatin1Char('2'), QStringLiteral("360 000"), 106, top, 70, 17);
            UpperBound[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        folkestapel[k] = new Shape(this, QStringLiteral("folkestapel%1").arg(k), kPublicLeft, top + 2, 0, 14, clBlue);
        LFP[k] = new Label(this, QStringLiteral("LFP%1").arg(k), QString(), kPublicLeft + 3, top, 44, 17);
        systemstapel[k] = new Shape(this, QStringLiteral("systemstapel%1").arg(k), kSystemLeft, top + 2, 0, 14, clYellow);
        LSP[k] = new Label(this, QStringLiteral("LSP%1").arg(k), QString(), kSystemLeft + 3, top, 44, 17);
        Lrader[k] = new Label(this, QStringLiteral("Lrader%1").arg(k), QString(), 700, top, 64, 17);
        Lrader[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The notes under the table start 8 pixels below where a row after the last class would begin.
    const int below = RowTop(kPayoutClasses + 1) + 8;
    Text(this, "Voitto-osuuden jakauma-arvio lasketaan kunkin hevosen myyntien määrästä.", 16, 44);
    Text(this, "Jakauma-arvio on epätarkka, mutta antaa kuvan omien rivien sijoittumisesta", 16, below);
    Text(this, "verrattuna toisten pelaajien tekemiin riveihin", 16, below + 16);
}

void TUtdelningen::FormCreate() { PlaceOnScreen(100, 60); }

void TUtdelningen::FormActivate() {
    // Heading, stake and bounds always name one game: the game of the last
    // list, the Finnish one when that was a Finnish list or none.
    const PayoutGameCaptions c = PayoutCaptions(PayoutGameOf(Sys()));
    Label7->setCaption(QString::fromStdString(c.heading));
    LabelUtdInsats->setCaption(QString::fromStdString(c.stake));
    // Each bound both ends class k and starts class k+1, so bounds[k] fills UpperBound[k] and
    // LowerBound[k+1]. The loop stops before the last class, whose upper slot is null.
    for (int k = 1; k < kPayoutClasses; ++k) {
        const QString bound = QString::fromStdString(c.bounds[std::size_t(k)]);
        UpperBound[k]->setCaption(bound);
        LowerBound[k + 1]->setCaption(bound);
    }
}

// Labels move back to 3 pixels right of each bar's left edge, which is where ShowBar places them
// for 0 %.
void TUtdelningen::ClearDistribution() {
    for (int k = 1; k <= kPayoutClasses; ++k) {
        folkestapel[k]->resize(0, folkestapel[k]->height());
        systemstapel[k]->resize(0, systemstapel[k]->height());
        LFP[k]->move(kPublicLeft + 3, LFP[k]->y());
        LSP[k]->move(kSystemLeft + 3, LSP[k]->y());
        for (Label* label : {LFP[k], LSP[k], Lrader[k]}) label->setCaption(QString());
    }
}

void TUtdelningen::Button1Click() {
    // The game of the fetched start lists becomes the program's game: the
    // payout interval of the row engine reckons with the V75 pool from here on.
    SystemData& d = Sys();
    // When GameKindOfCode returns 0 for the code, GameKind is left unchanged.
    if (const int32 kind = GameKindOfCode(d.GameCode)) d.GameKind = kind;
    BusyCursor busy;
    // The public bars are redrawn only when every leg has percentages; otherwise they keep
    // whatever they showed before.
    if (d.AllLegsHavePercentages == 1) {
        const PublicPayoutDistribution pub = PublicPayoutShares(d);
        // One message is shown for each leg counted in legsWithoutEntries, before any bar is
        // drawn.
        for (int i = 0; i < pub.legsWithoutEntries; ++i) ShowMessage("Fel. Avbryt!");
        for (int k = 1; k <= kPayoutClasses; ++k) ShowBar(folkestapel[k], LFP[k], SharePercent(pub.share[std::size_t(k)]));
    }
    // The system bars need at least one row, because RowCount divides each class's count. For
    // example, 30 of 120 rows gives 25 %, drawn as a 50-pixel bar.
    if (d.RowCount > 0) {
        const auto counts = SystemPayoutCounts(d);
        for (int k = 1; k <= kPayoutClasses; ++k) {
            const int32 n = counts[std::size_t(k)];
            ShowBar(systemstapel[k], LSP[k], RoundedPercent(n, d.RowCount));
            Lrader[k]->setCaption(QString::number(n));
        }
    }
}

}  // namespace trabol
