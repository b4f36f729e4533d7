// The start-list board's orders, drag and drop, mark squares, own-order
// files, points file and clearing.
#include <QApplication>
#include <QMouseEvent>

#include "conditions/ScoringFile.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Dialogs.h"
#include "startlists/BoardFiles.h"
#include "startlists/BoardMarking.h"
#include "startlists/TData.h"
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
// Turns a UTF-8 std::string path or text into the QString that the dialogs and labels take.
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// ---- Panel tops ---------------------------------------------------------------------

PanelTops TData::CurrentTops() const {
    // Starts value-initialised, so index 0 of both dimensions stays zero; only legs 1..kLegs and
    // start numbers 1..kHorses are read.
    PanelTops tops{};
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) tops[leg][h] = HorsePanel[leg][h]->y();
    return tops;
}

void TData::ApplyTops(const PanelTops& tops) {
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) {
            Panel* p = HorsePanel[leg][h];
            // Only a panel whose top differs is moved, and it keeps its x, so panels already in
            // place get no move call.
            if (p->y() != tops[leg][h]) p->move(p->x(), tops[leg][h]);
        }
}

void TData::SortByStreck() {
    // Every order change makes the same round trip: read the tops, let the order engine rearrange
    // the copy, then write the changed tops back.
    PanelTops tops = CurrentTops();
    trabol::SortByStreck(Sys(), tops);
    ApplyTops(tops);
}

void TData::SnapshotBoardOrder() { trabol::SnapshotBoardOrder(Sys(), CurrentTops()); }

void TData::CloseOpenLegPopups() {
    SystemData& d = Sys();
    AllForms& f = Forms();
    // Index 0 is null so that the leg number indexes the array directly; a leg with no form is
    // skipped, but its flag is still cleared by the fill.
    Form* popups[8] = {nullptr, f.F11, f.F22, f.F33, f.F44, f.F55, f.F66, f.F77};
    for (int leg = 1; leg <= kLegs; ++leg)
        if (d.LegPopupOpen[leg] == 1 && popups[leg]) popups[leg]->Close();
    d.LegPopupOpen.fill(0);
}

// ---- Order buttons ------------------------------------------------------------------

void TData::SetOrder(const char* name, bool ownOrder) {
    // The text set here is also state: a percentage paste only re-sorts the board while this label
    // reads exactly "prosentti".
    Lordning->setText(QString::fromUtf8(name));
    Sys().OwnOrderMode = ownOrder ? 1 : 0;
}

void TData::Button5Click() {
    CloseOpenLegPopups();
    SetOrder("oma", true);
    PanelTops tops = CurrentTops();
    ShowOwnOrder(Sys(), tops);
    ApplyTops(tops);
}

void TData::Button3Click() {
    CloseOpenLegPopups();
    SetOrder("n:o", false);
    // Number order has fixed tops, so the current tops are not read first.
    ApplyTops(StartNumberTops());
}

void TData::Button2Click() {
    CloseOpenLegPopups();
    SetOrder("prosentti", false);
    SortByStreck();
}

void TData::Button17Click() {
    SetOrder("odds", false);
    PanelTops tops = CurrentTops();
    SortEveryLeg(Sys(), tops, SortKey::Odds);
    ApplyTops(tops);
}

void TData::Button11Click() {
    SetOrder("poäng", false);
    PanelTops tops = CurrentTops();
    SortEveryLeg(Sys(), tops, SortKey::Points);
    ApplyTops(tops);
}

// ---- Dragging a horse row -------------------------------------------------------------

bool TData::RowOf(const QWidget* w, int& leg, int& h) const {
    // Walks up from w through its parents, stopping at the board, and compares each one with all 7
    // by 16 panels. For example, a label inside Panel37 fails to match, and its parent then
    // matches with leg 3 and h 7. On false, leg and h hold the loops' end values and must not be
    // used.
    for (const QWidget* p = w; p && p != this; p = p->parentWidget()) {
        for (leg = 1; leg <= kLegs; ++leg)
            for (h = 1; h <= kHorses; ++h)
                if (HorsePanel[leg][h] == p) return true;
    }
    return false;
}

// A press on a horse row (its panel or one of its labels; the mark squares
// keep their own presses) records the dragged horse at once; the drag itself
// starts only when the mouse moves on with the button held, so a plain click
// moves nothing.
bool TData::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Events of non-widgets, and of the board itself, go straight to the base class.
    if (!w || w == this) return Form::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        int leg = 0, h = 0;
        // A press outside any horse row is not taken here.
        if (!RowOf(w, leg, h)) break;
        // The pressed row and its current top go to the order engine at once, before any drag has
        // started.
        PressHorsePanel(Sys(), leg, h, HorsePanel[leg][h]->y());
        pressed_ = w;
        pressAt_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        dragging_ = false;
        return true;
    }
    case QEvent::MouseMove: {
        if (w != pressed_) break;
        auto* me = static_cast<QMouseEvent*>(e);
        // With Qt's usual start distance of 10, a press at (100,100) followed by a move to
        // (104,107) gives 4+7=11, which starts the drag; a move with no button held never does.
        if (!dragging_ && me->buttons() != Qt::NoButton &&
            (me->globalPosition().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            w->setCursor(Qt::DragMoveCursor);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (w != pressed_) break;
        auto* me = static_cast<QMouseEvent*>(e);
        // The press state is cleared before the drop, so each release ends the press whatever
        // DropOn does.
        const bool drop = dragging_;
        pressed_->unsetCursor();
        pressed_ = nullptr;
        dragging_ = false;
        if (drop) {
            const QPoint at = mapFromGlobal(me->globalPosition().toPoint());
            // A release outside the board's rectangle drops nothing.
            if (rect().contains(at)) {
                QWidget* target = childAt(at);
                // A null childAt means the board's bare surface, which is passed on as the board
                // itself.
                DropOn(target ? target : this, at);
            }
        }
        return true;
    }
    default:
        break;
    }
    return Form::eventFilter(watched, e);
}

// Where a drop counts, by the control that takes it: the board's surface,
// the lines between the legs and the body of a panel count where the mouse
// is; a row's upper labels count as the top of its panel, its lower labels
// and squares as the bottom.  Every other control takes no drop.
void TData::DropOn(QWidget* target, QPoint pos) {
    SystemData& d = Sys();
    static const char* const kInnerLines[] = {"Shape65", "LinjeV10", "LinjeV11", "Shape70", "LinjeV4", "LinjeV5"};
    int leg = 0, h = 0;
    if (target == this) {
        d.DropY = pos.y();
    } else if (std::find_if(std::begin(kInnerLines), std::end(kInnerLines), [target](const char* n) {
                   return target->objectName() == QLatin1String(n);
               }) != std::end(kInnerLines)) {
        // Takes the mouse y in the line's own coordinates, plus 8.
        d.DropY = target->mapFrom(this, pos).y() + 8;
    } else if (RowOf(target, leg, h)) {
        Panel* panel = HorsePanel[leg][h];
        // A child with no object name is taken to be the panel itself.
        if (target->objectName().isEmpty()) target = panel;   // the panel's own caption
        const int top = panel->y(), bottom = panel->y() + d.BoardPanelHeight;
        const bool upper = target == HLabel[leg][h] || target == PoLabel[leg][h];
        const QString name = target->objectName();
        // For example, a panel with its top at 200 takes the drop at 200 plus the y inside it. The
        // sixteenth rows of legs 2..7 take the top, Po58, Po59 and Po511 take the bottom, and any
        // other H or Po label takes the top; every other control takes the bottom.
        if (target == panel || (leg == 1 && h == kHorses) || name == "Po61")
            d.DropY = target->mapFrom(this, pos).y() + top;
        else if (h == kHorses) d.DropY = top;
        else if (name == "Po58" || name == "Po59" || name == "Po511") d.DropY = bottom;
        else d.DropY = upper ? top : bottom;
    } else {
        // An unknown target leaves the popups open and the tops untouched.
        return;
    }
    CloseOpenLegPopups();
    PanelTops tops = CurrentTops();
    switch (DropHorsePanel(d, tops)) {
    case DropOutcome::Moved: ApplyTops(tops); break;
    case DropOutcome::OutOfRange: ShowMessage("Jotain meni väärin. Keskeytä."); break;
    case DropOutcome::NotOwnOrder: ShowMessage("Klikkaa hiirellä ensin \"Oma\" järjestys."); break;
    }
}

// ---- Mark squares ------------------------------------------------------------------

void TData::MarkSquareDown(int leg, int group, int h) {
    SystemData& d = Sys();
    // The V75x form learns of the press first; the square is then recorded so that only the
    // release on that same square finishes a rectangle.
    Forms().V75x->MarkCellPressed(leg, group, h);
    d.MarkPressLeg = leg;
    d.MarkPressGroup = group;
    d.MarkPressHorse = h;
}

void TData::MarkSquareUp(int leg, int group, int h, QPoint pos) {
    SystemData& d = Sys();
    // A press dropped by a system-file load, or one from elsewhere, has no
    // rectangle to finish.
    if (d.MarkPressLeg != leg || d.MarkPressGroup != group || d.MarkPressHorse != h) return;
    d.MarkReleaseX = pos.x();
    d.MarkReleaseY = pos.y();
    const Panel* pressed = HorsePanel[leg][h];
    MarkRectangleInput in;
    in.pressedPanelLeft = pressed->x();
    in.pressedPanelTop = pressed->y();
    // Each leg's column left comes from the panel of its start number 1.
    for (int l = 1; l <= kLegs; ++l) in.columnLeft[std::size_t(l)] = HorsePanel[l][1]->x();
    // A slot counts as shown when the leg's panel at that slot's top is visible; a slot that no
    // panel occupies counts as hidden.
    auto shown = [this](int l, int slot) {
        for (int horse = 1; horse <= kHorses; ++horse)
            if (HorsePanel[l][horse]->y() == kSlotTops[std::size_t(slot)]) return !HorsePanel[l][horse]->isHidden();
        return false;
    };
    auto toggle = [](int l) { Forms().V75x->MarkToggleLeg(l); };
    if (MarkRectangle(d, in, shown, toggle) == RectangleOutcome::NoStartSlot)
        ShowMessage("Jotain meni väärin. Keskeytä.");
}

// ---- Own-order files ------------------------------------------------------------------

void TData::SparaKnappClick() {
    const QString chosen = AskSaveFileName(this, QString(), Q(lastOrderFile_), QStringLiteral("Egen ordning (*.odg)"));
    if (chosen.isEmpty()) return;
    // The extension is forced after the choice, so the overwrite check runs on the path that is
    // actually written.
    const std::string path = ForceOdgExtension(chosen.toStdString());
    // An existing file is only overwritten after the user confirms.
    if (FileExists(path) && !AskWriteOverSystem(path)) return;
    if (!WriteTextLines(path, OwnOrderFileLines(Sys())))
        ShowMessage(SaveFailedMessage(path, "Tiedostoa " + path + " ei voi tallentaa."));
}

void TData::HemtaKnappClick() {
    const QString chosen = AskOpenFileName(this, QString(), Q(lastOrderFile_), QStringLiteral("Egen ordning (*.odg)"));
    if (chosen.isEmpty()) return;
    const std::string path = ForceOdgExtension(chosen.toStdString());
    if (const std::string unreadable = UnreadableFileMessage(path); !unreadable.empty()) {
        ShowMessage(unreadable);
        return;
    }
    std::vector<std::string> lines;
    // Files longer than kSmallFileLimit are refused as unreadable.
    if (!ReadTextLines(path, lines, kSmallFileLimit)) {
        ShowMessage("Tiedostoa " + path + " ei voitu lukea.");
        return;
    }
    // The path is remembered once it has been read, even when parsing fails afterwards.
    lastOrderFile_ = path;
    SystemData& d = Sys();
    std::string error;
    // The parse writes straight into d.OwnOrder; a failure with an empty error shows no message.
    if (!ParseOwnOrderFile(lines, d.OwnOrder, error)) {
        if (!error.empty()) ShowMessage(error);
        return;
    }
    // A good file switches to own order just as "Oma" does, but without closing the leg pop-ups.
    SetOrder("oma", true);
    PanelTops tops = CurrentTops();
    ShowOwnOrder(d, tops);
    ApplyTops(tops);
}

// ---- Clearing, points and help ---------------------------------------------------------

void TData::Button29Click() { ClearStartLists(Sys()); }

void TData::Button12Click() {
    // The "?" button is hidden on every press, even when the dialog is cancelled.
    Button20->hide();
    const QString chosen = AskOpenFileName(this, QString(), Q(lastPointsFile_), QStringLiteral("Poäng(*.str)"));
    if (chosen.isEmpty()) return;
    const std::string path = ForceStrExtension(chosen.toStdString());
    if (const std::string unreadable = UnreadableFileMessage(path); !unreadable.empty()) {
        ShowMessage(unreadable);
        return;
    }
    std::vector<std::string> lines;
    BoardPoints read;
    std::string error;
    if (!ReadTextLines(path, lines, kSmallFileLimit)) {
        ShowMessage("Pisteitä ei voinut ladata.");
        return;
    }
    lastPointsFile_ = path;
    if (!ParseBoardPoints(lines, read, error)) {
        ShowMessage("Pisteitä ei voinut ladata. " + error);
        return;
    }
    SystemData& d = Sys();
    // The loaded points replace the old ones as a whole; the points checkbox becomes usable only
    // after a successful load.
    d.HorsePoints = read.points;
    d.PointsFileLoaded = 1;
    Pfil->setText(Q(read.comment));
    CBPoeng->setEnabled(true);
    ShowPoints();
}

// "?" opens the Markeraflera window.
void TData::Button20Click() { Forms().Markeraflera->Show(); }

}  // namespace trabol
