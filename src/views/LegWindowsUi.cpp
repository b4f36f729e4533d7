/*
 * Builds and fills three kinds of per-leg windows from the shared SystemData, plus the label
 * helpers they use. Each constructor lays out labels, and for graphs bar shapes, at fixed pixel
 * positions with empty or placeholder text. FormActivate (and for graphs RedrawAfterLoad) then
 * reads Sys(). It either writes texts, positions and the scratched look, or, before any start
 * list, shows fixed notice lines. The start-list windows shrink to their visible labels after each
 * fill, while the graph windows keep their size and redraw from LegGraph.
 */
#include "views/LegWindowsUi.h"

#include <QHideEvent>

#include "core/FormsUi.h"
#include "core/InfoWindowsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Dialogs.h"
#include "views/ViewRules.h"

namespace trabol {

// ---- Label helpers -----------------------------------------------------------------

Label* MakeDataLabel(QWidget* parent, const QString& name, int x, int y, int w, int h) {
    // The text starts empty; callers set it later through SetDataText.
    return new Label(parent, name, QString(), x, y, w, h);
}

void SetDataText(Label* label, const QString& text) { label->setText(text); }

// Converts from UTF-8, so the Finnish letters of the tables keep their form.
void SetDataText(Label* label, const std::string& text) { SetDataText(label, QString::fromStdString(text)); }

void SetScratchedLook(Label* label, bool scratched) {
    label->setStrikeOut(scratched);
    label->setFontColor(scratched ? clRed : clBlack);
}

QWidget* MakeRule(QWidget* parent, int x, int y, int w, int h) {
    auto* rule = new QWidget(parent);
    rule->setGeometry(x, y, w, h);
    SetBackground(rule, clBlack);
    return rule;
}

void FitToVisibleChildren(QWidget* window) {
    // Qt leaves hidden children out of childrenRect, so hidden columns do not widen the window;
    // with no visible child the size is kept.
    const QRect r = window->childrenRect();
    if (r.isEmpty()) return;
    // Adding 1 gives a size from the window origin to the last child pixel: a label at x 77 and
    // 100 wide makes the window 177 wide.
    window->resize(r.right() + 1, r.bottom() + 1);
}

namespace {

// A small window with a tool-window caption (only the close box) that stays
// above the program's other windows.
void MakeToolWindow(Form* form) {
    form->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint);
    form->setColor(clWhite);
}

Label* MakeRowLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h,
                    Qt::Alignment align) {
    Label* label = MakeDataLabel(parent, name, x, y, w, h);
    label->setFontSpec(QStringLiteral("Arial"), 12);
    label->setAlignment(align | Qt::AlignVCenter);
    SetDataText(label, caption);
    return label;
}

// Shown instead of the graph when a graph window is activated before any start list exists.
const QString kNoStartList = QStringLiteral("Hae ensin lähtölista.");

// Steps both start-list families share: the start numbers 1..15 at `left`,
// and the three lines shown until a start list has been imported.
void ShowNumberColumn(Label* const (&numbers)[16], int left) {
    for (int r = 1; r <= 15; ++r) {
        numbers[r]->move(left, numbers[r]->y());
        SetDataText(numbers[r], QString::number(r));
        numbers[r]->show();
    }
}

void ShowNotImportedLines(Label* const (&horses)[16]) {
    // Only the horse labels of rows 1 to 3 change; every other label keeps what it held.
    for (int r = 1; r <= 3; ++r) SetDataText(horses[r], QString::fromUtf8(kNotImportedLines[r - 1]));
}

}  // namespace

// ---- Per-leg graph windows -------------------------------------------------------------

LegGraphWindow::LegGraphWindow(const LegGraphMember& member)
    : Form(QStringLiteral("Graf%1").arg(member.leg), QStringLiteral("75-%1").arg(member.leg), 400, 582),
      member_(member) {
    // The window font set below is inherited by the name labels and the return button; the bar
    // texts and legend captions get their own Arial sizes.
    SetFixedBorder();
    setColor(clLightYellow);
    QFont f(QString::fromUtf8(member.fontFamily));
    f.setPixelSize(member.fontPixels);
    setFont(f);

    const char* barPrefix[3] = {"sp", "sf", "sr"};
    const char* textPrefix[3] = {"lp", "lf", "lr"};
    const Colour barColour[3] = {clBlue, clYellow, clLime};
    for (int h = 1; h <= kHorses; ++h) {
        // Horse rows are 34 pixels apart. Horse 2's name sits at y 43 and its three bars at y 45,
        // 55 and 65, each 11 high and starting at width 0.
        const int y = 34 * (h - 1);
        NameLabel[h] = MakeDataLabel(this, QStringLiteral("h%1").arg(h), 8, 9 + y, 125, 16);
        for (int s = 0; s < 3; ++s) {
            Bar[s][h] = new Shape(this, QString::fromUtf8(barPrefix[s]) + QString::number(h), kLegBarLeft,
                                  11 + 10 * s + y, 0, 11, barColour[s]);
            // Each bar's text starts 2 pixels above its bar at the same left edge; DrawLegGraph
            // moves it sideways.
            BarText[s][h] = MakeDataLabel(this, QString::fromUtf8(textPrefix[s]) + QString::number(h), kLegBarLeft,
                                          9 + 10 * s + y);
            BarText[s][h]->setFontSpec(QStringLiteral("Arial"), 11);
        }
    }

    const struct {
        const char* shape;
        const char* label;
        const char* caption;
        int x;
        Colour colour;
    } legend[3] = {{"Shape49", "Label64", "Pelatuimmuus%", 8, clBlue},
                   {"Shape50", "Label65", "Järjestelmä%", 141, clYellow},
                   {"Shape51", "Label66", "Haravajärjestelmä%", 256, clLime}};
    // The legend repeats the three bar colours in the same order, below the rows at y 561.
    for (const auto& item : legend) {
        new Shape(this, QString::fromUtf8(item.shape), item.x, 561, 17, 10, item.colour);
        Label* caption = MakeDataLabel(this, QString::fromUtf8(item.label), item.x + 21, 558);
        caption->setFontSpec(QStringLiteral("Arial"), 13);
        SetDataText(caption, QString::fromUtf8(item.caption));
        if (item.colour == clYellow) caption->setColor(clYellow);
    }

    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Paluu"), 325, 529, 65, 23);
    // The return button only closes the window.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void LegGraphWindow::FormShow() {
    move(CentredOnMainWindow(frameGeometry().size()));
}

void LegGraphWindow::FormActivate() {
    // Without a start list nothing is drawn, and kNoStartList is shown on every activation.
    if (Sys().StartListsExist != 0) {
        DrawLegGraph();
        return;
    }
    ShowMessage(kNoStartList);
}

void LegGraphWindow::RedrawAfterLoad() {
    // The caption goes back to "75-n" first, because DrawLegGraph replaces it only when LegGraph
    // supplies one; before lists exist nothing is drawn.
    setCaption(QStringLiteral("75-%1").arg(member_.leg));
    if (Sys().StartListsExist != 0) DrawLegGraph();
}

void LegGraphWindow::DrawLegGraph() {
    const LegGraphLook g = LegGraph(Sys(), member_.leg);
    // Everything is cleared first, so a name or bar that the new look leaves out shows nothing
    // from the previous draw.
    for (int s = 0; s < 3; ++s)
        for (int h = 1; h <= kHorses; ++h) {
            if (s == 0) SetDataText(NameLabel[h], QString());
            Bar[s][h]->resize(0, Bar[s][h]->height());
            SetDataText(BarText[s][h], QString());
        }
    if (g.caption) setCaption(QString::fromStdString(*g.caption));
    for (int h = 1; h <= kHorses; ++h) SetDataText(NameLabel[h], g.rows[std::size_t(h)].name);
    // A member with keepsReturnButton never has the button hidden by the look.
    if (!member_.keepsReturnButton) Button1->setVisible(g.returnButtonVisible);
    for (int h = 1; h <= kHorses; ++h) SetScratchedLook(NameLabel[h], g.rows[std::size_t(h)].scratched);
    for (int s = 0; s < 3; ++s) {
        for (int h = 1; h <= kHorses; ++h) {
            const LegBar& bar = g.rows[std::size_t(h)].bars[s];
            // A bar that is not drawn stays at width 0 with an empty text; a negative width is
            // raised to 0.
            if (!bar.drawn) continue;
            Bar[s][h]->resize(std::max(0, bar.width), Bar[s][h]->height());
            BarText[s][h]->move(bar.textLeft, BarText[s][h]->y());
            SetDataText(BarText[s][h], bar.text);
        }
    }
}

// ---- Leg start-list windows beside the main window ------------------------------------------

LegStartListWindow::LegStartListWindow(int leg)
    : Form(QStringLiteral("Startlista%1").arg(leg), QStringLiteral("Avd %1").arg(leg), 250, 225), leg_(leg) {
    MakeToolWindow(this);
    // Rows are 15 pixels apart. The percent, odds, number and horse columns start at x 0, 33, 59
    // and 77, and the horse label is auto-sized.
    for (int r = 1; r <= 15; ++r) {
        const int y = 15 * (r - 1);
        const QString n = QString::number(r);
        PercentLabel[r] = MakeRowLabel(this, "s" + n, "0 %", 0, y, 28, 15, Qt::AlignRight);
        OddsLabel[r] = MakeRowLabel(this, "o" + n, "0", 33, y, 21, 15, Qt::AlignRight);
        NumberLabel[r] = MakeRowLabel(this, "n" + n, n, 59, y, 13, 13, Qt::AlignRight);
        HorseLabel[r] = MakeRowLabel(this, "h" + n, QString(), 77, y, -1, 15, Qt::AlignLeft);
    }
}

// Until a start list arrives rows 1-3 hold only the horse labels, at the
// left edge, for the three lines that say so; rows 4-15 are empty.
void LegStartListWindow::FormCreate() {
    PlaceOnScreen(x(), y());
    for (int r = 1; r <= 3; ++r) {
        PercentLabel[r]->hide();
        OddsLabel[r]->hide();
        NumberLabel[r]->hide();
        HorseLabel[r]->move(0, HorseLabel[r]->y());
    }
    for (int r = 4; r <= 15; ++r)
        for (Label* l : {PercentLabel[r], OddsLabel[r], NumberLabel[r], HorseLabel[r]}) SetDataText(l, QString());
}

void LegStartListWindow::FormActivate() {
    const SystemData& d = Sys();
    const TV75x& main = *Forms().V75x;
    // The window sits 138 pixels below the main window's origin and moves 61 pixels right per leg,
    // so leg 3 is at an x offset of 106 + 122 = 228.
    move(main.pos() + QPoint(106 + 61 * (leg_ - 1), 138));

    // The scratched look is set on every row before the branch, so it also applies to the notice
    // lines.
    for (int r = 1; r <= 15; ++r)
        for (Label* l : {PercentLabel[r], OddsLabel[r], NumberLabel[r], HorseLabel[r]})
            SetScratchedLook(l, d.HorseScratched[leg_][r] == 1);

    if (d.StartListEverImported == 1) {
        // Each column is switched on by its signal shape on the main window being lime.
        // StartListLayout turns the three flags into x positions, where a negative one hides the
        // column.
        const StartListColumns c = StartListLayout(main.Signalstreck->brushColor() == clLime,
                                                   main.Signalodds->brushColor() == clLime,
                                                   main.Signalhest->brushColor() == clLime);
        for (int r = 1; r <= 15; ++r) {
            Label* s = PercentLabel[r];
            s->setVisible(c.percent >= 0);
            if (c.percent < 0) continue;
            s->move(c.percent, s->y());
            SetDataText(s, StartListPercentText(d, leg_, r));
        }
        for (int r = 1; r <= 15; ++r) {
            Label* o = OddsLabel[r];
            o->setVisible(c.odds >= 0);
            if (c.odds < 0) continue;
            o->move(c.odds, o->y());
            // When StartListOddsText gives no text, the label keeps its previous one.
            if (const auto text = StartListOddsText(d, leg_, r)) SetDataText(o, *text);
        }
        ShowNumberColumn(NumberLabel, c.number);
        for (int r = 1; r <= 15; ++r) {
            Label* h = HorseLabel[r];
            const bool shown = c.horse >= 0 && !c.hintOnly;
            h->setVisible(shown);
            if (!shown) continue;
            h->move(c.horse, h->y());
            SetDataText(h, d.HorseLabels[leg_][r]);
        }
        // In hint-only mode every horse label was hidden above; row 1 alone comes back, carrying
        // kNoColumnHint at the horse column.
        if (c.hintOnly) {
            HorseLabel[1]->move(c.horse, HorseLabel[1]->y());
            SetDataText(HorseLabel[1], QString::fromUtf8(kNoColumnHint));
            HorseLabel[1]->show();
        }
    } else {
        // Before any import only the three notice lines change; the other labels stay as
        // FormCreate left them.
        ShowNotImportedLines(HorseLabel);
    }
    // Shrinking to the visible labels after every fill lets the window follow the chosen columns
    // and the name lengths.
    FitToVisibleChildren(this);
    repaint();
}

// ---- Leg start-list views beside the reduced-system window ----------------------------------

LegViewWindow::LegViewWindow(int leg)
    : Form(QStringLiteral("A%1").arg(leg), QStringLiteral("Avd %1").arg(leg), 194, 225), leg_(leg) {
    MakeToolWindow(this);
    for (int r = 1; r <= 15; ++r) {
        // Numbers sit at x 0 and horses at x 18, with rows 15 pixels apart; this family has no
        // percent or odds columns.
        const int y = 15 * (r - 1);
        const QString n = QString::number(r);
        NumberLabel[r] = MakeRowLabel(this, "n" + n, n, 0, y, 13, 13, Qt::AlignRight);
        HorseLabel[r] = MakeRowLabel(this, "h" + n, QString(), 18, y, -1, 15, Qt::AlignLeft);
    }
}

void LegViewWindow::FormShow() { move(CentredOnMainWindow(frameGeometry().size())); }

void LegViewWindow::FormActivate() {
    const SystemData& d = Sys();
    for (int r = 1; r <= 15; ++r)
        for (Label* l : {NumberLabel[r], HorseLabel[r]}) SetScratchedLook(l, d.HorseScratched[leg_][r] == 1);
    if (d.StartListEverImported == 1) {
        ShowNumberColumn(NumberLabel, 0);
        for (int r = 1; r <= 15; ++r) {
            // Every horse label is shown at x 18, even when its start number has no name.
            HorseLabel[r]->move(18, HorseLabel[r]->y());
            SetDataText(HorseLabel[r], d.HorseLabels[leg_][r]);
            HorseLabel[r]->show();
        }
    } else {
        ShowNotImportedLines(HorseLabel);
    }
    FitToVisibleChildren(this);
    repaint();
}

// Closing clears this leg's LegViewOpen flag in the shared data.
void LegViewWindow::FormClose() { Sys().LegViewOpen[std::size_t(leg_)] = 0; }

}  // namespace trabol
