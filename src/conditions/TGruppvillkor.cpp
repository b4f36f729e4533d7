/*
 * Builds a window of three side-by-side panels, one per group condition. Each panel has a 10×10
 * grid of boxes that picks which of conditions 1–100 belong to the group, a low and a high bound
 * edit, and an on switch. Every box toggle and bound edit writes straight into SystemData arrays
 * indexed by group and condition. Box and switch changes then ask the main window to recompute the
 * system size. A bound is checked on each text change through AcceptGroupBound, and again through
 * the event filter's call to BoundExit when focus leaves the edit.
 */
#include "conditions/TGruppvillkor.h"

#include <QFocusEvent>

#include "conditions/GroupConditions.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

namespace trabol {
namespace {

constexpr Colour kWindowColour = 0x00AAAA00;
// Grid pitch: the box in row r and column col sits at x = 44 + 18·col + 1 and y = 36 + 18·r.
constexpr int kBoxStep = 18;
constexpr int kPanelWidth = 232;
constexpr int kPanelHeight = 250;

}  // namespace

TGruppvillkor::TGruppvillkor() : Form(QStringLiteral("Gruppvillkor"), QStringLiteral("Gruppvillkor"), 712, 258) {
    SetFixedBorder(Qt::WindowStaysOnTopHint);
    setColor(kWindowColour);
    // Panels start 236 pixels apart, so g = 1, 2 and 3 begin at x = 4, 240 and 476, and the third
    // ends at 708, inside the 712-wide window.
    for (int g = 1; g <= 3; ++g) BuildPanel(g, 4 + (kPanelWidth + 4) * (g - 1));
}

void TGruppvillkor::BuildPanel(int g, int left) {
    auto* panel = new Panel(this, QStringLiteral("Panel%1").arg(g), QString(), left, 4, kPanelWidth, kPanelHeight);
    // Only the third panel gets a background different from the window's.
    panel->setColor(g == 3 ? clSilver : kWindowColour);
    MakeText(panel, "Villkor nr", 44, 4, 180, 14)->setAlignment(Qt::AlignCenter);
    for (int col = 0; col < 10; ++col) {
        // The headers read 1..9 and then 0, because (col + 1) % 10 turns column 9 into 0, the last
        // digit of each row's highest condition number.
        auto* head = MakeText(panel, QString::number((col + 1) % 10), 44 + kBoxStep * col, 20, kBoxStep, 14);
        head->setAlignment(Qt::AlignCenter);
    }
    for (int row = 0; row < 10; ++row) {
        MakeText(panel, QStringLiteral("%1-%2").arg(10 * row + 1).arg(10 * row + 10), 4, 36 + kBoxStep * row, 40, 16);
        for (int col = 0; col < 10; ++col) {
            // Condition number of the box: row 2, column 4 gives 10·2 + 4 + 1 = 25. Indices run
            // from 1 to 100, so CB[g][0] stays null.
            const int c = 10 * row + col + 1;
            CB[g][c] = MakeCheckBox(panel, QStringLiteral("CB%1%2").arg(g).arg(c), QString(),
                                    44 + kBoxStep * col + 1, 36 + kBoxStep * row, 16, 16);
            connect(CB[g][c], &QCheckBox::toggled, this, [this, g, c](bool on) {
                // Only an actual toggle changes membership; setEnabled in EnableGroupConditionRows
                // leaves the stored value as it is.
                Sys().GroupCondMember[std::size_t(g)][std::size_t(c)] = on ? 1 : 0;
                BoxClicked();
            });
        }
    }
    // The bound row sits 8 pixels under the last box row: 36 + 180 + 8 = 224.
    const int y = 36 + kBoxStep * 10 + 8;
    MakeText(panel, "Krav:", 4, y + 3);
    EL[g] = MakeEdit(panel, QStringLiteral("E%1L").arg(g), "0", 40, y, 34, 21);
    MakeText(panel, "-", 80, y + 3);
    EH[g] = MakeEdit(panel, QStringLiteral("E%1H").arg(g), "100", 90, y, 34, 21);
    CBA[g] = MakeCheckBox(panel, QStringLiteral("CBA%1").arg(g), QString(), 136, y + 2, 16, 16);
    MakeText(panel, "aktiv", 154, y + 3);
    for (QLineEdit* e : {EL[g], EH[g]}) {
        e->setMaxLength(3);
        // A maximum length of 3 still admits "100". The filter lets eventFilter see focus leaving
        // the edit.
        e->installEventFilter(this);
    }
    // A text change only stores the bound; the system size is recomputed when focus leaves the
    // edit, in BoundExit.
    connect(EL[g], &QLineEdit::textChanged, this, [this, g] { BoundChanged(g, false); });
    connect(EH[g], &QLineEdit::textChanged, this, [this, g] { BoundChanged(g, true); });
    connect(CBA[g], &QCheckBox::toggled, this, [this, g](bool on) {
        Sys().GroupCondOn[std::size_t(g)] = on ? 1 : 0;
        BoxClicked();
    });
}

void TGruppvillkor::FormCreate() { PlaceOnScreen(40, 300); }

void TGruppvillkor::FormActivate() {
    const TV75x* main = Forms().V75x;
    move(main->x() + 68, main->y() + 380);
    EnableGroupConditionRows();
}

void TGruppvillkor::EnableGroupConditionRows() {
    const SystemData& d = Sys();
    // A box is enabled only while its condition's active flag is exactly 1. Boxes of inactive
    // conditions keep their stored membership but cannot be changed here.
    for (int c = 1; c <= kConditions; ++c)
        for (int g = 1; g <= 3; ++g) CB[g][c]->setEnabled(d.HorseCondActive[std::size_t(c)] == 1);
}

// A change of the group conditions invalidates the computed system as a mark
// change does.
void TGruppvillkor::BoxClicked() { Forms().V75x->RecomputeSystemSize(); }

void TGruppvillkor::BoundChanged(int g, bool high) {
    SystemData& d = Sys();
    QLineEdit* edit = high ? EH[g] : EL[g];
    // This is a reference into SystemData, so the final assignment writes the accepted value
    // straight into the group's bound.
    byte& stored = high ? d.GroupCondHigh[std::size_t(g)] : d.GroupCondLow[std::size_t(g)];
    (high ? d.GroupCondHighText : d.GroupCondLowText)[std::size_t(g)] = edit->text().toStdString();
    GroupBoundChange change = AcceptGroupBound(edit->text().toStdString(), stored);
    // When the text is rejected, the edit is reset to the still-stored number before the new value
    // is written.
    if (change.restoreText) edit->setText(QString::number(stored));
    stored = byte(change.value);
}

void TGruppvillkor::BoundExit(int g, bool high) {
    const SystemData& d = Sys();
    QLineEdit* edit = high ? EH[g] : EL[g];
    const int stored = high ? d.GroupCondHigh[std::size_t(g)] : d.GroupCondLow[std::size_t(g)];
    // The text left in the edit must match the stored bound. Otherwise the user is told, the edit
    // shows the stored number again, and no recompute happens.
    if (!GroupBoundTextIsStored(edit->text().toStdString(), stored)) {
        ShowMessage("Antal villkor?");
        edit->setText(QString::number(stored));
        return;
    }
    BoxClicked();
}

bool TGruppvillkor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Leaving the edit within this window, not switching to another window.
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            for (int g = 1; g <= 3; ++g) {
                if (watched == EL[g]) BoundExit(g, false);
                if (watched == EH[g]) BoundExit(g, true);
            }
    }
    // The event is never consumed here; the base handling always runs.
    return Form::eventFilter(watched, event);
}

}  // namespace trabol
