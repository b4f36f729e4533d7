/*
 * Edits the horse-number conditions two at a time: Position() picks the pair shown, condition p on
 * the left side and p + 1 on the right. Each side has a cell grid by leg and start number,
 * hit-count labels 0–7, an active box, a comment, and clear, copy and paste buttons. All condition
 * data lives in SystemData. Handlers change it through the HorseConditions functions, repaint
 * cells with PaintCell and count labels with UpdateConditionCounts, and mostly invalidate the
 * computed result. FormActivate rebuilds the whole view from SystemData, so changes made elsewhere
 * appear on the next activation.
 */
#include "conditions/TRadvillkor.h"

#include "conditions/ConditionResetUi.h"
#include "conditions/HorseConditions.h"
#include "conditions/TGruppvillkor.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Dialogs.h"

namespace trabol {
namespace {

// Start number h is drawn at y = 96 + 15·(h − 1) and leg l at x = left + 23·(l − 1). Horse 3 of
// leg 2 on side 1 therefore lands at (35, 126).
constexpr int kGridTop = 96;     // top of start number 1
constexpr int kColumnStep = 23;  // legs
constexpr int kRowStep = 15;     // start numbers
// Count label k sits at y = 96 + 32·(7 − k), so count 7 is at 96 and count 0 at 320.
constexpr int kCountStep = 32;   // hit-count labels, 7 at the top
// Index 0 is padding, so sides can be indexed as 1 and 2.
constexpr int kSideLeft[3] = {0, 12, 232};

// Decorative maroon line; it must not take the clicks meant for the cells.
void Line(QWidget* parent, int x, int y, int w, int h) {
    auto* s = new Shape(parent, QString(), x, y, w, h, clMaroon);
    s->setPenColor(clMaroon);
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Thin factory in the Label constructor's argument order; width and height pass -1 when omitted.
Label* Named(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w = -1, int h = -1) {
    return new Label(parent, name, caption, x, y, w, h);
}

}  // namespace

TRadvillkor::TRadvillkor()
    : Form(QStringLiteral("Radvillkor"), QStringLiteral("Ehdot hevosten numeron mukaisesti"), 446, 551) {
    SetFixedBorder();
    setColor(clLightYellow);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(8);
    setFont(arial);

    Vlkrubrik = Named(this, "Vlkrubrik", "Hevosen numero, 0 kpl", 12, 6, 240, 18);
    Vlkrubrik->setBold(true);
    Nollaradvlk = MakeButton(this, "Nollaradvlk", "0", 256, 6, 20, 18);
    Laktiva = Named(this, "Laktiva", "aktiva: 100 st", 300, 8, 134, 16);
    Laktiva->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setGeometry(12, 28, 422, 17);
    // The range 1..99 keeps the right side's condition p + 1 within 1..100.
    ScrollBar1->setRange(1, 99);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(1);
    ScrollBar1->setValue(1);

    BuildGrid(1, kSideLeft[1]);
    BuildGrid(2, kSideLeft[2]);

    auto* forbidden = Named(this, "Label17", "  Kiellety lukum.  ", 12, 422);
    forbidden->setColor(clRed);
    auto* allowed = Named(this, "Label21", "  Sallittu lukum.  ", 140, 422);
    allowed->setColor(clLime);
    Named(this, "Label16", "Merkitse valintasi mukaan hevosten numerot eri lähdöistä,", 12, 452);
    Named(this, "Label22", "jotka voivat olla tai eivät ole jokaisessa pelatussa rivissä.", 12, 468);

    Button9 = MakeButton(this, "Button9", "Gruppvillkor", 12, 515, 90, 25);
    Button9->hide();
    auto* back = MakeButton(this, "Button2", "Paluu", 359, 515, 75, 25);

    // These connections come after both grids are built, because they read Cell, Count, Aktiv and
    // Comment, which BuildGrid fills.
    for (int side = 1; side <= 2; ++side) {
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int h = 1; h <= kHorses; ++h)
                connect(Cell[side][leg][h], &Label::mouseDown, this,
                        [this, side, leg, h] { CellPressed(side, leg, h); });
        for (int k = 0; k <= 7; ++k)
            connect(Count[side][k], &Label::clicked, this, [this, side, k] { CountClicked(side, k); });
        connect(Aktiv[side], &QCheckBox::toggled, this, [this, side] { AktivClicked(side); });
        connect(Comment[side], &QLineEdit::textChanged, this, [this, side] { CommentChanged(side); });
    }
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(Nollaradvlk, &QPushButton::clicked, this, [this] { NollaradvlkClick(); });
    connect(back, &QPushButton::clicked, this, [this] { Close(); });
    // Opens the group-condition window. The button is hidden at construction.
    connect(Button9, &QPushButton::clicked, this, [] { Forms().Gruppvillkor->Show(); });
}

void TRadvillkor::BuildGrid(int side, int left) {
    // Object names by side and leg. Row 0 and entry 0 are empty, so both can be indexed from 1.
    static const char* const kLegLabels[3][8] = {
        {},
        {"", "Label19", "Label18", "Label5", "Label6", "Label7", "Label8", "Label9"},
        {"", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label20"},
    };
    Vnr[side] = Named(this, QStringLiteral("Vnr%1").arg(side), QString::number(side), left, 52, 40, 20);
    Vnr[side]->setFontSpec(QStringLiteral("Arial"), 16, true);
    Aktiv[side] = MakeCheckBox(this, QStringLiteral("aktiv%1").arg(side), QString(), left + 48, 54, 16, 16);
    Named(this, QStringLiteral("Label%1").arg(side + 2), "aktiiv.", left + 66, 55);

    for (int leg = 1; leg <= kLegs; ++leg) {
        auto* head = Named(this, kLegLabels[side][leg], QString::number(leg), left + kColumnStep * (leg - 1), 80, 21, 14);
        head->setAlignment(Qt::AlignCenter);
        head->setBold(true);
        for (int h = 1; h <= kHorses; ++h) {
            auto* cell = Named(this, QStringLiteral("v%1a%2%3").arg(side).arg(leg).arg(h), QString::number(h),
                               left + kColumnStep * (leg - 1), kGridTop + kRowStep * (h - 1), 21, 14);
            cell->setColor(clWhite);
            cell->setBold(true);
            cell->setAlignment(Qt::AlignCenter);
            Cell[side][leg][h] = cell;
        }
    }
    // The count column starts 4 pixels right of seven leg columns: left + 161 + 4, which is 177 on
    // side 1 and 397 on side 2.
    const int countLeft = left + 7 * kColumnStep + 4;
    for (int k = 0; k <= 7; ++k) {
        auto* count = Named(this, QStringLiteral("v%1%2").arg(side).arg(k), QString::number(k), countLeft,
                            kGridTop + kCountStep * (7 - k), 20, 14);
        count->setColor(clWhite);
        count->setBold(true);
        count->setAlignment(Qt::AlignCenter);
        // Counts start disabled; UpdateConditionCounts enables the ones that can occur.
        count->setEnabled(false);
        Count[side][k] = count;
    }

    // Frames: lines in the gaps between the cells and around the counts.
    for (int i = 0; i <= kLegs; ++i) Line(this, left - 2 + kColumnStep * i, kGridTop - 1, 1, kRowStep * kHorses + 1);
    for (int j = 0; j <= kHorses; ++j) Line(this, left - 2, kGridTop - 1 + kRowStep * j, kColumnStep * kLegs + 1, 1);
    // The count column's frame is 32·7 + 16 = 240 tall, from y = 95 to just under the count-0
    // label at y = 335.
    Line(this, countLeft - 2, kGridTop - 1, 1, kCountStep * 7 + 16);
    for (int i = 0; i <= 7; ++i) Line(this, countLeft - 2, kGridTop - 1 + kCountStep * i, 24, 1);
    Line(this, countLeft - 2, kGridTop + kCountStep * 7 + 15, 24, 1);

    Named(this, QStringLiteral("Label%1").arg(side), "Kommentit", left, 342);
    Comment[side] = MakeEdit(this, QStringLiteral("Edit%1").arg(side), QString(), left, 358, 188, 21);

    // Names per side of the clear, copy and paste buttons, in that order.
    static const char* const kButtons[3][3] = {{}, {"Button7", "Button1", "Button4"}, {"Button8", "Button5", "Button6"}};
    auto* clear = MakeButton(this, kButtons[side][0], "Tyhjennä", left, 386, 62, 23);
    auto* copy = MakeButton(this, kButtons[side][1], "Kopioi", left + 63, 386, 62, 23);
    auto* paste = MakeButton(this, kButtons[side][2], "Liitä", left + 126, 386, 62, 23);
    connect(clear, &QPushButton::clicked, this, [this, side] { ClearCondition(side); });
    connect(copy, &QPushButton::clicked, this, [this, side] { CopyCondition(side); });
    connect(paste, &QPushButton::clicked, this, [this, side] { PasteCondition(side); });
}

void TRadvillkor::FormCreate() { PlaceOnScreen(170, 20); }

// Closing this window also closes the group-condition window.
void TRadvillkor::FormClose() { Forms().Gruppvillkor->Close(); }

// ---- Painting ------------------------------------------------------------------

void TRadvillkor::PaintCell(int side, int leg, int horse) {
    const SystemData& d = Sys();
    // A cell is coloured when the shown condition holds that leg and horse. Its colour comes from
    // the horse's mark in Marks[leg][0].
    bool ticked = d.HorseConditionCells[leg][horse][ShownCondition(side)] != 0;
    Cell[side][leg][horse]->setColor(ticked ? GroupColour(d.Marks[leg][0][horse]) : clWhite);
}

void TRadvillkor::SetUsedHeading() {
    Vlkrubrik->setText(QStringLiteral("Ehdot hevosten n:o, %1 kpl").arg(Sys().HorseCondUsedCount));
}

void TRadvillkor::CountActiveConditions() {
    // The qualified call reaches the free function of the same name instead of recursing into this
    // member.
    int n = trabol::CountActiveConditions(Sys());
    Laktiva->setText(QStringLiteral("aktiiv.: %1 kpl").arg(n));
    // The count is also shown on the main window's Lsnvlk label.
    Forms().V75x->Lsnvlk->setText(QString::number(n));
}

void TRadvillkor::UpdateConditionCounts(int side) {
    SystemData& d = Sys();
    const int c = ShownCondition(side);
    // When the helper returns true, the heading of used conditions is rewritten.
    if (trabol::UpdateConditionCounts(d, c)) SetUsedHeading();
    for (int k = 7; k >= 0; --k) {
        Label* label = Count[side][k];
        // Each of the eight labels shows its state: white and disabled when the count cannot
        // occur, lime when allowed, red when forbidden.
        switch (HorseHitCountState(d, c, k)) {
        case HitCountState::Unreachable:
            label->setEnabled(false);
            label->setColor(clWhite);
            break;
        case HitCountState::Allowed:
            label->setEnabled(true);
            label->setColor(clLime);
            break;
        case HitCountState::Forbidden:
            label->setEnabled(true);
            label->setColor(clRed);
            break;
        }
    }
}

void TRadvillkor::RefreshConditionPair() {
    const SystemData& d = Sys();
    // Side 1 shows condition p and side 2 shows condition p + 1.
    const int p = Position();
    Vnr[1]->setText(QString::number(p));
    Vnr[2]->setText(QString::number(p + 1));
    Comment[1]->setText(QString::fromStdString(d.HorseCondComment[std::size_t(p)]));
    Comment[2]->setText(QString::fromStdString(d.HorseCondComment[std::size_t(p + 1)]));
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) {
            PaintCell(1, leg, h);
            PaintCell(2, leg, h);
        }
}

// ---- Handlers ------------------------------------------------------------------

void TRadvillkor::FormActivate() {
    SystemData& d = Sys();
    CountActiveConditions();
    d.HorseCondClipboardValid = 0;
    // Cells of horses that are no longer marked are dropped before painting and counting, so cells
    // and counts reflect only marked horses.
    DropUnmarkedHorseCells(d);
    SetUsedHeading();
    Forms().V75x->Lsnvlk->setText(QString::number(d.HorseCondActiveCount));
    const int p = Position();
    Comment[1]->setText(QString::fromStdString(d.HorseCondComment[std::size_t(p)]));
    Comment[2]->setText(QString::fromStdString(d.HorseCondComment[std::size_t(p + 1)]));
    Aktiv[1]->setChecked(d.HorseCondActive[std::size_t(p)] == 1);
    Aktiv[2]->setChecked(d.HorseCondActive[std::size_t(p + 1)] == 1);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) {
            const bool marked = d.Marks[leg][0][h] != 0;
            for (int side = 1; side <= 2; ++side) {
                // An unmarked horse's number is written white on white.
                Cell[side][leg][h]->setFontColor(marked ? clBlack : clWhite);
                // Marked cells take their condition colour; unmarked ones are blanked whatever
                // their stored data.
                if (marked) PaintCell(side, leg, h);
                else Cell[side][leg][h]->setColor(clWhite);
            }
        }
    UpdateConditionCounts(1);
    UpdateConditionCounts(2);
}

void TRadvillkor::CellPressed(int side, int leg, int horse) {
    SystemData& d = Sys();
    // ToggleHorseConditionCell is given no leg or horse. The pressed cell reaches it only through
    // HorseCondClickedCode, so that code must be set first.
    d.HorseCondClickedCode = HorseCellCode(side, leg, horse);
    HorseCell cell;
    // A press that does not decode, or that falls on an unmarked horse, changes nothing.
    if (!DecodeHorseCellCode(d.HorseCondClickedCode, cell) || d.Marks[cell.leg][0][cell.horse] == 0) return;
    const int c = ShownCondition(side);
    // Pressing a cell switches its condition on, both in the box and in SystemData.
    Aktiv[side]->setChecked(true);
    d.HorseCondActive[std::size_t(c)] = 1;
    CountActiveConditions();
    // The cell is repainted only when the toggle returns true, but the counts are recomputed
    // either way.
    if (ToggleHorseConditionCell(d, Position(), side)) PaintCell(side, cell.leg, cell.horse);
    UpdateConditionCounts(side);
    ClearComputedResult();
}

void TRadvillkor::CountClicked(int side, int k) {
    SystemData& d = Sys();
    const int c = ShownCondition(side);
    // Counts that cannot occur have disabled labels and take no click.
    if (d.HorseCountUnreachable[k][c] != 0) return;
    // The toggle returns the new state: true means forbidden and paints red, false paints lime.
    Count[side][k]->setColor(ToggleHorseCountForbidden(d, c, k) ? clRed : clLime);
    ResetComputedSystem();
}

void TRadvillkor::ScrollBar1Change() {
    const SystemData& d = Sys();
    // Scrolling repaints and recounts both sides and sets the active boxes to the new pair.
    RefreshConditionPair();
    UpdateConditionCounts(1);
    UpdateConditionCounts(2);
    const int p = Position();
    Aktiv[1]->setChecked(d.HorseCondActive[std::size_t(p)] != 0);
    Aktiv[2]->setChecked(d.HorseCondActive[std::size_t(p + 1)] != 0);
}

void TRadvillkor::AktivClicked(int side) {
    Sys().HorseCondActive[std::size_t(ShownCondition(side))] = Aktiv[side]->isChecked() ? 1 : 0;
    CountActiveConditions();
    ClearComputedResult();
}

void TRadvillkor::CommentChanged(int side) {
    Sys().HorseCondComment[std::size_t(ShownCondition(side))] =
        StoredConditionComment(Comment[side]->text().toStdString());
}

void TRadvillkor::CopyCondition(int side) {
    // The comment text is copied along with the condition.
    CopyHorseCondition(Sys(), ShownCondition(side), Comment[side]->text().toStdString());
}

void TRadvillkor::PasteCondition(int side) {
    // When PasteHorseCondition returns false, the window is left as it is.
    if (!PasteHorseCondition(Sys(), ShownCondition(side))) return;
    // Both sides are repainted, but only the pasted side is recounted.
    RefreshConditionPair();
    UpdateConditionCounts(side);
}

void TRadvillkor::ClearCondition(int side) {
    ClearHorseCondition(Sys(), ShownCondition(side));
    // If the edit held text, clearing it runs CommentChanged, so the stored comment follows.
    Comment[side]->clear();
    RefreshConditionPair();
    UpdateConditionCounts(side);
    ClearComputedResult();
}

void TRadvillkor::NollaradvlkClick() {
    // Nothing is reset unless the user answers yes.
    if (!AskYesNo("Otetaanko kaikki ehdot pois?")) return;
    SystemData& d = Sys();
    ResetComputedSystem();
    ResetAllHorseConditions(d);
    Comment[1]->clear();
    Comment[2]->clear();
    Vlkrubrik->setText(QStringLiteral("Ehdot hevosten n:o, 0 st"));
    Forms().V75x->Lsnvlk->setText(QString::number(d.HorseCondActiveCount));
    // Every cell on both sides is blanked to match the reset data.
    for (int side = 1; side <= 2; ++side)
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int h = 1; h <= kHorses; ++h) Cell[side][leg][h]->setColor(clWhite);
    // No condition has a cell now: every hit count is out of reach.
    UpdateConditionCounts(1);
    UpdateConditionCounts(2);
}

}  // namespace trabol
