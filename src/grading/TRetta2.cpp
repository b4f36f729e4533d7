/*
 * Builds and runs the window where the operator enters the correct row, grades the system against
 * it, and prints, reports or saves the result. The constructor lays every control on one canvas
 * inside a scroll area: the winner and absent grids, the counts and payouts block, the buttons
 * and, right of the visible client area, the operator's reserve order. Clicks on the grids write
 * the shared system data (CorrectRow, Scratched, ChanceRow, ResultReserveOrder) and empty any
 * shown grading result, so counts and amounts appear only after "Laske" has called GradeSystem.
 * Printing and the text report both refuse to run until grading sets RowsGraded, and any change of
 * winner or payout clears that flag again.
 */
#include "grading/TRetta2.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>

#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/ListGame.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "grading/Grading.h"
#include "grading/GradingReport.h"
#include "grading/ResultReserveOrder.h"
#include "grading/TEkonomi.h"
#include "grading/TNesta.h"
#include "grading/TRettningsinfo.h"
#include "markdisplay/MarkDisplayUi.h"
#include "output/TSkriva.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "reduction/PayoutEntryUi.h"
#include "reduction/PayoutText.h"
#include "reduction/TChans.h"

namespace trabol {
namespace {

// The canvas is 1015 wide but the window only 745, so the reserve-order block starting at x 815
// lies outside the visible client area unless the scroll bars are on.
constexpr int kClientWidth = 745, kClientHeight = 431;
// The operator's reserve order stands right of the client area.
constexpr int kCanvasWidth = 1015;
// Each leg is a row 18 pixels below the last, starting at y 44. The winner grid steps 18 per start
// number from x 36, the absent grid 15 from x 350, and the reserve order 12 from x 815. For
// example, leg 3, horse 5 of the absent grid sits at x 350 + 4·15 = 410, y 44 + 2·18 = 80.
constexpr int kWinnerLeft = 36, kGridTop = 44, kPitch = 18;
constexpr int kAbsentLeft = 350, kAbsentPitch = 15;
constexpr int kOrderLeft = 815, kOrderPitch = 12;

Label* Caption(QWidget* parent, const QString& text, int x, int y, int w = -1, int h = -1) {
    return MakeText(parent, text, x, y, w, h);
}

// Bold yellow heading; callers that want plain hint text switch bold off on the returned label.
Label* YellowCaption(QWidget* parent, const QString& text, int x, int y, int w, int h = 17) {
    Label* l = Caption(parent, text, x, y, w, h);
    l->setColor(clYellow);
    l->setBold(true);
    return l;
}

// Leg numbers down the side of a grid and start numbers (or positions) over it.
void GridNumbers(QWidget* parent, int left, int pitch, int width) {
    // Start numbers go one row above the grid (kGridTop − 18), and leg numbers go 16 pixels left
    // of it, each on its leg's row.
    for (int h = 1; h <= kHorses; ++h) {
        Label* c = Caption(parent, QString::number(h), left + (h - 1) * pitch, kGridTop - 18, width, 16);
        c->setFontColor(clWhite);
        c->setAlignment(Qt::AlignCenter);
    }
    for (int leg = 1; leg <= kLegs; ++leg) {
        Label* c = Caption(parent, QString::number(leg), left - 16, kGridTop + (leg - 1) * kPitch, 12, 16);
        c->setFontColor(clWhite);
    }
}

// A right-aligned white label that starts with an empty text and carries an object name; grading
// fills in the text later.
Label* CountLabel(QWidget* parent, const char* name, int x, int y, int w) {
    auto* l = new Label(parent, QString::fromLatin1(name), QString(), x, y, w, 17);
    l->setColor(clWhite);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The paper print's font, where the paper-print window offers it; else the
// font this window holds.
template <typename PaperWindow>
PrintFont PaperPrintFont(const PaperWindow* paper, const PrintFont& own) {
    // The requires-expression is decided at compile time, so a paper window type without PaperFont
    // compiles to a plain "return own". With PaperFont, a null window still falls back to the font
    // already held.
    if constexpr (requires { paper->PaperFont(); }) {
        if (paper) return paper->PaperFont();
    }
    return own;
}

}  // namespace

TRetta2::TRetta2()
    : Form(QStringLiteral("Retta2"), QStringLiteral("Oikea rivi"), kClientWidth, kClientHeight),
      FontDialogV75res(PrintFont{}) {
    // The operator's reserve order lies right of the client area; the
    // window scrolls to it only where the screen is small (FormCreate).
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // With 800 both bars start off; FormCreate sets the real policy from the screen width once it
    // is known.
    SetScrollBars(800);
    auto* canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("Canvas"));
    canvas->setFixedSize(kCanvasWidth, kClientHeight);
    SetBackground(canvas, clBlue);
    ScrollBox->setWidget(canvas);
    ScrollBox->setGeometry(0, 0, kClientWidth, kClientHeight);
    setFixedSize(kClientWidth, kClientHeight);
    setColor(clBlue);

    // BuildResultBlock must run before BuildButtons, which connects the Enter keys of the payout
    // entries it creates. ClearResultList then needs Rettlista and the count labels to exist.
    BuildGrids(canvas);
    BuildResultBlock(canvas);
    BuildButtons(canvas);
    BuildReserveOrderBlock(canvas);
    ClearResultList();
}

void TRetta2::BuildGrids(QWidget* canvas) {
    YellowCaption(canvas, QStringLiteral("Oikea rivi"), kWinnerLeft, 4, 100);
    YellowCaption(canvas, QStringLiteral("Poissa"), kAbsentLeft, 4, 60);
    GridNumbers(canvas, kWinnerLeft, kPitch, 16);
    GridNumbers(canvas, kAbsentLeft, kAbsentPitch, 13);
    for (int leg = 1; leg <= kLegs; ++leg) {
        const int top = kGridTop + (leg - 1) * kPitch;
        for (int h = 1; h <= kHorses; ++h) {
            // The horse number is padded to two digits, so leg 3, horse 7 gives the suffix "307"
            // and the labels "rr307" and "st307".
            const QString suffix = QStringLiteral("%1%2").arg(leg).arg(h, 2, 10, QLatin1Char('0'));
            auto* w = new Label(canvas, QStringLiteral("rr") + suffix, QString(), kWinnerLeft + (h - 1) * kPitch, top, 16, 16);
            w->setColor(clWhite);
            w->setFontColor(clBlack);
            w->setBold(true);
            w->setAlignment(Qt::AlignCenter);
            // Every click first empties the shown grading result, because the change it makes
            // leaves the counts and amounts out of date.
            connect(w, &Label::mouseDown, this, [this, leg, h] {
                ClearGradingResults();
                SetWinner(leg, h);
            });
            rr[leg][h] = w;
            auto* a = new Label(canvas, QStringLiteral("st") + suffix, QString(), kAbsentLeft + (h - 1) * kAbsentPitch, top,
                                13, 16);
            a->setColor(clWhite);
            a->setFontColor(clRed);
            a->setAlignment(Qt::AlignCenter);
            connect(a, &Label::mouseDown, this, [this, leg, h] {
                ClearGradingResults();
                ToggleScratched(leg, h);
            });
            st[leg][h] = a;
        }
    }
    // The legend of the group colours under the winner grid.
    const char* groups[4] = {"A", "B", "C", "D"};
    // One legend label per group, each filled with that group's colour, placed one grid pitch
    // apart below the last leg row.
    for (int g = 1; g <= kGroups; ++g) {
        Label* l = Caption(canvas, QString::fromLatin1(groups[g - 1]), kWinnerLeft + (g - 1) * kPitch,
                           kGridTop + 7 * kPitch + 4, 16, 16);
        l->setColor(GroupColour(g));
        l->setAlignment(Qt::AlignCenter);
    }
}

void TRetta2::BuildResultBlock(QWidget* canvas) {
    // The three prize classes go at y 218, 242 and 266, the sum at 290, and the lower counts from
    // 316 down to 396 in steps of 20.
    const int top = 196;
    auto heading = [canvas](const char* text, int x, int y, int w) {
        Label* l = Caption(canvas, QString::fromUtf8(text), x, y, w, 17);
        l->setFontColor(clWhite);
        l->setBold(true);
        return l;
    };
    auto text = [canvas](const char* t, int x, int y, int w = -1) {
        Label* l = Caption(canvas, QString::fromUtf8(t), x, y, w, 17);
        l->setFontColor(clWhite);
        return l;
    };
    heading("Tulos", 16, top, 60);
    heading("Jakosumma", 170, top, 90);
    heading("Voitto", 282, top, 90);
    const char* names[3] = {"7 oikein", "6 oikein", "5 oikein"};
    Label** counts[3] = {&N7rett, &N6rett, &N5rett};
    Label** amounts[3] = {&Vinst7Edit, &Vinst6Edit, &Vinst5Edit};
    const char* countNames[3] = {"N7rett", "N6rett", "N5rett"};
    const char* amountNames[3] = {"Vinst7Edit", "Vinst6Edit", "Vinst5Edit"};
    QLineEdit** edits[3] = {&Utd7Edit, &Utd6Edit, &Utd5Edit};
    const char* editNames[3] = {"Utd7Edit", "Utd6Edit", "Utd5Edit"};
    // For each prize class (7, 6 and 5 right) one row holds the name, the count label, a payout
    // entry prefilled with DesignedPayoutText, the amount label and a euro sign.
    for (int i = 0; i < 3; ++i) {
        const int y = top + 22 + i * 24;
        text(names[i], 16, y);
        *counts[i] = CountLabel(canvas, countNames[i], 86, y, 76);
        *edits[i] = MakeEdit(canvas, QString::fromLatin1(editNames[i]), QString::fromStdString(DesignedPayoutText()),
                             170, y - 2, 100, 21);
        (*edits[i])->setFrame(false);
        SetBackground(*edits[i], clWhite);
        (*edits[i])->setAlignment(Qt::AlignRight);
        *amounts[i] = CountLabel(canvas, amountNames[i], 282, y, 100);
        text("€", 386, y);
    }
    text("Summa:", 220, top + 22 + 3 * 24);
    VinstSummaEdit = CountLabel(canvas, "VinstSummaEdit", 282, top + 22 + 3 * 24, 100);
    text("€", 386, top + 22 + 3 * 24);
    const char* lower[5] = {"4 oikein", "3 oikein", "2 oikein", "1 oikein", "0 oikein"};
    Label** lowerCounts[5] = {&N4rett, &N3rett, &N2rett, &N1rett, &N0rett};
    const char* lowerNames[5] = {"N4rett", "N3rett", "N2rett", "N1rett", "N0rett"};
    for (int i = 0; i < 5; ++i) {
        const int y = top + 120 + i * 20;
        text(lower[i], 16, y);
        *lowerCounts[i] = CountLabel(canvas, lowerNames[i], 86, y, 76);
    }

    // Six rows and four columns: row 0 holds the header written by ClearResultList and rows 1 to 5
    // the winning coupons. ShowWinningCoupons later resizes the table to the number of coupons
    // listed.
    Rettlista = new QTableWidget(6, 4, canvas);
    Rettlista->setObjectName("Rettlista");
    Rettlista->setGeometry(410, 196, 230, 186);
    Rettlista->horizontalHeader()->hide();
    Rettlista->verticalHeader()->hide();
    Rettlista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetBackground(Rettlista, clWhite);
    Rettlista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Rettlista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 4; ++c) Rettlista->setColumnWidth(c, 52);
    // Visaantal stays hidden until a grading lists at least one winning coupon.
    Visaantal = new Label(canvas, "Visaantal", QString(), 410, 388, 230, 17);
    Visaantal->setFontColor(clWhite);
    Visaantal->hide();

    for (int k = 5; k <= 7; ++k) {
        QLineEdit* e = PayoutEdit(k);
        // Leaving an entry hands its text to LeavePayoutEntry for that prize class.
        OnEntryExit(e, [this, k] { PayoutEditExit(k); });
        // Any change of a payout, typed or written, outdates the amounts
        // and the win-chance estimate.
        connect(e, &QLineEdit::textChanged, this, [this] {
            ClearClassWinnings();
            // The win-chance results are cleared only when Forms().Chans is set.
            if (TChans* chans = Forms().Chans) chans->ClearChanceResults();
        });
    }
}

void TRetta2::BuildButtons(QWidget* canvas) {
    // All buttons share x 660 and a size of 75×25, except the save button, which is 10 wider and
    // shifted 10 to the left.
    const int x = 660, w = 75, h = 25;
    Button1 = MakeButton(canvas, "Button1", "Laske", x, 8, w, h);
    Knappnesta = MakeButton(canvas, "Knappnesta", "Seur. lähtö", x, 38, w, h);
    // "Seur. lähtö" stays disabled until a grading reports that the next leg can be followed
    // (Button1Click).
    Knappnesta->setEnabled(false);
    Button5 = MakeButton(canvas, "Button5", "Tulostin", x, 84, w, h);
    Button4 = MakeButton(canvas, "Button4", "Kirjasin", x, 114, w, h);
    Button3 = MakeButton(canvas, "Button3", "Tulosta", x, 144, w, h);
    Button9 = MakeButton(canvas, "Button9", "Tallenna tulos", x - 10, 196, w + 10, h);
    Button8 = MakeButton(canvas, "Button8", "Tuotot", x, 236, w, h);
    Button7 = MakeButton(canvas, "Button7", "Tekstitied.", x, 266, w, h);
    Button6 = MakeButton(canvas, "Button6", "?", x, 306, w, h);
    Button2 = MakeButton(canvas, "Button2", "Paluu", x, 396, w, h);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Knappnesta, &QPushButton::clicked, this, [] { Forms().Nesta->Show(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button8, &QPushButton::clicked, this, [] { Forms().Ekonomi->Show(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button6, &QPushButton::clicked, this, [] { Forms().Rettningsinfo->Show(); });
    // "Paluu" closes the next-leg window as well, so that window never stays open after this one.
    connect(Button2, &QPushButton::clicked, this, [this] {
        Forms().Nesta->Close();
        Close();
    });
    // Enter walks down the payout entries to "Laske".
    connect(Utd7Edit, &QLineEdit::returnPressed, this, [this] { Utd6Edit->setFocus(Qt::TabFocusReason); });
    // The 5-right entry is disabled for kFinnishGameKind (FormActivate), so Enter then jumps
    // straight to "Laske".
    connect(Utd6Edit, &QLineEdit::returnPressed, this, [this] {
        (Utd5Edit->isEnabled() ? static_cast<QWidget*>(Utd5Edit) : Button1)->setFocus(Qt::TabFocusReason);
    });
    connect(Utd5Edit, &QLineEdit::returnPressed, this, [this] { Button1->setFocus(Qt::TabFocusReason); });
}

void TRetta2::BuildReserveOrderBlock(QWidget* canvas) {
    YellowCaption(canvas, QStringLiteral("Turordning"), kOrderLeft, 4, 100);
    GridNumbers(canvas, kOrderLeft, kOrderPitch, 11);
    QFont narrow(QStringLiteral("Arial Narrow"));
    narrow.setPixelSize(11);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int p = 1; p <= kHorses; ++p) {
            // Names are not padded: leg 1, position 12 becomes "Turo112". Each label shows its own
            // position number until ShowReserveOrder writes the stored order.
            auto* l = new Label(canvas, QStringLiteral("Turo%1%2").arg(leg).arg(p), QString::number(p),
                                kOrderLeft + (p - 1) * kOrderPitch, kGridTop + (leg - 1) * kPitch, 11, 16);
            l->setColor(clWhite);
            l->setFont(narrow);
            l->setAlignment(Qt::AlignCenter);
            // Position 16 has no click of its own: it changes position 15.
            const int clicked = p == kHorses ? 15 : p;
            connect(l, &Label::clicked, this, [this, leg, clicked] { TuroClick(leg, clicked); });
            Turo[leg][p] = l;
        }
    const int hintTop = kGridTop + 7 * kPitch + 4;
    YellowCaption(canvas, QStringLiteral("Ändra från vänster till höger"), kOrderLeft, hintTop, 190)->setBold(false);
    YellowCaption(canvas, QStringLiteral("med upprepade klick i rutorna."), kOrderLeft, hintTop + 17, 190)->setBold(false);
}

// ---- Window events ----------------------------------------------------------------

void TRetta2::FormCreate() {
    // Without a primary screen, a 1024×768 screen is assumed.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    SetScrollBars(s.width());
    // On screens wider than 800, the window moves by half the screen width minus 400 across and
    // half the height minus 300 down. For example, on 1920×1080 a window at (0,0) goes to (560,
    // 240).
    if (s.width() > 800) move(x() + s.width() / 2 - 400, y() + s.height() / 2 - 300);
    // Each creation starts with no horse marked absent in any leg.
    for (auto& leg : Sys().Scratched) leg.fill(0);
}

void TRetta2::SetScrollBars(int screenWidth) {
    // A width of exactly 800 counts as wide enough, because the bars are on only below it. When
    // they are on, both show even if one direction would fit.
    const Qt::ScrollBarPolicy policy = screenWidth < 800 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    ScrollBox->setHorizontalScrollBarPolicy(policy);
    ScrollBox->setVerticalScrollBarPolicy(policy);
}

void TRetta2::FormActivate() {
    SystemData& d = Sys();
    // Activation always empties the shown result, so the counts and amounts on screen never
    // predate a change made in another window.
    ClearGradingResults();
    // On each activation the printer takes the paper window's font and the stored orientation, so
    // settings made there carry over.
    FontDialogV75res.font = PaperPrintFont(Forms().Skriva, FontDialogV75res.font);
    Printer().SetFont(FontDialogV75res.font);
    Printer().SetPortrait(d.ResultPrintPortrait == 1);
    Utd5Edit->setEnabled(d.GameKind != kFinnishGameKind);
    // ResultReapplied makes this happen once per saved result: the winners are repainted in their
    // current group colours, and later activations leave the labels alone.
    if (d.ResultSaved == 1 && d.ResultReapplied == 0) {
        // The saved result is the one on the window: show it as it stands.
        d.ResultReapplied = 1;
        RefreshWinnerLabels();
    }
}

// The orientation is kept as 1 for portrait and 0 for landscape, the same encoding FormActivate
// reads back.
void TRetta2::FormClose() { Sys().ResultPrintPortrait = Printer().Portrait() ? 1 : 0; }

// ---- Labels, winners and absent horses -------------------------------------------

void TRetta2::ClearResultList() {
    // Rebuilds all six rows with fresh items, the header in row 0 and empty rows 1 to 5. The five
    // lower counts are left as they are.
    Rettlista->setRowCount(6);
    const char* header[4] = {"  Kup", "  7 o", "  6 o", "   5 o"};
    for (int c = 0; c < 4; ++c) {
        Rettlista->setItem(0, c, new QTableWidgetItem(QString::fromUtf8(header[c])));
        for (int r = 1; r <= 5; ++r) Rettlista->setItem(r, c, new QTableWidgetItem(QString()));
    }
    N7rett->setText(QString());
    N6rett->setText(QString());
    N5rett->setText(QString());
}

void TRetta2::ToggleWinnerLabel(int leg, int horse, int group) {
    // Out-of-range horses, including 0, are ignored, and SetWinner relies on this when it removes
    // a winner.
    if (leg < 1 || leg > kLegs || horse < 1 || horse > kHorses) return;
    ToggleRowCell(rr[leg][horse], horse, group);
}

void TRetta2::ToggleChanceRowLabel(int leg, int horse, int group) { Forms().Chans->ToggleChanceLabel(leg, horse, group); }

void TRetta2::SetWinner(int leg, int horse) {
    // Horse 0 is accepted here and removes the leg's winner; grid clicks always pass 1 to kHorses.
    if (leg < 1 || leg > kLegs || horse < 0 || horse > kHorses) return;
    SystemData& d = Sys();
    // A winner change invalidates a finished grading, so the coupon count is hidden and the counts
    // and list are emptied. RowsGraded is cleared in every case.
    if (d.RowsGraded == 1) {
        Visaantal->hide();
        ClearCountsAndList();
    }
    d.RowsGraded = 0;
    byte& winner = d.CorrectRow[std::size_t(leg)];
    const int old = winner;
    // The group is the horse's mark in Marks[leg][0], which picks the label's colour; horse 0 has
    // no group.
    const int group = horse > 0 ? d.Marks[std::size_t(leg)][0][std::size_t(horse)] : 0;
    // Example with leg 2 holding winner 5: clicking 5 again turns its label off and clears the
    // leg. Clicking 8 stores 8, shows rr[2][8] in its group and turns rr[2][5] off. Horse 0 takes
    // the last branch, stores 0 and only turns the old label off, since ToggleWinnerLabel ignores
    // horse 0.
    if (old == 0) {
        ToggleWinnerLabel(leg, horse, group);
        winner = byte(horse);
    } else if (old == horse) {
        ToggleWinnerLabel(leg, horse, 0);
        winner = 0;
    } else {
        winner = byte(horse);
        ToggleWinnerLabel(leg, horse, group);
        ToggleWinnerLabel(leg, old, 0);
    }
    // In every case, the win-chance window ends up marking the stored winner, or nothing if the
    // leg has none.
    FollowWinnerOnChanceRow(leg);
}

void TRetta2::FollowWinnerOnChanceRow(int leg) {
    SystemData& d = Sys();
    byte& chance = d.ChanceRow[std::size_t(leg)];
    // The earlier pick is unmarked first, so the win-chance window never marks two horses in one
    // leg.
    if (chance > 0) {
        ToggleChanceRowLabel(leg, chance, 0);
        chance = 0;
    }
    const int winner = d.CorrectRow[std::size_t(leg)];
    if (winner > 0) {
        chance = byte(winner);
        ToggleChanceRowLabel(leg, winner, d.Marks[std::size_t(leg)][0][std::size_t(winner)]);
    }
}

void TRetta2::ToggleScratched(int leg, int horse) {
    if (leg < 1 || leg > kLegs || horse < 1 || horse > kHorses) return;
    flag& s = Sys().Scratched[std::size_t(leg)][std::size_t(horse)];
    // Any value other than 1 counts as present and becomes 1.
    s = s == 1 ? 0 : 1;
    ShowScratched(leg, horse);
}

void TRetta2::ShowScratched(int leg, int horse) {
    const bool absent = Sys().Scratched[std::size_t(leg)][std::size_t(horse)] == 1;
    st[leg][horse]->setCaption(absent ? QString::number(horse) : QString());
}

void TRetta2::RefreshWinnerLabels() {
    const SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg) {
        const int w = d.CorrectRow[std::size_t(leg)];
        // Legs without a winner keep their labels as they are.
        if (w == 0) continue;
        // Emptied, then shown again in the horse's group of today.
        rr[leg][w]->setCaption(QString());
        ToggleWinnerLabel(leg, w, d.Marks[std::size_t(leg)][0][std::size_t(w)]);
    }
}

void TRetta2::ApplyStoredWinners() {
    SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg) {
        // A stored start number above kHorses is treated as no winner.
        const int stored = d.LoadedCorrectRow[std::size_t(leg)] <= kHorses ? d.LoadedCorrectRow[std::size_t(leg)] : 0;
        const int current = d.CorrectRow[std::size_t(leg)];
        // A changed winner goes through SetWinner, which also updates the win-chance pick, so the
        // rest of the loop body is skipped.
        if (stored != current) {
            SetWinner(leg, stored);
            continue;
        }
        // The leg keeps its winner, shown in its group of today, and the
        // win-chance window's pick follows it.
        for (int h = 1; h <= kHorses; ++h)
            if (h != current && !rr[leg][h]->caption().isEmpty()) ToggleWinnerLabel(leg, h, 0);
        if (current > 0) {
            rr[leg][current]->setCaption(QString());
            ToggleWinnerLabel(leg, current, d.Marks[std::size_t(leg)][0][std::size_t(current)]);
        }
        FollowWinnerOnChanceRow(leg);
    }
    // After a load, no earlier grading result stays on screen.
    ClearGradingResults();
}

void TRetta2::ShowLoadedAbsentHorsesAndOrder() {
    for (int leg = 1; leg <= kLegs; ++leg) {
        // Every horse of every leg is repainted, because the loaded Scratched replaces the whole
        // absent grid.
        for (int h = 1; h <= kHorses; ++h) ShowScratched(leg, h);
        ShowReserveOrder(leg);
    }
}

// ---- Resets -------------------------------------------------------------------------

void TRetta2::ClearClassWinnings() {
    // Because RowsGraded is cleared here, any payout change blocks printing and the text report
    // until "Laske" runs again.
    Sys().RowsGraded = 0;
    for (Label* l : {Vinst7Edit, Vinst6Edit, Vinst5Edit, VinstSummaEdit}) l->setCaption(QString());
}

void TRetta2::ClearGradingResults() {
    ClearClassWinnings();
    Forms().Chans->ClearChanceResults();
    Visaantal->hide();
    ClearCountsAndList();
    // The next-leg button stays disabled until a new grading enables it.
    Knappnesta->setEnabled(false);
}

void TRetta2::ClearCountsAndList() {
    for (Label* l : {N7rett, N6rett, N5rett, N4rett, N3rett, N2rett, N1rett, N0rett}) l->setCaption(QString());
    // Row 0, the header, is kept. Cells missing after a resize are created empty.
    for (int r = 1; r < Rettlista->rowCount(); ++r)
        for (int c = 0; c < 4; ++c) {
            if (QTableWidgetItem* item = Rettlista->item(r, c)) item->setText(QString());
            else Rettlista->setItem(r, c, new QTableWidgetItem(QString()));
        }
}

// ---- Payouts --------------------------------------------------------------------------

QLineEdit* TRetta2::PayoutEdit(int k) const { return k == 7 ? Utd7Edit : k == 6 ? Utd6Edit : k == 5 ? Utd5Edit : nullptr; }

// Called only for k 5, 6 and 7 (BuildResultBlock), where PayoutEdit never returns null.
void TRetta2::PayoutEditExit(int k) { LeavePayoutEntry(k, PayoutEdit(k)->text()); }

// ---- Grading ----------------------------------------------------------------------------

void TRetta2::Button1Click() {
    SystemData& d = Sys();
    // GradeSystem fills GradeTotals, ClassWinnings and the coupon records in d. Its result tells
    // whether the next-leg view can be opened.
    const bool nextLeg = GradeSystem(d);
    const auto& t = d.GradeTotals;
    N7rett->setCaption(QStringLiteral("%1 st").arg(t[7]));
    N6rett->setCaption(QStringLiteral("%1 st").arg(t[6]));
    N5rett->setCaption(QStringLiteral("%1 st").arg(t[5]));
    Label* lower[5] = {N4rett, N3rett, N2rett, N1rett, N0rett};
    // The loop maps the totals onto the labels in descending order: j = 4 goes to N4rett and j = 0
    // to N0rett.
    for (int j = 4; j >= 0; --j) lower[4 - j]->setCaption(QString::number(t[std::size_t(j)]));
    auto amount = [](double v) { return QString::fromStdString(FormatAmountText(v)); };
    Vinst7Edit->setCaption(amount(d.ClassWinnings[7]));
    Vinst6Edit->setCaption(amount(d.ClassWinnings[6]));
    Vinst5Edit->setCaption(amount(d.ClassWinnings[5]));
    // The sum covers only the three paid classes, 7, 6 and 5.
    VinstSummaEdit->setCaption(amount(d.ClassWinnings[7] + d.ClassWinnings[6] + d.ClassWinnings[5]));
    ShowWinningCoupons();
    if (nextLeg) Knappnesta->setEnabled(true);
}

void TRetta2::ShowWinningCoupons() {
    const SystemData& d = Sys();
    // Visaantal is only ever shown here; hiding it is left to the clears, which every winner
    // change and activation runs.
    if (d.ListedWinnerCount > 0) {
        Visaantal->setCaption(QString::fromStdString(WinnerCountText(d.ListedWinnerCount)));
        Visaantal->show();
    }
    // One row per listed coupon plus the header, so 3 listed coupons give 4 rows.
    Rettlista->setRowCount(d.ListedWinnerCount + 1);
    int row = 0;
    // Record 0 is skipped, so the record index c is the number passed to WinnerListTexts. Each
    // winning record fills the next row, starting from row 1.
    for (std::size_t c = 1; c < d.CouponGradeRecords.size(); ++c) {
        if (d.CouponGradeRecords[c].win != 1) continue;
        ++row;
        const auto texts = WinnerListTexts(int(c), d.CouponGradeRecords[c]);
        for (int k = 0; k < 4; ++k) Rettlista->setItem(row, k, new QTableWidgetItem(QString::fromStdString(texts[std::size_t(k)])));
    }
}

// ---- Printout, report and save -------------------------------------------------------

void TRetta2::Button3Click() {
    SystemData& d = Sys();
    // Without a finished grading there is nothing to print.
    if (d.RowsGraded == 0) {
        ShowMessage("Laita oikea rivi ennen tulostusta.");
        return;
    }
    GradingPrintResult result;
    {
        // The busy cursor is scoped to the print call, so it is gone before any message box
        // appears.
        BusyCursor busy;
        result = PrintGradingResult(Printer(), FontDialogV75res.font, d);
    }
    if (result == GradingPrintResult::TooSmall) ShowMessage("Liian pieni tulostusalue. Valitse pienempi kirjasin.");
}

void TRetta2::Button4Click() {
    // The chosen font goes to the printer at once, not only at the next activation.
    FontDialogV75res.Execute(this);
    Printer().SetFont(FontDialogV75res.font);
}

void TRetta2::Button5Click() { SystemPrinter().ShowPrintDialog(this); }

void TRetta2::Button7Click() {
    SystemData& d = Sys();
    if (d.RowsGraded == 0) {
        ShowMessage("Laita oikea rivi ennen tulostusta.");
        return;
    }
    // The dialog opens at the last report path, which is kept in reportPath_.
    const QString chosen =
        AskSaveFileName(this, QStringLiteral("Tekstitied."), reportPath_, QStringLiteral("Resultatfil (*.txt)"));
    if (chosen.isEmpty()) return;
    const std::string path = ReportFilePath(chosen.toStdString());
    // The path is remembered even if the write below is declined or fails.
    reportPath_ = QString::fromStdString(path);
    const std::vector<std::string> lines = GradingReportLines(d);
    // Declining the overwrite question ends the method without writing anything and without a
    // message.
    if (FileExists(path) && !AskSaveOverFile(path)) return;
    if (!WriteTextLines(path, lines))
        ShowMessage(SaveFailedMessage(path, "Tiedostoa " + path + " ei voi tallentaa."));
}

void TRetta2::Button9Click() {
    BusyCursor busy;
    // The flag is set before the save. FormActivate later reads it together with ResultReapplied.
    Sys().ResultSaved = 1;
    Forms().V75x->SaveSystemFile();
}

// ---- The operator's reserve order ----------------------------------------------------

void TRetta2::TuroClick(int leg, int position) {
    // ClickResultReserveOrder updates ResultReserveOrder in the data, and then only the clicked
    // leg's labels are rewritten.
    ClickResultReserveOrder(Sys(), leg, position);
    ShowReserveOrder(leg);
}

void TRetta2::ShowReserveOrder(int leg) {
    const auto& order = Sys().ResultReserveOrder[std::size_t(leg)];
    // Each label shows the start number stored at its position, not its own position number.
    for (int p = 1; p <= kHorses; ++p) Turo[leg][p]->setCaption(QString::number(order[std::size_t(p)]));
}

}  // namespace trabol
