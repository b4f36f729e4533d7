/*
 * Edits the scoring conditions held in the shared SystemData, one at a time. ScoringCurrent picks
 * the condition, the scroll bar changes it, and LoadScoringCondition copies its points, sum and
 * product limits, switches and comment into the controls. Each control's handler writes its value
 * straight back into the arrays at index ScoringCurrent and calls ScoringResetComputedSystem,
 * which marks the conditions changed. While ScoringLoading is 1, the handlers that check it
 * neither store nor mark, because putting a condition on show fires the same signals. The fill
 * buttons change the data through the ScoringFills functions, then push it into the grid with
 * ShowFilledPoints.
 */
#include "conditions/TChansvillkor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>

#include "conditions/ConditionResetUi.h"
#include "conditions/ScoringConditions.h"
#include "conditions/ScoringFile.h"
#include "conditions/TInfoChans.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/NumberText.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Dialogs.h"

namespace trabol {
namespace {

// Grid geometry: the column of leg l starts at kGridLeft + kColumnPitch*(l-1), e.g. leg 3 at 28 +
// 82 = 110; the row of horse h at kGridTop + kRowPitch*(h-1), e.g. horse 10 at 24 + 198 = 222.
constexpr int kGridLeft = 28;
constexpr int kGridTop = 24;
constexpr int kColumnPitch = 41;
constexpr int kRowPitch = 22;
// The zero counts offered by the five radio buttons of each product limit; index i of Hnollor and
// Lnollor stands for kZeroCounts[i].
constexpr int kZeroCounts[5] = {0, 3, 6, 9, 12};
const QString kStrFilter = QStringLiteral("Streck/chans/poäng (*.str)");
// Only a condition whose comment equals this text exactly shows the payout range when a product
// limit changes.
const std::string kStreck100 = "Streck - 100";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A panel with its heading centred in a bold 16-pixel strip along the top; callers place their
// controls from y 26 down.
Panel* HeadedPanel(QWidget* parent, const QString& name, const QString& heading, int x, int y, int w, int h) {
    auto* p = new Panel(parent, name, QString(), x, y, w, h);
    auto* title = MakeText(p, heading, 0, 4, w, 16);
    title->setAlignment(Qt::AlignCenter);
    title->setBold(true);
    return p;
}

}  // namespace

TChansvillkor::TChansvillkor()
    : Form(QStringLiteral("Chansvillkor"), QStringLiteral("Pisteytysehdot"), 681, 533) {
    SetFixedBorder();
    setColor(clLightYellow);
    BuildGrid();
    BuildSumPanel();
    BuildProductPanel();
    BuildButtons();
}

// ---- Layout ------------------------------------------------------------------------

void TChansvillkor::BuildGrid() {
    for (int l = 1; l <= kLegs; ++l) {
        int x = kGridLeft + kColumnPitch * (l - 1);
        MakeText(this, QString::number(l), x, 6, 39, 16)->setAlignment(Qt::AlignCenter);
        for (int h = 1; h <= kHorses; ++h) {
            auto* e = new QSpinBox(this);
            e->setObjectName(QStringLiteral("vch%1%2").arg(l).arg(h));
            e->setGeometry(x, kGridTop + kRowPitch * (h - 1), 39, 21);
            e->setRange(0, kMaxPoints);
            vch[l][h] = e;
            // The boxes of leg 1, horses 1 and 10, store only when editing finishes (Enter or
            // leaving the box), so a value typed there is not yet in SystemData.
            // CommitPendingPointEdits catches it before the condition changes or the window
            // closes. Every other box stores on each change of value, arrow clicks included.
            if (l == 1 && (h == 1 || h == 10))
                connect(e, &QSpinBox::editingFinished, this, [this, l, h] { PointEntry(l, h); });
            else
                connect(e, &QSpinBox::valueChanged, this, [this, l, h] { PointEntry(l, h); });
        }
        // Sum of the leg's points, below its column; ShowLegSums writes it.
        LabelS[l] = new Label(this, QStringLiteral("LabelS%1").arg(l), "0", x, 380, 39, 18);
        LabelS[l]->setAlignment(Qt::AlignCenter);
        LabelS[l]->setBold(true);
    }
    for (int h = 1; h <= kHorses; ++h) {
        int y = kGridTop + kRowPitch * (h - 1) + 2;
        // Horse numbers on both sides of the grid: right-aligned at the left edge, and just after
        // the last leg column.
        MakeText(this, QString::number(h), 4, y, 20, 17)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        MakeText(this, QString::number(h), kGridLeft + kColumnPitch * kLegs, y, 20, 17);
    }
    MakeText(this, "S:a", 4, 381, 22, 16);
}

void TChansvillkor::BuildSumPanel() {
    LVnr = new Label(this, "LVnr", "Ehto n:o 1", 345, 6, 120, 17);
    LVnr->setBold(true);
    Laktiva = new Label(this, "Laktiva", "aktiiv. 0 kpl", 560, 6, 115, 17);
    Laktiva->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setGeometry(345, 26, 330, 17);
    // One position per condition, numbered from 1 like ScoringCurrent.
    ScrollBar1->setRange(1, kConditions);
    ScrollBar1->setPageStep(5);
    // Takes the focus on a click, so that a pending point entry is stored first.
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });

    MakeText(this, "Kommentit", 345, 78, 100, 16);
    Edit1 = MakeEdit(this, "Edit1", QString(), 345, 94, 330, 21);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    Labellegstakr = new Label(this, "Labellegstakr", QString(), 345, 118, 330, 16);
    Labellegstakr->hide();

    Panel1 = HeadedPanel(this, "Panel1", "Rivin summa", 345, 138, 330, 118);
    MakeText(Panel1, "Min:", 10, 29, 28, 16);
    SEMin = new QSpinBox(Panel1);
    SEMin->setObjectName("SEMin");
    SEMin->setGeometry(40, 26, 60, 22);
    SEMin->setRange(0, kMaxPointSum);
    MakeText(Panel1, "Max:", 115, 29, 28, 16);
    SEMax = new QSpinBox(Panel1);
    SEMax->setObjectName("SEMax");
    SEMax->setGeometry(145, 26, 60, 22);
    SEMax->setRange(0, kMaxPointSum);
    // The start values are set before the handlers are connected, so they store nothing.
    SEMax->setValue(kMaxPointSum);
    connect(SEMin, &QSpinBox::valueChanged, this, [this] { SumLimitChange(false); });
    connect(SEMax, &QSpinBox::valueChanged, this, [this] { SumLimitChange(true); });
    // Must come after Panel1 exists, since BuildTestSwitches puts its controls into it.
    BuildTestSwitches(true, QPoint(225, 27), QPoint(10, 57), QPoint(75, 54));
    MakeText(Panel1, "Alin", 170, 72, 50, 14)->setAlignment(Qt::AlignCenter);
    MakeText(Panel1, "Korkein", 240, 72, 50, 14)->setAlignment(Qt::AlignCenter);
    MakeText(Panel1, "Lähtö 1+2+3+4+5+6+7", 10, 90, 150, 16);
    Legstaverde = new Label(Panel1, "Legstaverde", "0", 170, 88, 50, 18);
    Hogstaverde = new Label(Panel1, "Hogstaverde", "0", 240, 88, 50, 18);
    for (Label* l : {Legstaverde, Hogstaverde}) {
        l->setColor(clWhite);
        l->setAlignment(Qt::AlignCenter);
    }
}

void TChansvillkor::BuildProductPanel() {
    Panel2 = HeadedPanel(this, "Panel2", "Pisteiden tulo", 345, 262, 330, 160);
    MakeText(Panel2, "nollia", 110, 26, 45, 16);
    MakeText(Panel2, "Korkein", 10, 47, 48, 16);
    MakeText(Panel2, "Alin", 10, 73, 48, 16);
    Editmax = MakeEdit(Panel2, "Editmax", "10000", 60, 44, 46, 21);
    Editmin = MakeEdit(Panel2, "Editmin", "1", 60, 70, 46, 21);
    // A mantissa has at most five digits; the zero count is chosen apart, on the radios.
    for (QLineEdit* e : {Editmax, Editmin}) e->setMaxLength(5);
    connect(Editmax, &QLineEdit::textChanged, this, [this] { MantissaEntry(true); });
    connect(Editmin, &QLineEdit::textChanged, this, [this] { MantissaEntry(false); });
    upperZeros_ = new QButtonGroup(this);
    lowerZeros_ = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        int z = kZeroCounts[i];
        int x = 160 + 30 * i;
        MakeText(Panel2, QString::number(z), x, 26, 24, 16)->setAlignment(Qt::AlignCenter);
        Hnollor[i] = MakeRadio(Panel2, QStringLiteral("Hnollor%1").arg(z), QString(), x + 4, 46, 18, 18);
        Lnollor[i] = MakeRadio(Panel2, QStringLiteral("Lnollor%1").arg(z), QString(), x + 4, 72, 18, 18);
        upperZeros_->addButton(Hnollor[i]);
        lowerZeros_->addButton(Lnollor[i]);
        // Only the button being checked acts; the one the exclusive group unchecks reports false
        // and is ignored.
        connect(Hnollor[i], &QRadioButton::toggled, this, [this, z](bool on) {
            if (on) ZeroChoice(true, z);
        });
        connect(Lnollor[i], &QRadioButton::toggled, this, [this, z](bool on) {
            if (on) ZeroChoice(false, z);
        });
    }
    // Default choice: 12 zeros for the upper limit, 0 for the lower.
    Hnollor[4]->setChecked(true);
    Lnollor[0]->setChecked(true);

    BuildTestSwitches(false, QPoint(10, 100), QPoint(90, 101), QPoint(155, 98));

    MakeText(Panel2, "Lähtö", 10, 132, 40, 16);
    for (int k = 1; k <= kLegs; ++k) {
        int x = 50 + 22 * (k - 1);
        L[k] = new Label(Panel2, QStringLiteral("L%1").arg(k), QString::number(k), x, 132, 12, 16);
        L[k]->setBold(true);
        // The leg labels and the dots between them stay hidden until ShowScoringPointRange shows
        // as many as there are legs with points.
        L[k]->hide();
        if (k < kLegs) {
            Lp[k] = new Label(Panel2, QStringLiteral("L%1p").arg(k), ".", x + 12, 132, 8, 16);
            Lp[k]->hide();
        }
    }
}

// Shared by both panels, and the chosen panel must already be built. The "Aseta" and "Poista"
// labels sit on the same spot; ShowModeLabels keeps just one of them visible.
void TChansvillkor::BuildTestSwitches(bool sum, QPoint box, QPoint status, QPoint button) {
    Panel* panel = sum ? Panel1 : Panel2;
    const QString prefix = sum ? QStringLiteral("Summa") : QStringLiteral("Produkt");
    QCheckBox* active = MakeCheckBox(panel, "CB" + prefix + "aktiv", "aktiiv.", box.x(), box.y(), 80, 20);
    connect(active, &QCheckBox::toggled, this, [this, sum] { ActiveBoxClick(sum); });
    auto makeStatus = [&](const char* suffix, const char* caption, const char* hint) {
        auto* l = new Label(panel, prefix + "status" + suffix, caption, status.x(), status.y(), 60, 18);
        l->setToolTip(QString::fromUtf8(hint));
        l->setBold(true);
        return l;
    };
    Label* keep = makeStatus("K", "Aseta", "Alla rader ska vara inom intervallet");
    Label* remove = makeStatus("T", "Poista", "Tar bort raderna inom intervallet");
    remove->hide();
    QPushButton* flip = MakeButton(panel, sum ? "Button10" : "Button11", "Vaihda", button.x(), button.y(), 60, 23);
    // In each of the four assignments that follow, ?: picks one of two members of the same pointer
    // type, so the expression is an lvalue and the assignment writes the chosen member.
    connect(flip, &QPushButton::clicked, this, [this, sum] { ModeSwitch(sum); });
    (sum ? CBSummaaktiv : CBProduktaktiv) = active;
    (sum ? SummastatusK : ProduktstatusK) = keep;
    (sum ? SummastatusT : ProduktstatusT) = remove;
    (sum ? Button10 : Button11) = flip;
}

void TChansvillkor::BuildButtons() {
    Button1 = MakeButton(this, "Button1", "Poista", 345, 48, 70, 24);
    Nollaradvlk = MakeButton(this, "Nollaradvlk", "0", 420, 48, 30, 24);
    Nollaradvlk->setToolTip(QStringLiteral("Nolla alla villkor"));
    Button8 = MakeButton(this, "Button8", "Kopioi", 530, 48, 70, 24);
    Button9 = MakeButton(this, "Button9", "Liitä", 605, 48, 70, 24);
    Button5 = MakeButton(this, "Button5", "Prosenttijakauma", 4, 406, 120, 24);
    Button15 = MakeButton(this, "Button15", "Järjestys", 128, 406, 84, 24);
    Button17 = MakeButton(this, "Button17", "Lähtönumero", 216, 406, 96, 24);
    KnappS100 = MakeButton(this, "KnappS100", "100", 4, 434, 50, 24);
    KnappAngra = MakeButton(this, "KnappAngra", "Kumoa", 58, 434, 66, 24);
    // Enabled only once "100" has filled Undo.
    KnappAngra->setEnabled(false);
    KnappProdukt = MakeButton(this, "KnappProdukt", "Begränsa produkten", 128, 434, 120, 24);
    Button14 = MakeButton(this, "Button14", "Ordning", 252, 434, 60, 24);
    Button6 = MakeButton(this, "Button6", "Tallenna ehdot", 4, 468, 150, 24);
    Button7 = MakeButton(this, "Button7", "Avaa tallenna ehdot", 158, 468, 154, 24);
    Button12 = MakeButton(this, "Button12", "?", 4, 502, 25, 24);
    Button2 = MakeButton(this, "Button2", "Paluu", 600, 500, 75, 25);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Nollaradvlk, &QPushButton::clicked, this, [this] { NollaradvlkClick(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Piste(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    connect(KnappS100, &QPushButton::clicked, this, [this] { KnappS100Click(); });
    connect(KnappAngra, &QPushButton::clicked, this, [this] { KnappAngraClick(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button12, &QPushButton::clicked, this, [] { Forms().InfoChans->Show(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Close(); });
}

// ---- Window events -----------------------------------------------------------------

void TChansvillkor::FormCreate() {
    // Default position relative to the main window; FormClose replaces it with where the user left
    // the window.
    ScoringWindowOffsetX = 50;
    ScoringWindowOffsetY = 77;
}

void TChansvillkor::FormActivate() {
    TV75x* main = Forms().V75x;
    move(main->x() + ScoringWindowOffsetX, main->y() + ScoringWindowOffsetY);
    // Cleared in case a reload was cut short, so that handlers fired by the load below store and
    // mark again.
    ScoringLoading = 0;
    {
        // The scroll bar follows the condition on show (a system load sets it to 1).
        QSignalBlocker block(ScrollBar1);
        // While blocked, ScrollBar1Change does not run; the reload it would do follows below,
        // without committing edits or disabling Kumoa.
        ScrollBar1->setValue(Sys().ScoringCurrent);
    }
    ShowScoringConditionNumber();
    LoadScoringCondition();
    ColourScoringGrid();
    // Zeroed after the load, so any handler call fired by the load with ScoringLoading 0 comes
    // before it; it goes with the once-per-activation clearing described for
    // ScoringResetComputedSystem.
    Sys().ComputedResultCleared = 0;
    ShowScoringPointRange();
}

void TChansvillkor::FormClose() {
    // Stores a pending entry of the two boxes that store on leaving, while ScoringCurrent still
    // points at this condition.
    CommitPendingPointEdits();
    Button2->setFocus();
    TV75x* main = Forms().V75x;
    // Kept relative to the main window, so the next FormActivate puts this window back at the same
    // place beside it, even if the main window has moved.
    ScoringWindowOffsetY = y() - main->y();
    ScoringWindowOffsetX = x() - main->x();
}

// ---- Shared operations ---------------------------------------------------------------

void TChansvillkor::ShowScoringConditionNumber() {
    const SystemData& d = Sys();
    LVnr->setText(Q(ScoringConditionNumberText(d.ScoringCurrent)));
    Laktiva->setText(Q(ScoringActiveText(d.ScoringActiveCount)));
    Forms().V75x->Lvchvlk->setText(QString::number(d.ScoringActiveCount));
}

// Setting each control fires its handler where the value changes. With ScoringLoading 1 most of
// those handlers skip storing; with 0 they store the shown value back.
void TChansvillkor::LoadScoringCondition() {
    SystemData& d = Sys();
    const auto c = std::size_t(d.ScoringCurrent);
    // A value the edit cannot show is stored as shown.
    auto showSum = [this](QSpinBox* e, int32& stored) {
        // A stored limit the spin box cannot show is clamped; e.g. a stored -5 shows as the
        // minimum 0, and outside a load the stored limit becomes 0 too.
        e->setValue(stored);
        if (ScoringLoading == 0 && stored != e->value()) stored = e->value();
    };
    showSum(SEMax, d.ScoringSumMax[c]);
    showSum(SEMin, d.ScoringSumMin[c]);
    Editmax->setText(QString::number(d.ScoringProductMaxMantissa[c]));
    CheckZeroRadio(upperZeros_, Hnollor, d.ScoringProductMaxZeros[c]);
    Editmin->setText(QString::number(d.ScoringProductMinMantissa[c]));
    CheckZeroRadio(lowerZeros_, Lnollor, d.ScoringProductMinZeros[c]);
    CBSummaaktiv->setChecked(d.ScoringSumActive[c] == 1);
    CBProduktaktiv->setChecked(d.ScoringProductActive[c] == 1);
    ShowModeLabels(SummastatusK, SummastatusT, d.ScoringSumMode[c]);
    ShowModeLabels(ProduktstatusK, ProduktstatusT, d.ScoringProductMode[c]);
    Edit1->setText(Q(d.ScoringComment[c]));
    for (std::size_t l = 1; l <= kLegs; ++l) {
        for (std::size_t h = 1; h <= kHorses; ++h) {
            // Points are written back to the shown value even during a load: a byte above
            // kMaxPoints is clamped by the box and stored clamped.
            byte& stored = d.ScoringPoints[l][h][c];
            vch[l][h]->setValue(stored);
            if (stored != vch[l][h]->value()) stored = byte(vch[l][h]->value());
        }
    }
    ShowLegSums();
}

void TChansvillkor::ColourScoringGrid() {
    const SystemData& d = Sys();
    const auto c = std::size_t(d.ScoringCurrent);
    // Each box is coloured from the leg's mark of horse h (index 0 of Marks) and the horse's
    // points in this condition.
    for (std::size_t l = 1; l <= kLegs; ++l)
        for (std::size_t h = 1; h <= kHorses; ++h)
            SetBackground(vch[l][h], ScoringPointColour(d.Marks[l][0][h], d.ScoringPoints[l][h][c]));
}

void TChansvillkor::ShowScoringPointRange() {
    const ScoringPointRange r = ComputeScoringPointRange(Sys(), Sys().ScoringCurrent);
    Hogstaverde->setText(QString::number(r.highest));
    Legstaverde->setText(QString::number(r.lowest));
    // Example: legsWithPoints {2, 5, 7} gives shown 3; L1..L3 read 2, 5 and 7, the dots Lp1 and
    // Lp2 are visible, and L4..L7 and Lp3..Lp6 are hidden.
    const int shown = int(r.legsWithPoints.size());
    for (int k = 1; k <= kLegs; ++k) {
        if (k <= shown) L[k]->setText(QString::number(r.legsWithPoints[std::size_t(k - 1)]));
        L[k]->setVisible(k <= shown);
        if (k < kLegs) Lp[k]->setVisible(shown >= k + 1);
    }
}

void TChansvillkor::ShowScoringPayoutRange() {
    Labellegstakr->setText(Q(ScoringPayoutRangeText(Sys(), Sys().ScoringCurrent)));
    Labellegstakr->show();
}

void TChansvillkor::ScoringResetComputedSystem() {
    // Nothing is marked while a condition is being put on show.
    if (ScoringLoading == 1) return;
    MarkConditionsChanged();
}

void TChansvillkor::ShowLegSums() {
    const SystemData& d = Sys();
    for (int l = 1; l <= kLegs; ++l) LabelS[l]->setText(QString::number(LegPointSum(d, d.ScoringCurrent, l)));
}

void TChansvillkor::ShowModeLabels(Label* keep, Label* remove, int mode) {
    // Mode 1 shows "Aseta"; any other value shows "Poista".
    keep->setVisible(mode == 1);
    remove->setVisible(mode != 1);
}

void TChansvillkor::CheckZeroRadio(QButtonGroup* group, QRadioButton* const radios[5], int zeros) {
    for (int i = 0; i < 5; ++i) {
        if (kZeroCounts[i] == zeros) {
            radios[i]->setChecked(true);
            return;
        }
    }
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while all five are cleared. A zero count not in kZeroCounts thus shows no radio checked, and
    // the stored count is left as it is.
    group->setExclusive(false);
    for (int i = 0; i < 5; ++i) radios[i]->setChecked(false);
    group->setExclusive(true);
}

void TChansvillkor::CommitPendingPointEdits() {
    const SystemData& d = Sys();
    // Only the two boxes that store on editingFinished can differ from the data; PointEntry runs
    // just for a box that does.
    for (int h : {1, 10})
        if (vch[1][h]->value() != d.ScoringPoints[1][std::size_t(h)][d.ScoringCurrent]) PointEntry(1, h);
}

// ---- Handlers -------------------------------------------------------------------------

void TChansvillkor::ScrollBar1Change() {
    // Runs before ScoringCurrent changes, so a pending entry goes to the condition being left.
    CommitPendingPointEdits();
    // Undo holds the state of the condition left behind, so Kumoa is turned off.
    KnappAngra->setEnabled(false);
    Sys().ScoringCurrent = byte(ScrollBar1->value());
    // Set for the whole reload, so the handlers it fires neither store nor mark changes; it is
    // cleared at the end.
    ScoringLoading = 1;
    ShowScoringConditionNumber();
    LoadScoringCondition();
    ColourScoringGrid();
    ShowScoringPointRange();
    ScoringLoading = 0;
}

void TChansvillkor::PointEntry(int leg, int horse) {
    SystemData& d = Sys();
    const int value = vch[leg][horse]->value();
    // Colour and data follow the shown value at once; the value is stored as a byte at index
    // ScoringCurrent.
    SetBackground(vch[leg][horse], ScoringPointColour(d.Marks[std::size_t(leg)][0][std::size_t(horse)], value));
    d.ScoringPoints[std::size_t(leg)][std::size_t(horse)][d.ScoringCurrent] = byte(value);
    ScoringResetComputedSystem();
    ShowScoringPointRange();
}

void TChansvillkor::MantissaEntry(bool upper) {
    if (ScoringLoading == 1) return;
    SystemData& d = Sys();
    const auto c = std::size_t(d.ScoringCurrent);
    QLineEdit* edit = upper ? Editmax : Editmin;
    int32& mantissa = upper ? d.ScoringProductMaxMantissa[c] : d.ScoringProductMinMantissa[c];
    int32 value = 0;
    // Text ParseInt32 rejects puts the stored mantissa back into the edit. That setText enters
    // this handler again with the stored number, which then parses.
    if (ParseInt32(edit->text().toStdString(), value)) {
        mantissa = value;
        ScoringResetComputedSystem();
    } else {
        edit->setText(QString::number(mantissa));
    }
    // Shown only for a condition whose comment is kStreck100, and only while the mantissa of the
    // limit just edited is positive.
    if (d.ScoringComment[c] == kStreck100 && mantissa > 0) ShowScoringPayoutRange();
}

void TChansvillkor::ZeroChoice(bool upper, int zeros) {
    if (ScoringLoading == 1) return;
    SystemData& d = Sys();
    const auto c = std::size_t(d.ScoringCurrent);
    ScoringResetComputedSystem();
    (upper ? d.ScoringProductMaxZeros[c] : d.ScoringProductMinZeros[c]) = zeros;
    int32 mantissa = upper ? d.ScoringProductMaxMantissa[c] : d.ScoringProductMinMantissa[c];
    if (d.ScoringComment[c] == kStreck100 && mantissa > 0) ShowScoringPayoutRange();
}

void TChansvillkor::SumLimitChange(bool upper) {
    // Refreshed even while loading, before the early return, so the range follows the limits as
    // shown.
    ShowScoringPointRange();
    if (ScoringLoading == 1) return;
    SystemData& d = Sys();
    // What is stored is what ClampSumLimit makes of the shown value; the spin box itself is not
    // changed.
    const auto c = std::size_t(d.ScoringCurrent);
    (upper ? d.ScoringSumMax[c] : d.ScoringSumMin[c]) = ClampSumLimit((upper ? SEMax : SEMin)->value());
    ScoringResetComputedSystem();
}

void TChansvillkor::ActiveBoxClick(bool sum) {
    SystemData& d = Sys();
    const auto c = std::size_t(d.ScoringCurrent);
    // Stored as 1 or 0. RecountScoringActive then updates the active count that
    // ShowScoringConditionNumber displays.
    if (sum) d.ScoringSumActive[c] = CBSummaaktiv->isChecked() ? 1 : 0;
    else d.ScoringProductActive[c] = CBProduktaktiv->isChecked() ? 1 : 0;
    RecountScoringActive(d);
    if (sum) {
        ShowScoringConditionNumber();
        ScoringResetComputedSystem();
    } else {
        ScoringResetComputedSystem();
        ShowScoringConditionNumber();
    }
}

void TChansvillkor::ModeSwitch(bool sum) {
    SystemData& d = Sys();
    int32& mode = sum ? d.ScoringSumMode[d.ScoringCurrent] : d.ScoringProductMode[d.ScoringCurrent];
    // Toggles between 1 and 0; a stored value other than 0 or 1 becomes 1.
    mode = mode == 1 ? 0 : 1;
    if (sum) ShowModeLabels(SummastatusK, SummastatusT, mode);
    else ShowModeLabels(ProduktstatusK, ProduktstatusT, mode);
    ScoringResetComputedSystem();
}

void TChansvillkor::Edit1Change() {
    SystemData& d = Sys();
    // Cut to kCommentLength and stored on every change, loads and fills included; a comment change
    // alone does not mark the conditions changed.
    d.ScoringComment[d.ScoringCurrent] = CutText(Edit1->text().toStdString(), kCommentLength);
}

void TChansvillkor::Button1Click() {
    SystemData& d = Sys();
    ClearScoringCondition(d, d.ScoringCurrent);
    ShowScoringConditionNumber();
    Edit1->clear();
    LoadScoringCondition();
    ColourScoringGrid();
}

void TChansvillkor::NollaradvlkClick() {
    // Asks first, because this clears every condition, not only the one on show.
    if (!AskYesNo("Otetaanko kaikki pisteytysehdot pois?")) return;
    ClearAllScoringConditions(Sys());
    Edit1->clear();
    ShowScoringConditionNumber();
    LoadScoringCondition();
    ColourScoringGrid();
    Forms().V75x->Lvchvlk->setText("0");
}

void TChansvillkor::Button8Click() { CopyScoringCondition(Sys(), Sys().ScoringCurrent); }

void TChansvillkor::Button9Click() {
    // A false return leaves the condition and the controls as they were.
    if (!PasteScoringCondition(Sys(), Sys().ScoringCurrent)) return;
    ScoringResetComputedSystem();
    ShowScoringPointRange();
    ShowScoringConditionNumber();
    LoadScoringCondition();
    ColourScoringGrid();
}

// ---- The *.str file -------------------------------------------------------------------

void TChansvillkor::Button6Click() {
    QString chosen = AskSaveFileName(this, QStringLiteral("Tallenna ehdot"), lastSavePath_, kStrFilter);
    if (chosen.isEmpty()) return;
    const std::string path = ForceStrExtension(chosen.toStdString());
    // Remembered before the overwrite question, so the dialog opens there next time even if the
    // user declines.
    lastSavePath_ = Q(path);
    if (FileExists(path) && !AskSaveOverFile(path)) return;
    // Only the condition on show is written.
    if (!WriteTextLines(path, ScoringFileLines(Sys(), Sys().ScoringCurrent)))
        ShowMessage(SaveFailedMessage(path, "Tiedostoa " + path + " ei voitu tallentaa."));
}

void TChansvillkor::Button7Click() {
    QString chosen = AskOpenFileName(this, QStringLiteral("Avaa tallenna ehdot"), lastOpenPath_, kStrFilter);
    if (chosen.isEmpty()) return;
    const std::string path = ForceStrExtension(chosen.toStdString());
    // The path is remembered only once the file proves readable.
    if (const std::string unreadable = UnreadableFileMessage(path); !unreadable.empty()) {
        ShowMessage(unreadable);
        return;
    }
    lastOpenPath_ = Q(path);
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines, kSmallFileLimit)) {
        ShowMessage("Prosentteja ei voinut ladata.\nTiedostoa " + path + " ei voitu lukea.");
        return;
    }
    ScoringFileCondition read;
    std::string error;
    // The whole file is parsed into read before anything is applied, so a file with an error
    // leaves the condition as it was.
    if (!ParseScoringFile(lines, read, error)) {
        ShowMessage("Prosentteja ei voinut ladata.\n" + error);
        return;
    }
    ApplyScoringFile(Sys(), Sys().ScoringCurrent, read);
    LoadScoringCondition();
    ColourScoringGrid();
    ShowScoringPointRange();
    ShowScoringConditionNumber();
}

// ---- Fills -------------------------------------------------------------------------------

void TChansvillkor::ShowFilledPoints(const QString& editText) {
    // Setting each box fires PointEntry where its value changes, which writes the same value back.
    // Setting Edit1 fires Edit1Change, so editText becomes the stored comment.
    const SystemData& d = Sys();
    const auto c = std::size_t(d.ScoringCurrent);
    for (std::size_t l = 1; l <= kLegs; ++l)
        for (std::size_t h = 1; h <= kHorses; ++h) vch[l][h]->setValue(d.ScoringPoints[l][h][c]);
    ShowLegSums();
    Edit1->setText(editText);
    ColourScoringGrid();
    ScoringResetComputedSystem();
    ShowScoringPointRange();
}

void TChansvillkor::Piste() {
    FillPointsFromPercentages(Sys(), Sys().ScoringCurrent);
    // Empty text, matching the empty comment this fill leaves.
    ShowFilledPoints(QString());
}

void TChansvillkor::Button15Click() {
    // The snapshot is optional; without it, HorseDisplaySlot is read as last recorded.
    if (SnapshotBoardOrder) SnapshotBoardOrder();
    FillPointsFromBoardOrder(Sys(), Sys().ScoringCurrent);
    ShowFilledPoints(QStringLiteral("Rankkaus"));
}

void TChansvillkor::Button17Click() {
    FillPointsWithStartNumbers(Sys(), Sys().ScoringCurrent);
    ShowFilledPoints(QStringLiteral("Lähtönumero "));
}

void TChansvillkor::KnappS100Click() {
    // Each "100" overwrites Undo, so Kumoa undoes only the latest scaling.
    ScalePointsTo100(Sys(), Sys().ScoringCurrent, Undo);
    ShowFilledPoints(QStringLiteral("Summa 100"));
    KnappAngra->setEnabled(true);
}

void TChansvillkor::KnappAngraClick() {
    RestoreScaledPoints(Sys(), Sys().ScoringCurrent, Undo);
    // The kept comment comes back through Edit1, whose handler stores it again.
    ShowFilledPoints(Q(Undo.comment));
    // Turned off after one use, since Undo holds nothing older.
    KnappAngra->setEnabled(false);
}

}  // namespace trabol
