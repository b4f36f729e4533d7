/*
 * Builds and keeps the start-list board: one column per leg and one panel per start number, with
 * name, driver, points, odds, percentage and group-mark squares above a strip of buttons and
 * counts. FillRows copies the SystemData tables into the labels. RefreshStartListBoard calls it
 * only when the board is unfilled or a reload is pending, and sorts when no own order is seeded.
 * RefreshBoardAfterLoad rebuilds the board after a load. The column boxes show or hide whole label
 * columns. BoardFilled, the reload flags and OwnOrder are shared with the rest of the program.
 */
#include "startlists/TData.h"

#include <QApplication>
#include <QMouseEvent>

#include "conditions/ScoringFile.h"
#include "conditions/TChansvillkor.h"
#include "core/DecimalText.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Dialogs.h"
#include "startlists/BoardFiles.h"
#include "startlists/BoardMarking.h"
#include "startlists/OperatorPage.h"
#include "startlists/TF11.h"
#include "startlists/TF22.h"
#include "startlists/TF33.h"
#include "startlists/TF44.h"
#include "startlists/TF55.h"
#include "startlists/TF66.h"
#include "startlists/TF77.h"
#include "startlists/TMarkeraflera.h"

namespace trabol {

namespace {

// Each leg column is 127 pixels wide and the first starts at x=8, so leg 3 starts at 8+127*2 =
// 262. The panels are 126 wide, which leaves a 1-pixel frame line between columns.
constexpr int kColumnPitch = 127;
constexpr int ColumnLeft(int leg) { return 8 + kColumnPitch * (leg - 1); }
// The line under the sixteenth slot, whose panel is 26 pixels high; the
// button strip begins below it, so that a sixteenth horse shows whole.
constexpr int kSlotsBottom = SlotTop(kHorses) + 26;
// The strip starts 8 pixels below the bottom line, and the window's height is kStripTop plus the
// strip's 78.
constexpr int kStripTop = kSlotsBottom + 8;
constexpr int kStripHeight = 78;

// Converts the system data's std::string texts for the labels; fromStdString reads them as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

Label* ArialLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* l = new Label(parent, name, caption, x, y, w, h);
    l->setFontSpec(QStringLiteral("Arial"), 11);
    return l;
}

// The points or extra text: the label grows with its text.
void SetPoCaption(Label* po, const QString& text) {
    po->setText(text);
    // A text 40 pixels wide makes the label 41 wide; an empty or short text keeps at least 12, the
    // width the label was built with.
    po->resize(std::max(12, po->fontMetrics().horizontalAdvance(text) + 1), po->height());
}

}  // namespace

// A 12-pixel Courier font is the form's default; the board's labels set their own Arial fonts.
TData::TData()
    : Form(QStringLiteral("Data"), QStringLiteral("Lähtölistat"), 905, kStripTop + kStripHeight),
      FontDialog1(PrintFont{"MS Sans Serif", 8}) {
    setColor(clLightYellow);
    QFont f(QStringLiteral("Courier"));
    f.setPixelSize(12);
    setFont(f);
    SetFixedBorder(Qt::WindowMinimizeButtonHint);
    setMouseTracking(true);
    BuildHeaders();
    BuildHorseRows();
    BuildStrip();
    BuildOutsideControls();
}

// ---- Building the window -------------------------------------------------------------

// Frame lines, and per column the leg button and the leg heading.
void TData::BuildHeaders() {
    auto line = [this](const QString& name, int x, int y, int w, int h) {
        auto* s = new Shape(this, name, x, y, w, h, clBlack);
        s->setPenColor(clBlack);
    };
    static const char* const kInnerLines[] = {"Shape65", "LinjeV10", "LinjeV11", "Shape70", "LinjeV4", "LinjeV5"};
    // The vertical lines run from y=8 down to the bottom line at kSlotsBottom inclusive, hence the
    // extra pixel.
    const int height = kSlotsBottom - 8 + 1;
    line(QStringLiteral("LinjeV1"), 7, 8, 1, height);
    // The six inner lines sit one pixel left of legs 2 to 7, in the gap between panels.
    for (int i = 0; i < 6; ++i) line(QString::fromLatin1(kInnerLines[i]), ColumnLeft(i + 2) - 1, 8, 1, height);
    line(QStringLiteral("LinjeV2"), 896, 8, 1, height);
    line(QStringLiteral("LinjeH1"), 7, 7, 890, 1);
    line(QStringLiteral("LinjeH2"), 7, 28, 890, 1);
    line(QStringLiteral("LinjeH3"), 7, kSlotsBottom, 890, 1);
    for (int leg = 1; leg <= kLegs; ++leg) {
        // Each leg gets a numbered button that calls KavdClick with its leg, and a bold heading S
        // that ShowLegHeaders fills.
        Kavd[leg] = MakeButton(this, QStringLiteral("Kavd%1").arg(leg), QString::number(leg), ColumnLeft(leg) + 2, 10,
                               48, 16);
        connect(Kavd[leg], &QPushButton::clicked, this, [this, leg] { KavdClick(leg); });
        S[leg] = ArialLabel(this, QStringLiteral("S%1").arg(leg), QString(), ColumnLeft(leg) + 53, 11, 72, 15);
        S[leg]->setBold(true);
    }
}

// One panel per leg and start number, each leg a column, start number h in
// slot h.  The sixteenth panel of a leg is lower, laid out tighter and
// hidden until a start list brings a sixteenth horse.
void TData::BuildHorseRows() {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            const bool last = h == kHorses;
            // The id joins leg and start number with no separator, so leg 1, horse 12 gives "112"
            // in the control names; the mark squares pad the horse to two digits instead. The
            // sixteenth panel reaches from its slot top down to kSlotsBottom, while the others are
            // 29 high.
            const QString id = QStringLiteral("%1%2").arg(leg).arg(h);
            // The sixteenth panel stands one pixel further right and is one
            // narrower, so that it keeps clear of the column's right line.
            auto* panel = new Panel(this, QStringLiteral("Panel") + id, QString(), ColumnLeft(leg) + (last ? 1 : 0),
                                    SlotTop(h), last ? 125 : 126, last ? kSlotsBottom - SlotTop(h) : 29);
            panel->setColor(clLightYellow);
            // The panel's events also pass through this form's event filter, and so do the labels'
            // events below.
            panel->installEventFilter(this);
            HorsePanel[leg][h] = panel;

            auto* name = ArialLabel(panel, QStringLiteral("H") + id, QString::number(h), 1, -1, last ? 86 : 65, 13);
            name->setColor(clPaleYellow);
            HLabel[leg][h] = name;

            // Only the first fifteen panels get a driver label, so the sixteenth's KLabel stays
            // null and the uses here check for it.
            if (!last) {
                auto* driver = ArialLabel(panel, QStringLiteral("K") + id, QString(), 75, -1, 47, 13);
                KLabel[leg][h] = driver;
            }

            auto* points = new Label(panel, QStringLiteral("Po") + id, QStringLiteral("   "), 5, 12, 12, 13);
            points->setColor(clLightYellow);
            points->setFontSpec(QStringLiteral("Arial"), 11, true);
            points->setFontColor(clBlue);
            PoLabel[leg][h] = points;

            // Odds start hidden and read "999" until filled; the column boxes decide whether they
            // show later.
            auto* odds = new Label(panel, QStringLiteral("O") + id, QStringLiteral("999"), last ? 16 : 10, 13,
                                   last ? 17 : 30, 11);
            odds->setColor(clLightYellow);
            odds->setFontSpec(QStringLiteral("Arial"), last ? 9 : 11);
            odds->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            odds->hide();
            OLabel[leg][h] = odds;

            auto* percent = new Label(panel, QStringLiteral("P") + id, QStringLiteral("0"), last ? 78 : 100,
                                      last ? 12 : 13, last ? 12 : 17, 12);
            percent->setColor(clLightYellow);
            percent->setFontSpec(QStringLiteral("Arial"), 11);
            percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            PLabel[leg][h] = percent;

            if (last) PsLabel[leg] = ArialLabel(panel, QStringLiteral("Ps") + id, QString(), 92, 12, 30, 12);

            // The list skips the null driver label and takes the extra Ps label only on the
            // sixteenth panel, so each existing label gets the filter once.
            for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(KLabel[leg][h]),
                               static_cast<QWidget*>(points), static_cast<QWidget*>(odds),
                               static_cast<QWidget*>(percent), static_cast<QWidget*>(last ? PsLabel[leg] : nullptr)})
                if (w) w->installEventFilter(this);

            // One 10-pixel square per group, side by side. In an ordinary panel group g starts at
            // 53+10*(g-1), so group 3 is at 73. Presses and releases go to MarkSquareDown and
            // MarkSquareUp with leg, group and horse.
            for (int g = 1; g <= kGroups; ++g) {
                auto* square = new Shape(panel, QStringLiteral("R%1%2%3").arg(leg).arg(g).arg(h, 2, 10, QChar('0')),
                                         (last ? 36 : 53) + 10 * (g - 1), last ? 14 : 15, 10, 10, clWhite);
                MarkSquare[leg][g][h] = square;
                connect(square, &Shape::mouseDown, this, [this, leg, g, h] { MarkSquareDown(leg, g, h); });
                connect(square, &Shape::mouseUp, this,
                        [this, leg, g, h](Qt::MouseButton, QPoint pos) { MarkSquareUp(leg, g, h, pos); });
            }
            // FillRows shows this panel once HorsePresent says a sixteenth horse runs.
            if (last) panel->hide();
        }
    }
}

// The grey strip below the slots: two rows of buttons, the two visible
// column boxes, the counts, the order on show and the group legend.
void TData::BuildStrip() {
    auto* strip = new Panel(this, QStringLiteral("Bottenpanel"), QString(), 0, kStripTop, 905, kStripHeight);
    strip->setColor(clBtnFace);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    strip->setFont(arial);
    // A button with a null handler, such as Button4, is built but connected to nothing.
    auto button = [this, strip](const char* name, const char* caption, int x, int y, int w, void (TData::*handler)()) {
        QPushButton* b = MakeButton(strip, QString::fromLatin1(name), QString::fromUtf8(caption), x, y, w, 22);
        if (handler) connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    MakeText(strip, QStringLiteral("Listat"), 8, 9);
    button("Button29", "Ta bort", 48, 5, 58, &TData::Button29Click);
    button("Button21", "Toto 75", 108, 5, 58, &TData::Button21Click);
    button("Button1", "V75 / GS75", 168, 5, 76, &TData::Button1Click);
    button("Button4", "Ohjeita", 246, 5, 58, nullptr);
    button("Button5", "Oma", 316, 5, 44, &TData::Button5Click);
    button("Button2", "Prosentti", 362, 5, 64, &TData::Button2Click);
    button("Button3", "N:o", 428, 5, 40, &TData::Button3Click);
    // The percentage box starts ticked, so percentages show unless the settings file changes it.
    CBStreck = MakeCheckBox(strip, QStringLiteral("CBStreck"), QStringLiteral("Pros."), 478, 7, 52, 18);
    CBStreck->setChecked(true);
    CBRank = MakeCheckBox(strip, QStringLiteral("CBRank"), QStringLiteral("V-kerroin"), 532, 7, 76, 18);
    connect(CBStreck, &QCheckBox::toggled, this, &TData::CBStreckClick);
    connect(CBRank, &QCheckBox::toggled, this, &TData::CBRankClick);
    MakeText(strip, QStringLiteral("Hev. lukum."), 612, 9);
    Antalkusar = new Label(strip, QStringLiteral("Antalkusar"), QStringLiteral("0"), 676, 9, 36, 16);
    Antalkusar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MakeText(strip, QStringLiteral("Tot. rivit:"), 724, 9);
    Maxrader = new Label(strip, QStringLiteral("Maxrader"), QStringLiteral("0"), 782, 9, 110, 16);
    Maxrader->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    MakeText(strip, QStringLiteral("Kopioi"), 8, 45);
    button("Button28", "Pros.", 48, 41, 44, &TData::Button28Click);
    button("Button24", "L 1-2", 94, 41, 44, &TData::Button24Click);
    button("Button25", "L 3-4", 140, 41, 44, &TData::Button25Click);
    button("Button26", "L 5-6", 186, 41, 44, &TData::Button26Click);
    button("Button27", "L 7", 232, 41, 44, &TData::Button27Click);
    MakeText(strip, QStringLiteral("Ikkunan järjestys:"), 296, 45);
    Lordning = new Label(strip, QStringLiteral("Lordning"), QStringLiteral("oma"), 400, 45, 80, 16);
    Lordning->setBold(true);
    button("Button22", "Paluu", 492, 41, 60, &TData::Button22Click);
    static const char* const kLetters[] = {"", "A", "B", "C", "D"};
    for (int g = 1; g <= kGroups; ++g) {
        Label* l = MakeText(strip, QString::fromLatin1(kLetters[g]), 580 + 26 * (g - 1), 43, 22, 20);
        l->setColor(GroupColour(g));
        l->setAlignment(Qt::AlignCenter);
    }
}

// Below the client area, out of the user's reach: the other column boxes,
// the points-file caption and the buttons of printing, own-order files,
// odds and points orders.
void TData::BuildOutsideControls() {
    // Each box is a captionless 16-pixel check box, with its text as a separate label 18 pixels to
    // its right.
    auto box = [this](const char* name, const char* caption, int x) {
        MakeText(this, QString::fromUtf8(caption), x + 18, 678);
        return MakeCheckBox(this, QString::fromLatin1(name), QString(), x, 676, 16, 18);
    };
    CBOdds = box("CBOdds", "Odds", 8);
    CBPoeng = box("CBPoeng", "Poäng", 70);
    CBStr100 = box("CBStr100", "Str100", 140);
    CBStart = box("CBStart", "Startnr", 210);
    // The points box cannot be clicked, so CBPoengClick runs only when code toggles it.
    CBPoeng->setEnabled(false);
    connect(CBOdds, &QCheckBox::toggled, this, &TData::CBOddsClick);
    connect(CBPoeng, &QCheckBox::toggled, this, &TData::CBPoengClick);
    connect(CBStr100, &QCheckBox::toggled, this, &TData::CBStr100Click);
    connect(CBStart, &QCheckBox::toggled, this, &TData::CBStartClick);
    MakeText(this, QStringLiteral("Rank"), 290, 678);
    MakeText(this, QStringLiteral("Data"), 330, 678);
    Lantalraderutan = new Label(this, QStringLiteral("Lantalraderutan"), QStringLiteral("0"), 370, 678, 80, 16);
    Pfil = new Label(this, QStringLiteral("Pfil"), QString(), 460, 678, 300, 16);
    Pfil->hide();

    auto button = [this](const char* name, const char* caption, int x, int y, void (TData::*handler)()) {
        QPushButton* b = MakeButton(this, QString::fromLatin1(name), QString::fromUtf8(caption), x, y, 64, 22);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    button("Button6", "Läs in", 8, 700, &TData::Button6Click);
    button("Button13", "Skriv ut", 74, 700, &TData::Button13Click);
    button("Button14", "Tecken", 140, 700, &TData::Button14Click);
    button("Button15", "csv", 206, 700, &TData::Button15Click);
    button("SparaKnapp", "Spara", 272, 700, &TData::SparaKnappClick);
    button("HemtaKnapp", "Hämta", 338, 700, &TData::HemtaKnappClick);
    button("Button17", "Odds", 404, 700, &TData::Button17Click);
    button("Button11", "Poäng", 470, 700, &TData::Button11Click);
    // Button12, Button20 and Button23 are built hidden, and only Button20 is kept in a member.
    button("Button12", "Hämta", 536, 700, &TData::Button12Click)->hide();
    Button20 = button("Button20", "?", 602, 700, &TData::Button20Click);
    Button20->hide();
    button("Button23", "GS75", 668, 700, &TData::Button23Click)->hide();
}

// ---- Creation, activation, closing ---------------------------------------------------

void TData::FormCreate() {
    SystemData& d = Sys();
    PlaceOnScreen(0, 0);
    // Each leg's own order starts as start-number order, with slot j holding horse j.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int j = 1; j <= kHorses; ++j) d.OwnOrder[leg][j] = j;
    d.RelayoutAllLegs = 0;
    for (int leg = 1; leg <= kLegs; ++leg) S[leg]->setText(QString());
    ApplyColumnSettingsFile();
    CBRank->setChecked(false);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) OLabel[leg][h]->hide();
    // The dragged-panel code starts on the panel of leg 1, horse 1.
    d.DraggedPanelCode = PanelCode(1, 1);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int j = 0; j <= kHorses; ++j) d.OwnOrder[leg][j] = j;
    // The panels are placed at the tops of start-number order.
    ApplyTops(StartNumberTops());
    // The conditions window gets a callback that makes this board snapshot its order; the callback
    // captures this form.
    Forms().Chansvillkor->SnapshotBoardOrder = [this] { SnapshotBoardOrder(); };
}

// "visa.rnn" in the program folder: which column boxes start ticked.  A
// missing or short file leaves the rest of the boxes as designed.
void TData::ApplyColumnSettingsFile() {
    std::vector<std::string> lines;
    // A read that fails, limited to kSmallFileLimit, returns at once and changes no box.
    if (!ReadTextLines(Sys().ProgramDir + "visa.rnn", lines, kSmallFileLimit)) return;
    // The odds, percentage and Str100 settings each set their box only when the file holds them;
    // an empty optional leaves that box untouched.
    const BoardColumnSettings s = ParseBoardColumnSettings(lines);
    if (s.odds) CBOdds->setChecked(*s.odds);
    if (s.streck) CBStreck->setChecked(*s.streck);
    if (s.str100) CBStr100->setChecked(*s.str100);
    if (s.startnr) {
        if (*s.startnr) CBStart->setChecked(true);
        CBStart->setChecked(false);
    }
}

// The first showing puts the board over the middle of the main window; later
// it opens where the user left it.
void TData::FormShow() {
    if (shownBefore_) return;
    shownBefore_ = true;
    // For example, a main-window centre of (600,400) and a 905x600 board with rect centre
    // (452,299) give a top-left of (148,101).
    if (const TV75x* main = Forms().V75x) move(main->geometry().center() - rect().center());
}

void TData::FormActivate() { ShowLegHeaders(); }

void TData::FormClose() { ClosePopups(); }

void TData::mouseMoveEvent(QMouseEvent* e) {
    // Calls MovePopupsWithBoard on every mouse move over the form before the base handling.
    MovePopupsWithBoard();
    Form::mouseMoveEvent(e);
}

void TData::ShowLegHeaders() {
    const SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg) S[leg]->setText(Q(d.RaceInfoLines[leg][1]));
}

// ---- Refresh -------------------------------------------------------------------------

void TData::FillRows() {
    SystemData& d = Sys();
    // Only horses 1 to 15 get an odds text, so the sixteenth odds label keeps its "999".
    for (int leg = 1; leg <= kLegs; ++leg)
        // Odds as the page wrote them ("4,35"), with the user's separator.
        for (int h = 1; h <= 15; ++h)
            OLabel[leg][h]->setText(Q(ShownDecimals(ShownOddsText(d.OddsTextCopies[leg][h]))));
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            Label* name = HLabel[leg][h];
            // Only the value 1 counts as scratched and gives a red, struck-through name; any other
            // value shows the name plain black.
            const bool scratched = d.HorseScratched[leg][h] == 1;
            name->setStrikeOut(scratched);
            name->setFontColor(scratched ? clRed : clBlack);
            name->setText(Q(d.HorseLabels[leg][h]));
            if (KLabel[leg][h]) KLabel[leg][h]->setText(Q(d.DriverNames[leg][h]));
            // A panel shows only when its HorsePresent entry is non-zero, which is how the
            // sixteenth panel appears.
            HorsePanel[leg][h]->setVisible(d.HorsePresent[leg][h] != 0);
        }
    }
    ShowPercentTexts();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) SetPoCaption(PoLabel[leg][h], Q(d.HorseExtraTexts[leg][h]));
    // With BoardFilled at 1, later refreshes skip FillRows until a reload flag is set.
    d.BoardFilled = 1;
}

void TData::RefreshStartListBoard() {
    SystemData& d = Sys();
    // For example, BoardFilled 1 with BoardReloadPending 1 refills the labels and clears
    // OwnOrderSeeded, so SortByStreck runs below; both reload flags are then cleared.
    if (d.BoardFilled == 0 || d.BoardReloadPending == 1 || d.BrowserBoardReloadPending == 1) {
        FillRows();
        if (d.BoardReloadPending == 1 || d.BrowserBoardReloadPending == 1) d.OwnOrderSeeded = 0;
        d.BoardReloadPending = 0;
        d.BrowserBoardReloadPending = 0;
    }
    if (d.OwnOrderSeeded == 0) SortByStreck();
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            // A non-zero Marks[leg][0][h] keeps the panel shown even for an absent horse.
            // Otherwise an absent horse's panel is hidden, and a present one is left as it is.
            if (d.Marks[leg][0][h] != 0) HorsePanel[leg][h]->show();
            else if (d.HorsePresent[leg][h] == 0) HorsePanel[leg][h]->hide();
        }
    }
}

void TData::ShowRowsAsAtStart() {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            Label* name = HLabel[leg][h];
            name->setStrikeOut(false);
            name->setFontColor(clBlack);
            name->setText(QString::number(h));
            if (KLabel[leg][h]) KLabel[leg][h]->setText(QString());
            SetPoCaption(PoLabel[leg][h], QStringLiteral("   "));
            OLabel[leg][h]->setText(QStringLiteral("999"));
            PLabel[leg][h]->setText(QStringLiteral("0"));
            // Each panel goes back to its own slot's top, and only the sixteenth is hidden, as
            // when the board was built.
            HorsePanel[leg][h]->move(HorsePanel[leg][h]->x(), SlotTop(h));
            HorsePanel[leg][h]->setVisible(h < kHorses);
        }
        PsLabel[leg]->setText(QString());
    }
    // The order caption returns to "oma" and BoardFilled to 0, so the next refresh refills from
    // the tables.
    SetOrder("oma", true);
    Sys().BoardFilled = 0;
}

void TData::ShowPercentTexts() {
    const SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) PLabel[leg][h]->setText(Q(d.PercentTexts[leg][h]));
}

void TData::RefreshBoardAfterLoad() {
    SystemData& d = Sys();
    d.MarkPressLeg = 0;
    for (int leg = 1; leg <= kLegs; ++leg)
        if (d.LegPopupOpen[leg] == 1) return;
    if (d.PointsFileLoaded == 0) Pfil->setText(QString());
    // The gap is the slot spacing less the panel height; slots 30 pixels apart with 29-high panels
    // give a gap of 1.
    d.BoardPanelHeight = HorsePanel[1][1]->height();
    d.BoardPanelGap = kSlotTops[2] - kSlotTops[1] - d.BoardPanelHeight;
    // The counts are copied from the main window's labels, so that window must already exist.
    Maxrader->setText(Forms().V75x->Maxrader->text());
    Lantalraderutan->setText(Forms().V75x->Lantalraderutan->text());
    // A system of no start list leaves the board as a program that never
    // had one shows it, whatever list it showed before.
    if (d.StartListsExist == 0) {
        ShowRowsAsAtStart();
        return;
    }
    // The loaded tables replace whatever list the board showed; the loaded
    // own order stays as the file seeded it, so no reload is asked for.
    FillRows();
    // Points from a loaded points file replace the extra texts that FillRows put in the points
    // labels.
    if (d.PointsFileLoaded == 1) ShowPoints();
    // The flags are cleared first so that RefreshStartListBoard neither refills nor clears
    // OwnOrderSeeded; it still sorts if OwnOrderSeeded is 0.
    d.BoardReloadPending = 0;
    d.BrowserBoardReloadPending = 0;
    RefreshStartListBoard();
    ShowLoadedOwnOrder();
}

// The loaded horses from the first slot down in the own order the file
// brought, under "oma", as a loaded own-order file shows them: the order
// belongs to the loaded race, not to the list shown before, whose slots
// would leave empty rows between the loaded horses.  The own order becomes
// the order shown, so that a drag moves the horse the user sees.
void TData::ShowLoadedOwnOrder() {
    SystemData& d = Sys();
    SetOrder("oma", true);
    // Works on a copy of the tops. ShowOwnOrder places the horses and CloseUpShownRows closes the
    // gaps of hidden panels, and only ApplyTops moves the panels.
    PanelTops tops = CurrentTops();
    ShowOwnOrder(d, tops);
    CloseUpShownRows(tops, [this](int leg, int h) { return !HorsePanel[leg][h]->isHidden(); });
    for (int leg = 1; leg <= kLegs; ++leg) {
        // The order read back from the tops becomes OwnOrder, so OwnOrder[leg][s] names the horse
        // now in slot s.
        const LegOrder shown = SlotOrder(tops, leg);
        for (int s = 1; s <= kHorses; ++s) d.OwnOrder[leg][s] = shown[std::size_t(s)];
    }
    ApplyTops(tops);
}

void TData::ShowPoints() {
    const SystemData& d = Sys();
    // Each points label shows the horse's points in place of its extra text and widens to fit the
    // number.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) SetPoCaption(PoLabel[leg][h], QString::number(d.HorsePoints[leg][h]));
}

// ---- Column boxes --------------------------------------------------------------------

void TData::CBRankClick() {
    const bool on = CBRank->isChecked();
    // Only horses 1 to 15 change; the sixteenth odds label keeps whatever visibility it had.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= 15; ++h) OLabel[leg][h]->setVisible(on);
}

void TData::CBStreckClick() {
    const bool on = CBStreck->isChecked();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) PLabel[leg][h]->setVisible(on);
}

void TData::CBOddsClick() {
    const bool on = CBOdds->isChecked();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) OLabel[leg][h]->setVisible(on);
}

void TData::CBPoengClick() {
    const bool on = CBPoeng->isChecked();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) PoLabel[leg][h]->setVisible(on);
}

// The scaled percentages are a column of the printout only.
void TData::CBStr100Click() {}

void TData::CBStartClick() {
    // Ticking the box changes nothing here; unticking puts each horse's label text back from
    // HorseLabels.
    if (CBStart->isChecked()) return;
    const SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) HLabel[leg][h]->setText(Q(d.HorseLabels[leg][h]));
}

// Re-runs the refresh, which refills only when the board is unfilled or a reload is pending.
void TData::Button6Click() { RefreshStartListBoard(); }

void TData::Button22Click() { Close(); }

}  // namespace trabol
