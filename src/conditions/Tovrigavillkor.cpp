/*
 * Builds and runs the "Muut ehdot" window, which edits conditions on a row's start numbers held in
 * Sys(): how often each number may appear, number groups seen three at a time through a scroll
 * bar, equal and odd-number counts, and pair modes. The constructor lays out four framed panels
 * and wires their cells and boxes to private handlers. FormActivate then loads every control from
 * Sys() with signals blocked, so loading does not run those handlers. Each handler changes Sys()
 * first and repaints only the control it touched. Group controls always address GroupOfColumn, so
 * they follow the scroll position.
 */
#include "conditions/Tovrigavillkor.h"

#include <QSignalBlocker>

#include "conditions/ConditionResetUi.h"
#include "conditions/OtherConditions.h"
#include "conditions/TInfoovrigt.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"

namespace trabol {
namespace {

constexpr Colour kLabelBack = clPaleYellow;
// Number n's row sits at y 40 + 15 × (n − 1); for example, n = 16 gives 265, inside the 282-high
// frames.
constexpr int kRowTop = 40;
constexpr int kRowPitch = 15;
// Index 0 is the count panel's left edge; 160, 198 and 236 are the three group columns, shared by
// the group, Vaad./Poist. and pair panels so their boxes line up.
constexpr int kColumnLeft[4] = {0, 160, 198, 236};

// Nonzero is forbidden (red) and zero is allowed (lime), matching the legend labels at the bottom
// of the window.
Colour ForbiddenColour(int entry) { return entry != 0 ? clRed : clLime; }

Label* Caption(QWidget* parent, const QString& text, int x, int y, int w, int h, bool centred = true) {
    auto* l = new Label(parent, QString(), text, x, y, w, h);
    l->setColor(kLabelBack);
    if (centred) l->setAlignment(Qt::AlignCenter);
    return l;
}

// Cells are one pixel shorter than the row pitch, which leaves a gap between rows; the pointing
// cursor marks them as clickable.
Label* Cell(QWidget* parent, const QString& name, const QString& text, int x, int y, int w) {
    auto* l = new Label(parent, name, text, x, y, w, kRowPitch - 1);
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

void MaroonFrame(QWidget* parent, int x, int y, int w, int h) {
    auto* f = new QFrame(parent);
    f->setGeometry(x, y, w, h);
    f->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(128, 0, 0); }"));
    // lower() puts the frame beneath every sibling, so a frame created after earlier widgets does
    // not cover them.
    f->lower();
}

// Of a "Vaad." / "Poist." pair only the box just ticked stays ticked.
void UntickTheOther(QCheckBox* clicked, QCheckBox* other) {
    // Acts only when both boxes are ticked. Blocking the other box's signals keeps its untick from
    // re-entering the click handler for the same click.
    if (!clicked->isChecked() || !other->isChecked()) return;
    QSignalBlocker block(other);
    other->setChecked(false);
}

void SetGroupLabel(Label* l, bool member) {
    l->setColor(member ? clYellow : clWhite);
    l->setFontColor(member ? clBlack : clSilver);
}

}  // namespace

Tovrigavillkor::Tovrigavillkor() : Form(QStringLiteral("ovrigavillkor"), QStringLiteral("Muut ehdot"), 277, 498) {
    SetFixedBorder();
    setColor(clLightYellow);
    BuildCounts();
    BuildGroups();
    BuildEqualAndOdd();
    BuildPairs();

    // Legend for the red and lime colours that every count cell uses.
    auto* forbidden = new Label(this, QString(), QStringLiteral(" Kielletty "), 104, 448, -1, -1);
    forbidden->setColor(clRed);
    auto* allowed = new Label(this, QString(), QStringLiteral(" Sallittu "), 180, 448, -1, -1);
    allowed->setColor(clLime);
    Button23 = MakeButton(this, "Button23", "?", 104, 470, 25, 24);
    Button1 = MakeButton(this, "Button1", "Paluu", 195, 470, 75, 24);
    connect(Button23, &QPushButton::clicked, this, [] { Forms().Infoovrigt->Show(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
}

void Tovrigavillkor::BuildCounts() {
    MaroonFrame(this, 2, 2, 148, 282);
    Caption(this, QStringLiteral("Numeroiden lukum."), 6, 5, 140, 15);
    // Each number gets a row with its number shown at both ends and eight count cells, k = 0..7,
    // at x 22 + 14k; for example, k = 7 lands at 120.
    for (int n = 1; n <= kHorses; ++n) {
        int y = kRowTop + kRowPitch * (n - 1);
        for (int x : {6, 136}) {
            auto* number = new Label(this, QString(), QString::number(n), x, y, 14, kRowPitch - 1);
            number->setBold(true);
            number->setAlignment(Qt::AlignCenter);
        }
        for (int k = 0; k <= 7; ++k) {
            Label* cell = Cell(this, QStringLiteral("ovrn%1%2").arg(n).arg(k), QString::number(k), 22 + 14 * k, y, 13);
            CountLabel[n][k] = cell;
            // n and k are captured by value, so each cell reports its own number and count.
            connect(cell, &Label::clicked, this, [this, n, k] { CountLabelClicked(n, k); });
        }
    }
}

void Tovrigavillkor::BuildGroups() {
    MaroonFrame(this, 152, 2, 123, 282);
    Rullist = new QScrollBar(Qt::Horizontal, this);
    Rullist->setObjectName("Rullist");
    Rullist->setGeometry(156, 5, 115, 15);
    // With scroll value p the columns show groups p + 1 .. p + 3, so the top value kNumberGroups −
    // 3 puts the last group in column 3.
    Rullist->setRange(0, kNumberGroups - 3);
    connect(Rullist, &QScrollBar::valueChanged, this, [this] { ShowGroupColumns(); });
    Label160 = Caption(this, QStringLiteral("Ehdot nro:lle, 0 kpl"), 156, 22, 115, 15);
    Label160->setObjectName("Label160");
    for (int n = 1; n <= kHorses; ++n) {
        for (int c = 1; c <= 3; ++c) {
            Label* cell = Cell(this, QStringLiteral("ovrvlk%1%2").arg(n).arg(c), QString::number(n), kColumnLeft[c],
                               kRowTop + kRowPitch * (n - 1), 32);
            // Every cell starts as a non-member; FormActivate and ShowGroupColumns paint the
            // stored state.
            SetGroupLabel(cell, false);
            GroupLabel[n][c] = cell;
            connect(cell, &Label::clicked, this, [this, n, c] { GroupLabelClicked(n, c); });
        }
    }

    MaroonFrame(this, 100, 286, 175, 86);
    const char* rows[] = {"Korkein", "Alin", "Vaad.", "Poist."};
    const int rowY[] = {290, 312, 334, 352};
    for (int r = 0; r < 4; ++r) MakeText(this, rows[r], 104, rowY[r] + 2, 52, 16);
    for (int c = 1; c <= 3; ++c) {
        int x = kColumnLeft[c];
        ovrh[c] = new QSpinBox(this);
        ovrh[c]->setObjectName(QStringLiteral("ovrh%1").arg(c));
        ovrh[c]->setGeometry(x, rowY[0], 34, 20);
        ovrh[c]->setRange(0, 7);
        ovrl[c] = new QSpinBox(this);
        ovrl[c]->setObjectName(QStringLiteral("ovrl%1").arg(c));
        ovrl[c]->setGeometry(x, rowY[1], 34, 20);
        ovrl[c]->setRange(0, 15);
        ovrk[c] = MakeCheckBox(this, QStringLiteral("ovrk%1").arg(c), QString(), x + 9, rowY[2], 18, 17);
        ovrtb[c] = MakeCheckBox(this, QStringLiteral("ovrtb%1").arg(c), QString(), x + 9, rowY[3], 18, 17);
        // The spin boxes write straight into the highest and lowest of whichever group the column
        // shows at that moment, found through the current scroll position. They do not call
        // MarkConditionsChanged.
        connect(ovrh[c], &QSpinBox::valueChanged, this,
                [this, c](int v) { Sys().NumberGroupMax[std::size_t(GroupOfColumn(c))] = byte(v); });
        connect(ovrl[c], &QSpinBox::valueChanged, this,
                [this, c](int v) { Sys().NumberGroupMin[std::size_t(GroupOfColumn(c))] = byte(v); });
        // Both boxes of a column go through GroupBoxClicked, which is told which one fired so it
        // can untick the other.
        connect(ovrk[c], &QCheckBox::toggled, this, [this, c] { GroupBoxClicked(c, true); });
        connect(ovrtb[c], &QCheckBox::toggled, this, [this, c] { GroupBoxClicked(c, false); });
    }
}

void Tovrigavillkor::BuildEqualAndOdd() {
    MaroonFrame(this, 2, 286, 96, 210);
    Caption(this, QStringLiteral("Nrot.lukum."), 6, 289, 88, 15);
    MakeText(this, "Parill.", 8, 305, 42, 15)->setAlignment(Qt::AlignCenter);
    MakeText(this, "Pariton", 50, 305, 44, 15)->setAlignment(Qt::AlignCenter);
    // Counts run bottom-up: k = 7 sits at y 322 and each lower k one row further down, so k = 0
    // reaches 322 + 15 × 7 = 427.
    auto rowY = [](int k) { return 322 + kRowPitch * (7 - k); };
    for (int k = 1; k <= 7; ++k) {
        LL[k] = Cell(this, QStringLiteral("LL%1").arg(k), QString::number(k), 19, rowY(k), 20);
        connect(LL[k], &Label::clicked, this, [this, k] { SameNumberClicked(k); });
    }
    for (int k = 0; k <= 7; ++k) {
        LU[k] = Cell(this, QStringLiteral("LU%1").arg(k), QString::number(k), 62, rowY(k), 20);
        connect(LU[k], &Label::clicked, this, [this, k] { OddCountClicked(k); });
    }
    // Visible only while equal count 1 is forbidden; FormActivate and SameNumberClicked set its
    // visibility.
    LabelPar = new Label(this, "LabelPar", QStringLiteral("Minst 2 lika nr"), 4, 446, 92, 15);
    LabelPar->setAlignment(Qt::AlignCenter);
}

void Tovrigavillkor::BuildPairs() {
    MaroonFrame(this, 100, 376, 175, 66);
    Caption(this, QStringLiteral("Paria"), 104, 379, 50, 15);
    for (int r = 0; r < 2; ++r) MakeText(this, r == 0 ? "Vaad." : "Poist.", 104, 399 + 20 * r, 52, 16);
    for (int j = 1; j <= 3; ++j) {
        int x = kColumnLeft[j];
        MakeText(this, QStringLiteral("väh. %1").arg(j), x, 379, 36, 15)->setAlignment(Qt::AlignCenter);
        park[j] = MakeCheckBox(this, QStringLiteral("par%1k").arg(j), QString(), x + 9, 397, 18, 17);
        partb[j] = MakeCheckBox(this, QStringLiteral("par%1tb").arg(j), QString(), x + 9, 417, 18, 17);
        connect(park[j], &QCheckBox::toggled, this, [this, j] { PairBoxClicked(j, true); });
        connect(partb[j], &QCheckBox::toggled, this, [this, j] { PairBoxClicked(j, false); });
    }
}

// Placement at creation only; FormActivate moves the window again on every activation.
void Tovrigavillkor::FormCreate() { PlaceOnScreen(470, 160); }

void Tovrigavillkor::FormActivate() {
    SystemData& d = Sys();
    TV75x* main = Forms().V75x;
    // Anchored 470 to the right of and 82 below the main window each time it is activated.
    move(main->x() + 470, main->y() + 82);

    for (int j = 1; j <= 3; ++j) {
        QSignalBlocker b1(park[j]), b2(partb[j]);
        // Per column, PairModes 1 ticks Vaad., 2 ticks Poist., and any other value leaves both
        // boxes unticked.
        park[j]->setChecked(d.PairModes[std::size_t(j)] == 1);
        partb[j]->setChecked(d.PairModes[std::size_t(j)] == 2);
    }
    LabelPar->setVisible(d.SameNumberForbidden[1] == 1);
    for (int k = 1; k <= 7; ++k) LL[k]->setColor(ForbiddenColour(d.SameNumberForbidden[std::size_t(k)]));
    for (int k = 0; k <= 7; ++k) LU[k]->setColor(ForbiddenColour(d.OddCountForbidden[std::size_t(k)]));
    for (int n = 1; n <= kHorses; ++n)
        for (int k = 0; k <= 7; ++k)
            CountLabel[n][k]->setColor(ForbiddenColour(d.NumberCountForbidden[std::size_t(n)][std::size_t(k)]));

    {
        // The scroll bar returns to the first three groups. Its signal is blocked, so
        // ShowGroupColumns is called explicitly below.
        QSignalBlocker block(Rullist);
        Rullist->setValue(0);
    }
    Label160->setText(QString::fromStdString(NumberGroupHeading(d.NumberGroupUsedCount)));
    ShowGroupColumns();
    d.ComputedResultCleared = 0;
}

void Tovrigavillkor::ShowGroupColumns() {
    const SystemData& d = Sys();
    for (int c = 1; c <= 3; ++c) {
        const auto g = std::size_t(GroupOfColumn(c));
        for (int n = 1; n <= kHorses; ++n) SetGroupLabel(GroupLabel[n][c], d.NumberGroupMember[std::size_t(n)][g] == 1);
        // Blocked so that loading does not run the spin-box lambdas or GroupBoxClicked, which
        // would write back into Sys() and recompute the group flags.
        QSignalBlocker b1(ovrh[c]), b2(ovrl[c]), b3(ovrk[c]), b4(ovrtb[c]);
        ovrh[c]->setValue(d.NumberGroupMax[g]);
        ovrl[c]->setValue(d.NumberGroupMin[g]);
        ovrk[c]->setChecked(d.NumberGroupRequired[g] == 1);
        ovrtb[c]->setChecked(d.NumberGroupRemoved[g] == 1);
    }
}

void Tovrigavillkor::CountLabelClicked(int number, int count) {
    // A reference, so FlipForbidden changes Sys() itself and the recolour below reads the new
    // value.
    flag& entry = Sys().NumberCountForbidden[std::size_t(number)][std::size_t(count)];
    FlipForbidden(entry);
    CountLabel[number][count]->setColor(ForbiddenColour(entry));
    MarkConditionsChanged();
}

void Tovrigavillkor::GroupLabelClicked(int number, int column) {
    SystemData& d = Sys();
    int g = GroupOfColumn(column);
    // The colour is read back from Sys() after the toggle instead of being inverted locally, so it
    // matches the stored membership.
    ToggleNumberGroupMember(d, number, g);
    SetGroupLabel(GroupLabel[number][column], d.NumberGroupMember[std::size_t(number)][std::size_t(g)] == 1);
    MarkConditionsChanged();
}

void Tovrigavillkor::GroupBoxClicked(int column, bool required) {
    // The box that fired goes first: ticking Vaad. unticks Poist. in the same column, and the
    // reverse.
    UntickTheOther(required ? ovrk[column] : ovrtb[column], required ? ovrtb[column] : ovrk[column]);
    SystemData& d = Sys();
    // Both current box states go to SetNumberGroupFlags. The heading is rebuilt after that call,
    // so it shows the used count as the call leaves it.
    SetNumberGroupFlags(d, GroupOfColumn(column), ovrk[column]->isChecked(), ovrtb[column]->isChecked());
    Label160->setText(QString::fromStdString(NumberGroupHeading(d.NumberGroupUsedCount)));
}

void Tovrigavillkor::SameNumberClicked(int k) {
    SystemData& d = Sys();
    int32& entry = d.SameNumberForbidden[std::size_t(k)];
    // For equal count 1, the caption is built before the flip and the label is shown only if the
    // flag is now 1. For other counts, the flag is flipped first and the caption is rebuilt only
    // while count 1 is forbidden, that is, while LabelPar is visible.
    if (k == 1) {
        LabelPar->setText(QString::fromStdString(SameNumberCaption(d)));
        FlipForbidden(entry);
        LabelPar->setVisible(entry == 1);
    } else {
        FlipForbidden(entry);
        if (d.SameNumberForbidden[1] == 1) LabelPar->setText(QString::fromStdString(SameNumberCaption(d)));
    }
    LL[k]->setColor(ForbiddenColour(entry));
    MarkConditionsChanged();
}

void Tovrigavillkor::OddCountClicked(int k) {
    int32& entry = Sys().OddCountForbidden[std::size_t(k)];
    FlipForbidden(entry);
    LU[k]->setColor(ForbiddenColour(entry));
    MarkConditionsChanged();
}

void Tovrigavillkor::PairBoxClicked(int column, bool required) {
    UntickTheOther(required ? park[column] : partb[column], required ? partb[column] : park[column]);
    // The conditions are marked changed before SetPairMode stores the column's mode from both
    // boxes.
    MarkConditionsChanged();
    SetPairMode(Sys(), column, park[column]->isChecked(), partb[column]->isChecked());
}

}  // namespace trabol
