// The reduce window's handlers: activation, the build, the entries and the
// fills of the win-probability grid, the leg views.
#include <QApplication>

#include "conditions/GroupConditions.h"
#include "conditions/TInfoutd.h"
#include "core/FormsUi.h"
#include "core/InfoWindowsUi.h"
#include "core/RowEngine.h"
#include "core/RowFilter.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "reduction/PercentColumnUi.h"
#include "reduction/ReduceRules.h"
#include "reduction/ReducedBuilder.h"
#include "reduction/TReduceraF.h"
#include "reduction/TSlump.h"
#include "views/TA1.h"
#include "views/TA2.h"
#include "views/TA3.h"
#include "views/TA4.h"
#include "views/TA5.h"
#include "views/TA6.h"
#include "views/TA7.h"

namespace trabol {
namespace {

// Formats a number the way the share cells expect, through PadCellNumber.
QString Padded(int value) { return QString::fromStdString(PadCellNumber(value)); }

}  // namespace

// The window is re-centred on the main window each time it is shown.
void TReduceraF::FormShow() { move(CentredOnMainWindow(frameGeometry().size())); }

void TReduceraF::FormActivate() {
    SystemData& d = Sys();
    // Only a current flag of 1 rewrites the unreduced-share column. Otherwise the column keeps its
    // last text, such as the "   0" left by ForgetFiguresOfHeldSystem.
    if (d.SystemPercentValid == 1)
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int h = 1; h <= kHorses; ++h) OLabel[leg][h]->setText(Padded(d.SystemPercent[leg][h]));
    // The reduced-share column is always refilled, padded, from BuiltRowPercent.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) RLabel[leg][h]->setText(Padded(d.BuiltRowPercent[leg][h]));
    // Without a start list ever imported, the hint box and its caption are hidden and hints are
    // switched off, whatever the box's tick.
    const bool imported = d.StartListEverImported == 1;
    Label22->setVisible(imported);
    CheckBox8->setVisible(imported);
    d.NameHintsShown = CheckBox8->isChecked() && imported ? 1 : 0;
    // The hints depend on NameHintsShown, so they are set only after the flag is.
    SetReduceHints();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) PEdit[leg][h]->setText(QString::number(d.WinProbability[leg][h]));
    d.AllLegsHavePercentages = LegsHavePercentages(d);
    FillPercentColumn();
    // Setting 1 fires EcvnrChange only if the value changes, so the next line sets the comment
    // itself for the case where it already was 1.
    Ecvnr->setValue(1);
    Ecvnrkomm->setText(QString::fromStdString(d.ScoringComment[1]));
    // When KeepSystemOnce is 1 this window's own three switches stay. Otherwise they copy the main
    // window's matching boxes.
    if (d.KeepSystemOnce != 1) {
        const TV75x& main = *Forms().V75x;
        CBStartnr->setChecked(main.VlkstartnrJA->isChecked());
        CBChans->setChecked(main.VlkvinstchJA->isChecked());
        CBovrigt->setChecked(main.Vlkovrigt->isChecked());
    }
}

void TReduceraF::SetReduceHints() {
    const SystemData& d = Sys();
    const bool on = d.NameHintsShown == 1;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h < kHorses; ++h) {
            const QString hint =
                on ? QString::fromStdString(d.HorseLabels[leg][h] + "/" + d.DriverNames[leg][h]) : QString();
            RLabel[leg][h]->setToolTip(hint);
            OLabel[leg][h]->setToolTip(hint);
            SLabel[leg][h]->setToolTip(hint);
            PEdit[leg][h]->setToolTip(hint);
        }
}

// ---- The build -----------------------------------------------------------------------

RowFilterSettings TReduceraF::RestrictionSettings(std::string* badBound) const {
    RowFilterSettings s;
    s.winnerCounts = CBVinnare->isChecked();
    s.distributionList = CBABCD->isChecked();
    s.abcdConditions = CBVillkor->isChecked();
    s.horseNumbers = CBStartnr->isChecked();
    s.scoring = CBChans->isChecked();
    s.otherConditions = CBovrigt->isChecked();
    // The payout switch comes from the main window, not from this window's boxes.
    s.payoutInterval = Forms().V75x->CBUtdelning->isChecked();
    std::string bad;
    // badBound is written only when reading the group conditions fails and a pointer was given;
    // otherwise the caller's string is left as it was.
    if (!ReadGroupConditionSettings(Sys(), s.groups, &bad) && badBound) *badBound = bad;
    return s;
}

int TReduceraF::RowDifference() const {
    // The first ticked radio from 1 up wins, and the fallback of 1 covers none being ticked.
    for (int n = 1; n <= 5; ++n)
        if (RBSkillnad[n]->isChecked()) return n;
    return 1;
}

void TReduceraF::KonstrueraknappClick() {
    SystemData& d = Sys();
    TV75x& main = *Forms().V75x;
    // The system is marked as not existing before the build, so a build that ends early leaves it
    // that way.
    d.SystemExists = 0;
    KnAvbryt->show();
    // The build runs inside this handler, so the window is repainted now to show the stop button
    // before the work starts.
    repaint();

    ReducedBuildRequest request;
    // An unchecked KnappNormal in the R-koodi window asks the builder for a fixed seed.
    request.fixedSeed = !Forms().Slump->KnappNormal->isChecked();
    request.rowDifference = RowDifference();
    std::string badBound;
    request.restrictions = RestrictionSettings(&badBound);
    // An empty badBound means the group conditions were read without a problem.
    request.restrictionsReadable = badBound.empty();

    ReducedBuildResult result;
    {
        BusyCursor busy;
        ClickWatch watch;
        // Clearing the flag first keeps a stop from an earlier build from ending this one.
        stopRequested_ = false;
        // The builder polls this callback: a click caught by the watch or a press of the stop
        // button ends the build.
        BuildProgress progress{[&watch, this] { return watch.Poll() || stopRequested_; },
                               [this](int rows) {
                                   LRader->setText(QString::number(rows));
                                   // An immediate repaint keeps the count moving while the event
                                   // loop is blocked.
                                   LRader->repaint();
                               }};
        result = BuildReducedSystem(d, request, progress);
    }

    switch (result.end) {
    case ReducedBuildEnd::NoDrawWeight:
        // The message names the leg returned by the builder.
        ShowMessage(QStringLiteral("Ainoastaan 0 %:n hevonen lähdössä %1. Muuta.").arg(result.leg));
        break;
    case ReducedBuildEnd::NoRowTarget:
        ShowMessage("Rivien lukumäärä?");
        break;
    case ReducedBuildEnd::BadGroupBound:
        // GroupBoundMessage receives the edit name gathered by RestrictionSettings.
        ShowMessage(GroupBoundMessage(d, badBound));
        break;
    case ReducedBuildEnd::Built:
        LRader->setText(QString::number(result.rows));
        // The row count is mirrored into the main window's label as well.
        main.LabelRadantal->setText(QString::number(result.rows));
        if (result.frequenciesShown) ShowBuiltShares();
        // With at least one row, the main window gets the leg order, the coupon count and a fresh
        // price.
        if (d.RowCount > 0) {
            main.qw1->setText(QString::fromStdString(result.legOrderText));
            main.LabelKup->setText(QString::number(result.couponCount));
            main.UpdatePrice();
        } else {
            // No rows, no system: nothing of an earlier one may still show.
            main.LabelKup->setText("0");
            main.LabelPris->setText(QString::fromUtf8(" 0 €"));
        }
        break;
    }
    // The stop button is hidden again on every outcome.
    KnAvbryt->hide();
}

// The builder's shares as plain numbers.
void TReduceraF::ShowBuiltShares() {
    const SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) RLabel[leg][h]->setText(QString::number(d.BuiltRowPercent[leg][h]));
}

// ---- Entries ----------------------------------------------------------------------------

void TReduceraF::EditradantalChange() {
    SystemData& d = Sys();
    // The typed text and the current target go to AcceptRowTarget, and its result replaces the
    // target on every keystroke.
    const RowTargetChange change = AcceptRowTarget(Editradantal->text().toStdString(), d.RowTarget);
    d.RowTarget = change.target;
    // setText raises textChanged again, so this handler runs once more with the restored text.
    if (change.restoreText) Editradantal->setText(QString::number(d.RowTarget));
}

void TReduceraF::EditradantalExit() {
    SystemData& d = Sys();
    // The checks that run only when the user leaves the edit are done here.
    const RowTargetExit exit = CheckRowTargetOnExit(Editradantal->text().toStdString(), d.RowTarget);
    if (exit.askCount) ShowMessage("Rivien lukumäärä?");
    if (exit.tooMany) {
        ShowMessage("Högst 100 000 rader.");
        // An over-large target is replaced by the one CheckRowTargetOnExit returns, and the edit
        // is rewritten to show it.
        d.RowTarget = exit.target;
        // The edit shows the target that a build will use.
        Editradantal->setText(QString::number(d.RowTarget));
    }
}

void TReduceraF::ProbabilityEditExit(int leg, int horse) {
    // The code packs leg and start number. For example, leg 3 and start number 12 give 312.
    EditedProbabilityCode = leg * 100 + horse;
    EditedProbabilityText = PEdit[leg][horse]->text();
    CheckProbabilityEdit();
}

void TReduceraF::CheckProbabilityEdit() {
    SystemData& d = Sys();
    // Unpacking 312 gives leg 312 / 100 = 3 and start number 312 - 300 = 12.
    const int leg = EditedProbabilityCode / 100;
    const int h = EditedProbabilityCode - 100 * leg;
    // A code of 0, or any code outside 1–7 and 1–16, is ignored.
    if (leg < 1 || leg > kLegs || h < 1 || h > kHorses) return;
    // AcceptWinProbability gets the old value alongside the text, and its result is stored and
    // shown padded.
    const byte v = AcceptWinProbability(EditedProbabilityText.toStdString(), d.WinProbability[leg][h]);
    d.WinProbability[leg][h] = v;
    PEdit[leg][h]->setText(Padded(v));
}

void TReduceraF::LegBoxClick(int leg) {
    const bool shown = LegBox[leg]->isChecked();
    // Unticking hides the leg's probability edits and shows the covers over its s, o and r
    // columns; ticking reverses both.
    for (int h = 1; h <= kHorses; ++h) PEdit[leg][h]->setVisible(shown);
    for (int block = 1; block <= 3; ++block) Lock[leg][block]->setVisible(!shown);
}

void TReduceraF::CheckBox8Click() {
    // The flag is written first because SetReduceHints reads it.
    Sys().NameHintsShown = CheckBox8->isChecked() ? 1 : 0;
    SetReduceHints();
}

void TReduceraF::EcvnrChange() {
    const int c = Ecvnr->value();
    // Numbers outside 1 to kConditions show an empty comment.
    Ecvnrkomm->setText(c >= 1 && c <= kConditions ? QString::fromStdString(Sys().ScoringComment[std::size_t(c)])
                                                   : QString());
}

// ---- Fills of the win-probability grid ------------------------------------------------

void TReduceraF::ShowProbabilityEdits() {
    const SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) PEdit[leg][h]->setText(Padded(d.WinProbability[leg][h]));
}

void TReduceraF::Button2Click() {
    // FillWinProbabilities writes into SystemData, and the edits are then redrawn from it.
    FillWinProbabilities(Sys(), ProbabilitySource::PublicPercent);
    ShowProbabilityEdits();
}

void TReduceraF::Button3Click() {
    SystemData& d = Sys();
    // The unreduced shares are recomputed only while the flag is 0. A failed read of the main
    // window's settings leaves the column as it was.
    if (d.SystemPercentValid == 0) {
        RowFilterSettings settings;
        if (!Forms().V75x->ReadRowFilterSettings(settings)) return;
        ComputeSystemPercentages(d, settings);
    }
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h < kHorses; ++h) OLabel[leg][h]->setText(Padded(d.SystemPercent[leg][h]));
}

void TReduceraF::Button4Click() {
    FillWinProbabilities(Sys(), ProbabilitySource::SystemPercent);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) PEdit[leg][h]->setText(OLabel[leg][h]->text());
}

void TReduceraF::Button9Click() {
    // The spin box's number chooses which scoring condition supplies the points.
    FillWinProbabilities(Sys(), ProbabilitySource::ScoringPoints, Ecvnr->value());
    ShowProbabilityEdits();
}

void TReduceraF::Button10Click() {
    FillWinProbabilities(Sys(), ProbabilitySource::BuiltRowPercent);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) PEdit[leg][h]->setText(RLabel[leg][h]->text());
}

void TReduceraF::ForgetFiguresOfHeldSystem() {
    // The reduced column is not cleared here, because FormActivate refills it from
    // BuiltRowPercent.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) OLabel[leg][h]->setText(QStringLiteral("   0"));
    LRader->setText(QStringLiteral("0"));
}

// ---- Other windows ----------------------------------------------------------------------

void TReduceraF::Button8Click() {
    SystemData& d = Sys();
    // The flag is recomputed on each click, so the check reflects the current data.
    d.AllLegsHavePercentages = LegsHavePercentages(d);
    if (d.AllLegsHavePercentages == 1)
        Forms().Infoutd->Show();
    else
        ShowMessage("Prosenttijakauma puuttuu.");
}

Form* TReduceraF::LegView(int leg) {
    const AllForms& f = Forms();
    // Slot 0 is empty, so a leg number indexes its view directly.
    Form* views[8] = {nullptr, f.A1, f.A2, f.A3, f.A4, f.A5, f.A6, f.A7};
    return leg >= 1 && leg <= kLegs ? views[leg] : nullptr;
}

void TReduceraF::LegViewToggle(int leg) {
    SystemData& d = Sys();
    Form* view = LegView(leg);
    if (!view) return;
    // A closed view is opened with this window as its event filter, so its later hide resets the
    // flag. An open one is closed, and that hide event does the resetting.
    if (d.LegViewOpen[std::size_t(leg)] == 0) {
        view->installEventFilter(this);
        view->Show();
        d.LegViewOpen[std::size_t(leg)] = 1;
    } else {
        view->Close();
    }
}

QString TReduceraF::KeyboardMarkerText(const QWidget* control) const {
    for (int leg = 1; leg <= kLegs; ++leg) {
        if (control != LegViewButton[leg]) continue;
        // The label follows the open flag: it offers to show the start list while the view is
        // closed, and to close it while it is open.
        const QString does = Sys().LegViewOpen[std::size_t(leg)] == 0 ? QStringLiteral("näytä") : QStringLiteral("sulje");
        return QStringLiteral("Lähtö %1: %2 lähtölista (%3)").arg(leg).arg(does, LegView(leg)->caption());
    }
    // Any control other than a leg button keeps the base class's marker text.
    return Form::KeyboardMarkerText(control);
}

}  // namespace trabol
