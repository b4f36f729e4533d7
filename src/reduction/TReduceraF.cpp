// The reduce window's layout.  Its handlers are in TReduceraFHandlers.cpp.
#include "reduction/TReduceraF.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "markdisplay/MarkDisplayUi.h"
#include "reduction/GridLayoutUi.h"
#include "reduction/PercentColumnUi.h"
#include "reduction/TInfoPieni.h"
#include "reduction/TInfoStreck.h"
#include "reduction/TInfoVchans.h"
#include "reduction/TInforeducering.h"
#include "reduction/TReducR.h"
#include "reduction/TSlump.h"

namespace trabol {
namespace {

// The window is fixed at this size, so controls placed at y 549 and below, or at x 768 and beyond,
// stay out of sight.
constexpr int kWidth = 768;
// Everything from y 515 down, such as the horse-16 row and the hidden controls at y 570 to 620,
// lies outside the client area.
constexpr int kHeight = 515;
// The first visible row's top, matching the 58 written out in BuildHorseGrids.
constexpr int kRowTop = 58;
// Each start-number row is 15 pixels below the previous one.
constexpr int kRowStep = 15;
// Only start numbers 1 to 15 are drawn in the grids. Their rows end at 58 + 15 × 15 = 283, and
// horse 16 is moved below the window.
constexpr int kVisibleHorses = 15;

// Left edge and step of each grid's columns, and its cell width.
struct GridColumns {
    // left is leg 1's x, step is the distance between legs, and width is one cell.
    int left, step, width;
    // For example, kO.X(3) = 201 + 21 × 2 = 243.
    int X(int leg) const { return left + step * (leg - 1); }
    // The right edge of leg 7's cell: kS gives 179, kO 347, kP 558 and kR 726.
    int Right() const { return X(kLegs) + width; }
};
// These are the public-percentage, unreduced-share, win-probability and reduced-share grids, left
// to right. BuildHorseGrids repeats their left and step values as literals.
constexpr GridColumns kS{40, 20, 19}, kO{201, 21, 20}, kP{369, 27, 27}, kR{580, 21, 20};

}  // namespace

TReduceraF::TReduceraF() : Form(QStringLiteral("ReduceraF"), QStringLiteral("Haravajärjestelmä"), kWidth, kHeight) {
    // CustomizeWindowHint replaces the default decorations with the listed ones, so the window
    // gets a title, system menu, minimize and close, but no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    setColor(clPaleYellow);
    // Child controls inherit this 12-pixel Arial unless they set their own font.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    setFont(f);
    // The order matters for stacking. BuildGridFrame creates the covers after these labels so
    // shown covers lie over them, and it lowers its background panels beneath everything.
    BuildHorseGrids();
    BuildGridFrame();
    BuildGridButtons();
    BuildSettingGroups();
    BuildBottomRow();
    BuildHiddenControls();
}

// Four grids side by side, legs across and start numbers down; each grid's
// horse-16 row sits below the client area, a few pixels further left.
void TReduceraF::BuildHorseGrids() {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            const bool last = h == kHorses;
            const QString id = QStringLiteral("%1%2").arg(leg).arg(h);
            // Rows 1 to 15 run from y 58 to 268, and row 16 drops to 551, below the 515-pixel
            // height.
            const int top = last ? 551 : 58 + 15 * (h - 1);
            // Row 16 is also moved 3 pixels left in all four grids.
            const int shift = last ? 3 : 0;
            // Row 16's public-percentage labels take an upper-case "S" prefix, for example "S116"
            // against "s115".
            SLabel[leg][h] = MakeMarkLabel(this, (last ? QStringLiteral("S") : QStringLiteral("s")) + id,
                                           id == QLatin1String("16") ? QStringLiteral("str") : QStringLiteral("0"),
                                           40 + 20 * (leg - 1) - shift, top, 19, 14);
            OLabel[leg][h] = MakeMarkLabel(this, QStringLiteral("o") + id, QStringLiteral("   0"),
                                           201 + 21 * (leg - 1) - shift, top, 20, 14);
            // The edits sit one pixel higher and are 16 tall, against 14 for the labels, so each
            // fits in its 15-pixel row.
            PEdit[leg][h] = MakeMarkEdit(this, QStringLiteral("p") + id, QStringLiteral("   0"),
                                         369 + 27 * (leg - 1) - shift, last ? 549 : 57 + 15 * (h - 1), 27, 16);
            RLabel[leg][h] = MakeMarkLabel(this, QStringLiteral("r") + id, QStringLiteral("0"),
                                           580 + 21 * (leg - 1) - shift, top, 20, 14);
            // Besides sitting below the window, the horse-16 controls are hidden explicitly.
            if (last) {
                SLabel[leg][h]->hide();
                OLabel[leg][h]->hide();
                PEdit[leg][h]->hide();
                RLabel[leg][h]->hide();
            }
        }
    }
    // Every probability edit, the hidden horse-16 ones included, reports to eventFilter, which
    // turns its focus-out into ProbabilityEditExit.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) PEdit[leg][h]->installEventFilter(this);
}

// The maroon panel behind the grids, the headings, leg and start numbers, and
// the covers that "Näytä taulukko" shows over a leg's columns.
void TReduceraF::BuildGridFrame() {
    // Here gridBottom is 58 + 15 × 15 = 283.
    const int gridBottom = kRowTop + kRowStep * kVisibleHorses;
    // Window-coloured strips cut the panel into four; the start numbers
    // between the grids stand on them.
    for (int x : {kS.Right(), kO.Right(), kP.Right()})
        FilledBlock(this, QString(), x + 1, 23, 19, 261, clPaleYellow)->lower();
    // This block of 189 × 225, that is 7 × 27 by 15 × 15, puts the probability grid on window
    // colour rather than maroon.
    FilledBlock(this, QStringLiteral("Shape2"), kP.left, kRowTop, 189, 225, clPaleYellow)->lower();
    // Lowered last, the maroon panel ends up under the strips and Shape2, which were lowered
    // before it.
    FilledBlock(this, QStringLiteral("Shape1"), 18, 23, 730, 261, clMaroon)->lower();

    const struct {
        GridColumns columns;
        const char* heading;
    } grids[] = {{kS, "Pelin prosenttijakauma"},
                 {kO, "Pienentämätön järj. [%]"},
                 {kP, "Voiton tod., määritä"},
                 {kR, "Pienennetty järjest. [%]"}};
    for (const auto& grid : grids) {
        // Each heading is centred across its grid plus 10 pixels each side. For kS that gives x 30
        // and width 159.
        CentredText(this, QString::fromUtf8(grid.heading), grid.columns.left - 10, 6,
                    grid.columns.Right() - grid.columns.left + 20);
        for (int leg = 1; leg <= kLegs; ++leg)
            CentredText(this, QString::number(leg), grid.columns.X(leg), 40, grid.columns.width, clWhite);
    }
    const struct {
        int x;
        Colour font;
    } numberColumns[] = {{20, clWhite}, {181, clBlack}, {349, clBlack}, {560, clBlack}, {728, clWhite}};
    for (const auto& column : numberColumns)
        for (int h = 1; h <= kVisibleHorses; ++h)
            CentredText(this, QString::number(h), column.x, kRowTop + kRowStep * (h - 1), 18, column.font);

    // Index 0 is unused so that blocks 1 to 3 cover the s, o and r grids. The probability grid has
    // no cover; LegBoxClick hides its edits instead.
    const GridColumns covered[4] = {{}, kS, kO, kR};
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int block = 1; block <= 3; ++block) {
            const GridColumns& c = covered[block];
            // Each cover is one leg column, 224 pixels tall, ending just above gridBottom.
            Lock[leg][block] = FilledBlock(this, QStringLiteral("Lock%1%2").arg(leg).arg(block), c.X(leg), kRowTop,
                                           c.width, gridBottom - kRowTop - 1, clPaleYellow);
            Lock[leg][block]->hide();
        }
}

// The buttons under the grids, "Näytä taulukko" and the name-hint switch.
void TReduceraF::BuildGridButtons() {
    Button2 = MakeButton(this, "Button2", "Muunto pisteiksi", 43, 306, 110, 22);
    Button6 = MakeButton(this, "Button6", "?", 154, 306, 22, 22);
    Button3 = MakeButton(this, "Button3", "Laske", 187, 306, 46, 22);
    Button4 = MakeButton(this, "Button4", "Muunto pisteiksi", 235, 306, 110, 22);
    Button20 = MakeButton(this, "Button20", "?", 346, 306, 22, 22);
    auto* show = new QGroupBox(QStringLiteral("Näytä taulukko"), this);
    show->setObjectName(QStringLiteral("GroupBox5"));
    show->setGeometry(370, 293, 210, 38);
    for (int leg = 1; leg <= kLegs; ++leg) {
        // The boxes are spaced 29 pixels apart inside the group box.
        LegBox[leg] = MakeCheckBox(show, QStringLiteral("CheckBox%1").arg(leg), QString::number(leg),
                                   6 + 29 * (leg - 1), 16, 28, 18);
        // Ticking before the connection means building the window calls no LegBoxClick, and the
        // starting state of visible edits and hidden covers already holds.
        LegBox[leg]->setChecked(true);
        connect(LegBox[leg], &QCheckBox::toggled, this, [this, leg] { LegBoxClick(leg); });
    }
    Button21 = MakeButton(this, "Button21", "?", 584, 306, 22, 22);
    Button10 = MakeButton(this, "Button10", "Muunto pisteiksi", 619, 306, 110, 22);
    Button22 = MakeButton(this, "Button22", "?", 730, 306, 22, 22);

    // The hint box starts ticked, and FormActivate decides whether it and Label22 are visible.
    CheckBox8 = MakeCheckBox(this, "CheckBox8", QString(), 40, 334, 16, 18);
    CheckBox8->setChecked(true);
    Label22 = MakeText(this, QStringLiteral("Näytä hevosen ja ohjastajan nimi / klikka hiiren osoitin hevosen numeron päällä"),
                       60, 336);
    Label22->setObjectName(QStringLiteral("Label22"));
    // A one-pixel blue line across the full width separates the grids from the setting groups.
    FilledBlock(this, QStringLiteral("Shape3"), 0, 358, kWidth, 1, clBlue);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    // Each "?" button shows a help window held by Forms(), not one owned by this window.
    connect(Button6, &QPushButton::clicked, this, [] { Forms().InfoStreck->Show(); });
    connect(Button20, &QPushButton::clicked, this, [] { Forms().InfoPieni->Show(); });
    connect(Button21, &QPushButton::clicked, this, [] { Forms().InfoVchans->Show(); });
    connect(Button22, &QPushButton::clicked, this, [] { Forms().ReducR->Show(); });
    connect(CheckBox8, &QCheckBox::toggled, this, [this] { CheckBox8Click(); });
}

// The groups under the blue line: restrictions, scoring condition to
// probabilities, the system size and the row difference.
void TReduceraF::BuildSettingGroups() {
    // Every group box shares y 368 and height 100, so the groups run from 368 to 468.
    auto group = [this](const char* name, const char* caption, int x, int w) {
        auto* g = new QGroupBox(QString::fromUtf8(caption), this);
        g->setObjectName(QString::fromLatin1(name));
        g->setGeometry(x, 368, w, 100);
        return g;
    };
    QGroupBox* limits = group("GroupBox1", "Aktiiviset rajoitukset", 40, 210);
    CBVinnare = MakeCheckBox(limits, "CBVinnare", "Voittaja", 6, 20, 84, 20);
    CBVillkor = MakeCheckBox(limits, "CBVillkor", "Ehdot", 6, 44, 84, 20);
    CBABCD = MakeCheckBox(limits, "CBABCD", "ABCD-lista", 6, 68, 84, 20);
    CBStartnr = MakeCheckBox(limits, "CBStartnr", "Hevosen numero", 90, 20, 118, 20);
    CBChans = MakeCheckBox(limits, "CBChans", "Pisteytysehdot", 90, 44, 118, 20);
    CBovrigt = MakeCheckBox(limits, "CBovrigt", "Muut ehdot", 90, 68, 118, 20);
    // Only these three start ticked. FormActivate copies the other three from the main window
    // unless KeepSystemOnce is 1.
    for (QCheckBox* on : {CBVinnare, CBVillkor, CBABCD}) on->setChecked(true);

    QGroupBox* scoring = group("GroupBox2", "Muunna pisteytysehdo pisteiksi", 256, 202);
    MakeText(scoring, QStringLiteral("Ehto n:o"), 8, 24);
    Ecvnr = new QSpinBox(scoring);
    Ecvnr->setObjectName(QStringLiteral("Ecvnr"));
    Ecvnr->setGeometry(62, 20, 50, 22);
    // EcvnrChange and Button9Click use this number, and EcvnrChange blanks the comment for numbers
    // above kConditions.
    Ecvnr->setRange(1, 100);
    // The value is set before valueChanged is connected, so no handler runs during construction.
    Ecvnr->setValue(1);
    Button9 = MakeButton(scoring, "Button9", "Käytä", 120, 19, 70, 24);
    Ecvnrkomm = MakeEdit(scoring, "Ecvnrkomm", QString(), 8, 56, 186, 22);
    // The field only displays the comment of the chosen scoring condition.
    Ecvnrkomm->setReadOnly(true);

    QGroupBox* system = group("GroupBox3", "Järjestelmä", 464, 172);
    MakeText(system, QStringLiteral("Rivien lukum."), 8, 26);
    Editradantal = MakeEdit(system, "Editradantal", "0", 96, 22, 66, 22);
    // Seven characters allow up to 9999999. The row-count limit itself is applied by
    // CheckRowTargetOnExit.
    Editradantal->setMaxLength(7);
    // The filter lets the edit's focus-out reach EditradantalExit.
    Editradantal->installEventFilter(this);
    MakeText(system, QStringLiteral("Laskettu rivim."), 8, 62);
    // During a build the progress callback writes the running row count here, and the final count
    // replaces it.
    LRader = new Label(system, QStringLiteral("LRader"), QStringLiteral("0"), 96, 62, 66, 16);

    QGroupBox* difference = group("GroupBox4", "Rivien ero", 642, 84);
    // Numbers 1 to 3 fill the first column and 4 and 5 the second. For example, n = 4 lands at x
    // 46, y 18.
    for (int n = 1; n <= 5; ++n)
        RBSkillnad[n] = MakeRadio(difference, QStringLiteral("RBSkillnad%1").arg(n), QString::number(n),
                                  10 + 36 * ((n - 1) / 3), 18 + 24 * ((n - 1) % 3), 34, 20);
    // Radios sharing this group box exclude one another, so exactly one is ticked from the start.
    RBSkillnad[1]->setChecked(true);
    Button23 = MakeButton(this, "Button23", "?", 730, 374, 22, 22);

    connect(Ecvnr, &QSpinBox::valueChanged, this, [this] { EcvnrChange(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    // textChanged fires on every keystroke, so the row target is updated while the user types.
    connect(Editradantal, &QLineEdit::textChanged, this, [this] { EditradantalChange(); });
    connect(Button23, &QPushButton::clicked, this, [] { Forms().Inforeducering->Show(); });
}

void TReduceraF::BuildBottomRow() {
    // The stop button stays hidden except while KonstrueraknappClick runs a build.
    KnAvbryt = MakeButton(this, "KnAvbryt", "Keskeytä", 310, 477, 72, 25);
    KnAvbryt->hide();
    Button7 = MakeButton(this, "Button7", "R-koodi", 386, 477, 52, 25);
    Button8 = MakeButton(this, "Button8", "Voitto-osuus", 440, 477, 90, 25);
    Konstrueraknapp = MakeButton(this, "Konstrueraknapp", "Muodosta järjestelmä", 533, 477, 140, 25);
    Button1 = MakeButton(this, "Button1", "Sulje", 679, 477, 70, 25);
    // A left click anywhere stops a build (the busy loop's click watch takes
    // it); a click that does reach the button stops it too.
    connect(KnAvbryt, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
    // The R-koodi window opens modally, so this window waits until it closes.
    connect(Button7, &QPushButton::clicked, this, [] { Forms().Slump->ShowModal(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Konstrueraknapp, &QPushButton::clicked, this, [this] { KonstrueraknappClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
}

// Controls the window holds but does not offer: the "Streck" twins, the sum
// row of the percentages, "Minska antalet kuponger", and the leg-view
// toggles below the client area (reachable by the keyboard only).
void TReduceraF::BuildHiddenControls() {
    // At y 600 these radios lie below the 515-pixel height.
    RadioButton1 = MakeRadio(this, "RadioButton1", "Streck", 40, 600, 80, 20);
    RadioButton2 = MakeRadio(this, "RadioButton2", "Streck -100", 120, 600, 100, 20);
    // Their own group: radio buttons that share the window as parent would
    // otherwise be exclusive with those of the group boxes too.
    auto* streck = new QButtonGroup(this);
    streck->addButton(RadioButton1);
    streck->addButton(RadioButton2);
    // The default is set before the toggled handlers are connected, so construction calls no
    // ChooseStreckMode.
    RadioButton1->setChecked(true);
    RadioButton1->hide();
    RadioButton2->hide();
    connect(RadioButton1, &QRadioButton::toggled, this, [](bool on) {
        if (on) ChooseStreckMode(0);
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [](bool on) {
        if (on) ChooseStreckMode(1);
    });
    // The "S:a" caption and the sum labels sit at y 570, below the window.
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("S:a"), 18, 570, 20, 14);
    Label1->hide();
    for (int leg = 1; leg <= kLegs; ++leg) {
        // Each sum label aligns with its leg's column in the public-percentage grid.
        SumLabel[leg] = MakeMarkLabel(this, QStringLiteral("ss%1").arg(leg), QStringLiteral("0"), kS.X(leg), 570, 19, 14);
        SumLabel[leg]->hide();
    }
    // At y 620 and hidden, this button never appears.
    Minskakn = MakeButton(this, "Minskakn", "Minska antalet kuponger", 400, 620, 160, 25);
    Minskakn->hide();
    for (int leg = 1; leg <= kLegs; ++leg) {
        // The object names run Button13 to Button19, following 12 + leg.
        LegViewButton[leg] = MakeButton(this, QStringLiteral("Button%1").arg(12 + leg), QString::number(leg),
                                        220 + 27 * (leg - 1), 598, 24, 16);
        connect(LegViewButton[leg], &QPushButton::clicked, this, [this, leg] { LegViewToggle(leg); });
        // Below the window, but the keyboard reaches it.
        KeepInKeyboardOrder({LegViewButton[leg]});
    }
}

bool TReduceraF::eventFilter(QObject* watched, QEvent* event) {
    // Only focus-out and hide events are acted on; every event still goes on to the base class.
    if (event->type() == QEvent::FocusOut) {
        // Leaving an edit within this window, not switching to another window.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A focus loss caused by another window becoming active, or by a popup, does not count as
        // leaving the edit.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // The watched object is compared with the row-count edit and with all 112 probability
            // edits to find which one was left.
            if (watched == Editradantal) EditradantalExit();
            for (int leg = 1; leg <= kLegs; ++leg)
                for (int h = 1; h <= kHorses; ++h)
                    if (watched == PEdit[leg][h]) ProbabilityEditExit(leg, h);
        }
    }
    // The leg views receive this filter from LegViewToggle, so a view hidden by any means resets
    // its open flag.
    if (event->type() == QEvent::Hide) {
        // A leg view closed, however: its toggle shows it again next time.
        for (int leg = 1; leg <= kLegs; ++leg)
            if (watched == LegView(leg)) Sys().LegViewOpen[std::size_t(leg)] = 0;
    }
    // The event is never consumed here, so the watched widgets handle it as usual.
    return Form::eventFilter(watched, event);
}

}  // namespace trabol
