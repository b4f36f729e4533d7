/*
 * Builds the "Voiton todennäköisyys" window: a grid for picking one horse per leg, seven switches
 * choosing which conditions count, payout entries and a result table. A click on a grid cell
 * updates SystemData::ChanceRow and repaints the cell in its group colour. Picking, a switch
 * toggle and leaving the row-count entry each empty the results, so old figures do not stand
 * beside changed inputs. "Laske" checks the inputs, builds a filter from the switches, sums the
 * chance weights in a cancellable run and shows the texts made from those sums.
 */
#include "reduction/TChans.h"

#include <QApplication>
#include <QGroupBox>

#include "markdisplay/MarkDisplayUi.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "reduction/PayoutEntryUi.h"
#include "reduction/PayoutText.h"
#include "reduction/WinEstimate.h"

namespace trabol {
namespace {

// Cells are 16 px wide on an 18 px pitch, so horse 16 of leg 7 sits at x = 40 + 15*18 = 310, y =
// 42 + 6*18 = 150.
constexpr int kGridLeft = 40, kGridTop = 42, kCell = 18;

QString Q(const std::string& s) { return QString::fromStdString(s); }

Label* Caption(QWidget* parent, const char* text, int x, int y, int w = -1, int h = -1) {
    // The caption is read as UTF-8 so the Finnish letters in the texts come through.
    return MakeText(parent, QString::fromUtf8(text), x, y, w, h);
}

Label* ResultLabel(QWidget* parent, const char* name, int x, int y, int w) {
    auto* l = new Label(parent, QString::fromLatin1(name), QString(), x, y, w, 17);
    // Right alignment lines the figures up at their last digit whatever their length.
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

TChans::TChans() : Form(QStringLiteral("Chans"), QStringLiteral("Voiton todennäköisyys"), 560, 430) {
    // The window cannot be resized, because every control is placed at fixed coordinates.
    setFixedSize(560, 430);
    setColor(clLightYellow);
    BuildPickingGrid();
    BuildSwitches();
    BuildResultTable();
}

void TChans::BuildPickingGrid() {
    Caption(this, "Oikea rivi", kGridLeft, 6, 120, 17)->setBold(true);
    for (int h = 1; h <= kHorses; ++h) {
        auto* c = Caption(this, QByteArray::number(h).constData(), kGridLeft + (h - 1) * kCell, 24, 16, 16);
        c->setAlignment(Qt::AlignCenter);
    }
    for (int leg = 1; leg <= kLegs; ++leg) {
        const int top = kGridTop + (leg - 1) * kCell;
        Caption(this, QByteArray::number(leg).constData(), 24, top, 12, 16);
        for (int h = 1; h <= kHorses; ++h) {
            // The name is the leg followed by the start number in two digits, so leg 3, horse 5
            // becomes "rr305".
            auto* l = new Label(this, QStringLiteral("rr%1%2").arg(leg).arg(h, 2, 10, QLatin1Char('0')), QString(),
                                kGridLeft + (h - 1) * kCell, top, 16, 16);
            l->setColor(clWhite);
            l->setFontColor(clBlack);
            l->setBold(true);
            l->setAlignment(Qt::AlignCenter);
            // Leg and horse are captured by value, so each cell toggles its own place.
            connect(l, &Label::clicked, this, [this, leg, h] { ToggleChanceRowHorse(leg, h); });
            rr[leg][h] = l;
        }
    }
    // The legend of the group colours.
    const char* groups[4] = {"A", "B", "C", "D"};
    // The legend sits one grid row below leg 7, 6 px lower: y = 42 + 7*18 + 6 = 174.
    for (int g = 1; g <= kGroups; ++g) {
        auto* l = Caption(this, groups[g - 1], kGridLeft + (g - 1) * kCell, kGridTop + 7 * kCell + 6, 16, 16);
        l->setColor(GroupColour(g));
        l->setAlignment(Qt::AlignCenter);
    }

    // Below the client area: the picked row as seven numbers.
    Button3 = MakeButton(this, "Button3", "Button3", 16, 440, 75, 25);
    // One label per leg, 24 px apart from x = 100, filled only by Button3.
    for (int leg = 1; leg <= kLegs; ++leg)
        lr[leg] = new Label(this, QStringLiteral("lr%1").arg(leg), QString(), 100 + (leg - 1) * 24, 444, 20, 17);
    connect(Button3, &QPushButton::clicked, this, [this] {
        // Unpicked legs show 0, since ChanceRow holds 0 for them.
        for (int leg = 1; leg <= kLegs; ++leg) lr[leg]->setCaption(QString::number(Sys().ChanceRow[std::size_t(leg)]));
    });
}

void TChans::BuildSwitches() {
    auto* group = new QGroupBox(QStringLiteral("Laske käyttäen"), this);
    group->setGeometry(360, 6, 184, 178);
    struct Box {
        QCheckBox** box;
        const char* name;
        const char* caption;
    } boxes[7] = {{&CBVinnare, "CBVinnare", "Voittaja"},     {&CBVillkor, "CBVillkor", "Ehdot"},
                  {&CBABCD, "CBABCD", "ABCD"},               {&CBStartnr, "CBStartnr", "Hevosen n:o"},
                  {&CBChans, "CBChans", "Pisteytysehdot"},   {&CBUtdelning, "CBUtdelning", "Jakosumman väli"},
                  {&CBOvrigt, "CBOvrigt", "Muut ehdot"}};
    for (int i = 0; i < 7; ++i) {
        // Every switch starts ticked, and FormShow then copies four of them from the main window.
        QCheckBox* b = MakeCheckBox(group, boxes[i].name, QString::fromUtf8(boxes[i].caption), 12, 20 + 22 * i, 160, 19);
        b->setChecked(true);
        // Any toggle empties the results, because they no longer match the switches.
        connect(b, &QCheckBox::toggled, this, [this] { ClearChanceResults(); });
        *boxes[i].box = b;
    }
}

void TChans::BuildResultTable() {
    Caption(this, " Järjestelmän rivien lukum.", 16, 200);
    // The initial "100" is replaced with RowCount each time the window is activated.
    EditNRader = MakeEdit(this, "EditNRader", QStringLiteral("100"), 190, 197, 70, 21);
    Caption(this, "Laskettujen rivien lukum.", 16, 226);
    Label9 = new Label(this, "Label9", QStringLiteral("0"), 190, 226, 70, 17);

    Caption(this, "Tulos", 16, 256, 60, 17)->setBold(true);
    Caption(this, "Jakosumma", 90, 256);
    Caption(this, "Tod. / odotusarvo", 190, 256);
    Caption(this, "Arvo", 320, 256);
    Caption(this, "7 oikein", 16, 278);
    Caption(this, "6 oikein", 16, 302);
    Label* five = Caption(this, "5 oikein", 16, 326);
    // All three payout entries start with the same designed payout text.
    const QString zero = QString::fromStdString(DesignedPayoutText());
    Utd7Edit = MakeEdit(this, "Utd7Edit", zero, 90, 276, 90, 21);
    Utd6Edit = MakeEdit(this, "Utd6Edit", zero, 90, 300, 90, 21);
    Utd5Edit = MakeEdit(this, "Utd5Edit", zero, 90, 324, 90, 21);
    for (int k = 5; k <= 7; ++k) {
        PayoutEdit(k)->setAlignment(Qt::AlignRight);
        // Each payout entry is read only when it is left, via PayoutEditExit.
        OnEntryExit(PayoutEdit(k), [this, k] { PayoutEditExit(k); });
    }
    // The 5-right entry is given on the result window only; its results
    // share the row of the sum.
    five->hide();
    Utd5Edit->hide();
    Lch7 = ResultLabel(this, "Lch7", 190, 278, 110);
    Lch6 = ResultLabel(this, "Lch6", 190, 302, 110);
    Lverde7 = ResultLabel(this, "Lverde7", 305, 278, 70);
    Lverde6 = ResultLabel(this, "Lverde6", 305, 302, 70);
    Lch5 = ResultLabel(this, "Lch5", 190, 326, 110);
    Lverde5 = ResultLabel(this, "Lverde5", 305, 326, 70);
    Caption(this, "Summa:", 385, 326);
    Lsumverde = ResultLabel(this, "Lsumverde", 430, 326, 70);

    Caption(this, "Voiton todennäköisyysarvio on prosentteja käytetystä panostuksesta.", 16, 354);
    Caption(this, "Prosenttiluku riippuu sattumasta rivien vähentämisessä.", 16, 370);

    Button2 = MakeButton(this, "Button2", "Laske", 16, 396, 75, 25);
    KnAvbryt = MakeButton(this, "KnAvbryt", "Keskeytä", 100, 396, 75, 25);
    Button1 = MakeButton(this, "Button1", "Sulje", 469, 396, 75, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Close(); });

    OnEntryExit(EditNRader, [this] { EditNRaderExit(); });
    // Enter walks down the entries to "Laske"; the hidden 5-right entry
    // is passed over.
    connect(Utd7Edit, &QLineEdit::returnPressed, this, [this] { Utd6Edit->setFocus(Qt::TabFocusReason); });
    connect(Utd6Edit, &QLineEdit::returnPressed, this, [this] {
        (Utd5Edit->isVisible() ? static_cast<QWidget*>(Utd5Edit) : Button2)->setFocus(Qt::TabFocusReason);
    });
    connect(Utd5Edit, &QLineEdit::returnPressed, this, [this] { Button2->setFocus(Qt::TabFocusReason); });
}

void TChans::FormCreate() { PlaceOnScreen(100, 80); }

void TChans::FormShow() {
    // Each showing overwrites the starting, score, payout and other switches with the main
    // window's matching boxes. The winner, condition and ABCD switches keep their last state.
    const TV75x& main = *Forms().V75x;
    CBStartnr->setChecked(main.VlkstartnrJA->isChecked());
    CBChans->setChecked(main.VlkvinstchJA->isChecked());
    CBUtdelning->setChecked(main.CBUtdelning->isChecked());
    CBOvrigt->setChecked(main.Vlkovrigt->isChecked());
}

// Every activation resets the entry to the system's current row count, whatever was typed before.
void TChans::FormActivate() { EditNRader->setText(QString::number(Sys().RowCount)); }

// A k outside 5..7 gives nullptr.
QLineEdit* TChans::PayoutEdit(int k) const { return k == 7 ? Utd7Edit : k == 6 ? Utd6Edit : k == 5 ? Utd5Edit : nullptr; }

void TChans::ClearChanceResults() {
    // Label9 is left as it is, so the last counted row total stays visible.
    for (Label* l : {Lch7, Lch6, Lch5, Lverde7, Lverde6, Lverde5, Lsumverde}) l->setCaption(QString());
}

void TChans::ToggleChanceLabel(int leg, int horse, int group) {
    // Out-of-range places are ignored, which keeps the rr index within bounds.
    if (leg < 1 || leg > kLegs || horse < 1 || horse > kHorses) return;
    ToggleRowCell(rr[leg][horse], horse, group);
}

void TChans::ToggleChanceRowHorse(int leg, int horse) {
    SystemData& d = Sys();
    ClearChanceResults();
    byte& picked = d.ChanceRow[std::size_t(leg)];
    // The colour comes from the horse's group in mark table 0 of its leg.
    const int group = d.Marks[std::size_t(leg)][0][std::size_t(horse)];
    if (picked == 0) {
        ToggleChanceLabel(leg, horse, group);
        picked = byte(horse);
    } else if (picked == horse) {
        ToggleChanceLabel(leg, horse, 0);
        picked = 0;
    } else {
        const int old = picked;
        picked = byte(horse);
        ToggleChanceLabel(leg, horse, group);
        ToggleChanceLabel(leg, old, 0);
    }
}

void TChans::PayoutEditExit(int k) { LeavePayoutEntry(k, PayoutEdit(k)->text()); }

void TChans::EditNRaderExit() {
    SystemData& d = Sys();
    ParseEstimateRowCount(EditNRader->text().toStdString(), d.EstimateRowCount);
    // The entry is rewritten with the stored count, so it shows what was accepted rather than what
    // was typed.
    EditNRader->setText(QString::number(d.EstimateRowCount));
    ClearChanceResults();
}

void TChans::Button2Click() {
    SystemData& d = Sys();
    switch (CheckChanceInputs(d)) {
    case ChanceCheck::RowNotReady:
        ShowMessage("Rivi ei ole valmis. ");
        // Every early return hides "Keskeytä" again.
        KnAvbryt->hide();
        return;
    case ChanceCheck::OnlyZeros:
        ShowMessage("Jossain lähdössä vain 0.");
        KnAvbryt->hide();
        return;
    case ChanceCheck::Ready: break;
    }
    ChanceSwitches s;
    s.winners = CBVinnare->isChecked();
    s.abcdConditions = CBVillkor->isChecked();
    s.abcdList = CBABCD->isChecked();
    s.horseNumbers = CBStartnr->isChecked();
    s.scoring = CBChans->isChecked();
    s.payout = CBUtdelning->isChecked();
    s.other = CBOvrigt->isChecked();
    // The main window's own payout box goes to the filter alongside the local switches.
    s.mainPayoutBox = Forms().V75x->CBUtdelning->isChecked();
    const ChanceFilter filter = ChanceFilterFor(d, s);
    if (filter.percentagesMissing) {
        ShowMessage("Voitto-osuus ei voi laskea, koska prosentit puuttuvat.");
        // Unticking also fires the switch's toggle handler, which empties the results. The
        // calculation still runs with the settings the filter returned.
        CBUtdelning->setChecked(false);
    }

    ChanceSums sums;
    {
        // The block limits the lifetimes of the busy cursor and the click watch, so both end
        // before any message below.
        KnAvbryt->show();
        BusyCursor busy;
        ClickWatch watch;
        ChanceProgress progress;
        progress.cancel = watch.Probe();
        // The counter is updated while the run is in progress, as rows are kept.
        progress.keptRows = [this](int32 kept) { Label9->setCaption(QString::number(kept)); };
        sums = SumChanceWeights(d, filter.settings, progress);
        KnAvbryt->hide();
        // With no marks, Label9 keeps its previous count.
        if (sums.end != ChanceEnd::NoMarks) Label9->setCaption(QString::number(sums.kept));
        // Paints at once, so the final count shows before any message box.
        repaint();
    }
    if (sums.end == ChanceEnd::NoMarks) {
        ShowMessage("Anna koko rivi.");
        return;
    }
    if (sums.end == ChanceEnd::Cancelled) {
        ShowMessage("Laskenta on keskeytetty.");
        return;
    }
    // The entry is parsed again here, so a count typed without leaving the entry is still used.
    ParseEstimateRowCount(EditNRader->text().toStdString(), d.EstimateRowCount);
    const ChanceTexts t = ChanceResultTexts(sums, d.RowPayout, d.EstimateRowCount);
    Lch7->setCaption(Q(t.chance[7]));
    Lch6->setCaption(Q(t.chance[6]));
    Lch5->setCaption(Q(t.chance[5]));
    Lverde7->setCaption(Q(t.value[7]));
    Lverde6->setCaption(Q(t.value[6]));
    Lverde5->setCaption(Q(t.value[5]));
    Lsumverde->setCaption(Q(t.sum));
}

}  // namespace trabol
