// "Avaa tiedosto" and "Tallenna tied." on the main window: the system file.
//
// A load reads and checks the whole file before anything changes; only a
// file that is whole and valid resets the current system, becomes it, and
// is shown on every window.
#include <array>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include "conditions/TABCDlista.h"
#include "conditions/TChansvillkor.h"
#include "conditions/TGruppvillkor.h"
#include "conditions/TInfoutd.h"
#include "conditions/TRadvillkor.h"
#include "core/DecimalText.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/ListGame.h"
#include "core/MainCommands.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "core/TV75x.h"
#include "grading/ReserveSettings.h"
#include "grading/TReserver.h"
#include "grading/TRetta2.h"
#include "markdisplay/MarkDisplayUi.h"
#include "output/BetFile.h"
#include "output/TFyllikup.h"
#include "platform/Dialogs.h"
#include "reduction/TChans.h"
#include "reduction/TReduceraF.h"
#include "reduction/TUtdelningen.h"
#include "startlists/ImportRefreshUi.h"
#include "startlists/TData.h"
#include "views/TA1.h"
#include "views/TA2.h"
#include "views/TA3.h"
#include "views/TA4.h"
#include "views/TA5.h"
#include "views/TA6.h"
#include "views/TA7.h"
#include "views/TGraf1.h"
#include "views/TGraf2.h"
#include "views/TGraf3.h"
#include "views/TGraf4.h"
#include "views/TGraf5.h"
#include "views/TGraf6.h"
#include "views/TGraf7.h"
#include "views/TGrafik.h"
#include "views/TStartlista1.h"
#include "views/TStartlista2.h"
#include "views/TStartlista3.h"
#include "views/TStartlista4.h"
#include "views/TStartlista5.h"
#include "views/TStartlista6.h"
#include "views/TStartlista7.h"

namespace trabol {
namespace {

const QString kFilter = QStringLiteral("Trabol 7 (*.Tr7)");
// The saved captions are Lsnvlk, Lvchvlk, LabelPris, Antalkusar, Maxrader.
constexpr std::size_t kPriceLabel = 2;

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

// The reduce window's six filter boxes, in the order the file keeps them.
std::array<QCheckBox*, 6> ReduceBoxes() {
    const TReduceraF* r = Forms().ReduceraF;
    return {r->CBVinnare, r->CBVillkor, r->CBovrigt, r->CBABCD, r->CBStartnr, r->CBChans};
}

}  // namespace

// ---- Saving -----------------------------------------------------------------------------

SystemFileWindowState TV75x::FileWindowState() const {
    const AllForms& f = Forms();
    SystemFileWindowState w;
    w.mainCaption = S(windowTitle());
    w.boardCaption = S(f.Data->caption());
    w.graphCaption = S(f.Grafik->caption());
    const auto boxes = ReduceBoxes();
    for (std::size_t i = 0; i < w.reduceBoxes.size(); ++i) w.reduceBoxes[i] = boxes[i]->isChecked();
    w.rowDifference = 0;
    for (int n = 1; n <= 5; ++n)
        if (f.ReduceraF->RBSkillnad[n]->isChecked()) w.rowDifference = n;
    const QCheckBox* gates[5] = {VlkstartnrJA, VlkvinstchJA, ADlistaJa, CBUtdelning, Vlkovrigt};
    for (std::size_t i = 0; i < w.gates.size(); ++i) w.gates[i] = gates[i]->isChecked();
    for (std::size_t i = 0; i < w.stakes.size(); ++i) w.stakes[i] = StakeBoxes[i]->isChecked();
    const Label* labels[5] = {Lsnvlk, Lvchvlk, LabelPris, Antalkusar, Maxrader};
    for (std::size_t i = 0; i < w.labels.size(); ++i) w.labels[i] = S(labels[i]->text());
    w.payoutTexts = {S(f.Retta2->Utd7Edit->text()), S(f.Retta2->Utd6Edit->text()), S(f.Retta2->Utd5Edit->text())};
    w.betFields = SavedBetFields(Sys());
    return w;
}

void TV75x::SaveSystemFile() {
    QString chosen = AskSaveFileName(this, QStringLiteral("Tallenna tied."), savedPath_, kFilter);
    if (chosen.isEmpty()) return;
    const std::vector<std::string> lines = WriteSystemFile(Sys(), FileWindowState());
    const QString path = Q(ForceSystemFileExtension(S(chosen)));
    if (FileExists(S(path)) && !AskWriteOverSystem(S(path))) return;
    const QString name = Q(FileNameOf(S(path)));
    if (!WriteTextLines(S(path), lines)) {
        ShowMessage(SaveFailedMessage(S(path), "Tiedostoa " + S(path) + " ei voi tallentaa."));
        return;
    }
    savedPath_ = path;
    SystemData& d = Sys();
    d.SystemSaved = 1;
    // The two labels show the last two names saved, the older one first.
    if (d.SavedNameCount == 0) {
        senastsparade1->setText(name);
        d.SavedNameCount = 1;
    } else if (d.SavedNameCount == 1) {
        senastsparade2->setText(name);
        d.SavedNameCount = 2;
    } else {
        senastsparade1->setText(senastsparade2->text());
        senastsparade2->setText(name);
    }
}

// ---- Loading ----------------------------------------------------------------------------

void TV75x::LoadSystemFile() {
    QString chosen = AskOpenFileName(this, QStringLiteral("Avaa tiedosto"), loadedPath_, kFilter);
    if (chosen.isEmpty()) return;
    const QString path = Q(ForceSystemFileExtension(S(chosen)));
    if (const std::string unreadable = UnreadableFileMessage(S(path)); !unreadable.empty()) {
        ShowMessage(unreadable);
        return;
    }
    LoadedSystem loaded;
    {
        std::vector<std::string> lines;
        if (!ReadTextLines(S(path), lines, kSystemFileLimit)) {
            ShowMessage(QStringLiteral("Tiedostoa ei voi avata."));
            return;
        }
        loadedPath_ = path;
        SystemFileError error = ReadSystemFile(lines, Sys(), loaded, IsOwnTrackCode);
        if (!error.ok()) {
            ShowMessage(Q(SystemFileErrorText(error)));
            return;
        }
    }
    ResetSystemBeforeLoad();
    SystemData& d = Sys();
    ApplyLoadedSystem(d, loaded);
    d.KeepSystemOnce = 1;
    ApplyFileWindowState(loaded.window);
    RefreshAfterLoad();
}

void TV75x::ResetSystemBeforeLoad() {
    SystemData& d = Sys();
    ResetSystemDisplay();
    ResetSystemDataBeforeLoad(d);
    CBUtdelning->setChecked(false);
    ClearMarkCells();
    Labelantalvlk->setText(QStringLiteral("Ehdot, 0 kpl"));
    ClearGroupList();
    RecomputeSystemSize();
    Forms().ReduceraF->ForgetFiguresOfHeldSystem();
    NejPanel->setCaption(QStringLiteral("0 Nej"));
    LabelKup->setText(QStringLiteral("XX"));
}

void TV75x::ApplyFileWindowState(const SystemFileWindowState& w) {
    SystemData& d = Sys();
    const AllForms& f = Forms();
    setWindowTitle(Q(w.mainCaption));
    f.Data->setCaption(Q(w.boardCaption));
    f.Grafik->setCaption(Q(w.graphCaption));
    f.Gruppvillkor->Close();
    // The limit edits show the loaded limits without their change handlers,
    // which would cut the upper limit to what can be typed there and so
    // change which rows the system has.
    const QString limits[2] = {QString::number(d.PayoutLowerLimit), QString::number(d.PayoutUpperLimit)};
    QLineEdit* limitEdits[2] = {f.Infoutd->Edit1, f.Infoutd->Edit2};
    for (int i = 0; i < 2; ++i) {
        QSignalBlocker block(limitEdits[i]);
        limitEdits[i]->setText(limits[i]);
    }
    Namn->setText(Q(d.SystemName));
    Datum->setText(Q(d.SystemDate));
    LabelKup->setText(QString::number(d.CouponCount));
    LabelRadantal->setText(QString::number(d.RowCount));

    d.KeepSystemOnce = 1;
    const auto boxes = ReduceBoxes();
    for (std::size_t i = 0; i < w.reduceBoxes.size(); ++i) {
        boxes[i]->setChecked(w.reduceBoxes[i]);
        d.KeepSystemOnce = 1;
    }
    for (int n = 1; n <= 5; ++n) {
        QRadioButton* b = f.ReduceraF->RBSkillnad[n];
        // A file may tick none of them.
        bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(n == w.rowDifference);
        b->setAutoExclusive(exclusive);
    }
    QCheckBox* gates[5] = {VlkstartnrJA, VlkvinstchJA, ADlistaJa, CBUtdelning, Vlkovrigt};
    for (std::size_t i = 0; i < w.gates.size(); ++i) {
        d.KeepSystemOnce = 1;
        gates[i]->setChecked(w.gates[i]);
    }
    d.KeepSystemOnce = 1;
    for (std::size_t i = 0; i < w.stakes.size(); ++i) {
        StakeBoxes[i]->setChecked(w.stakes[i]);
        f.Fyllikup->SetStakeBox(int(i), w.stakes[i]);
    }
    Label* labels[5] = {Lsnvlk, Lvchvlk, LabelPris, Antalkusar, Maxrader};
    // The price keeps its comma on every desktop; the payouts show the
    // user's separator, also when the file was written on a desktop with
    // the other one.
    for (std::size_t i = 0; i < w.labels.size(); ++i)
        labels[i]->setText(Q(i == kPriceLabel ? WithDecimalSeparator(w.labels[i], ',') : w.labels[i]));
    for (std::size_t i = 0; i < w.payoutTexts.size(); ++i) {
        const int k = 7 - int(i);
        const QString shown = Q(ShownDecimals(w.payoutTexts[i]));
        f.Retta2->PayoutEdit(k)->setText(shown);
        // The win-chance window's entries show the same text.
        f.Chans->PayoutEdit(k)->setText(shown);
    }
}

void TV75x::RefreshAfterLoad() {
    SystemData& d = Sys();
    PaintGroupMarks();
    PaintStartListMarks();
    PaintGroupListRows();
    RefreshAbcdGrid();
    RefreshWinnerCountLabels();
    ShowHorseConditionsAfterLoad();
    d.ComputedResultCleared = 1;
    ShowScoringConditionAfterLoad();
    RefreshReserveLabels();
    RefreshSystemSizeAfterLoad();
    RefreshMarkedCountAfterLoad();
    ApplyStoredWinnersAfterLoad();
    LabelRadantal->setText(QString::number(d.RowCount));
    LabelKup->setText(QString::number(d.CouponCount));
    // A board that showed another list, or only another list's percentages
    // in their order, shows the loaded one, also when the file holds none.
    RefreshBoardAfterLoad();
    RefreshListWindowsAfterLoad();
    // The load is over: the next change of marks or conditions clears the
    // loaded system as any other change does.
    d.KeepSystemOnce = 0;
}

// ---- Refresh routines of the load ------------------------------------------------------

void TV75x::RefreshAbcdGrid() { Forms().ABCDlista->RefreshAbcdGrid(); }

void TV75x::RefreshWinnerCountLabels() {
    const SystemData& d = Sys();
    for (int g = 1; g <= kGroups; ++g)
        for (int c = 0; c <= 7; ++c)
            ApplyLook(WinCell[g][c], WinnerCountLook(d, g, c));
}

void TV75x::RefreshReserveLabels() {
    SystemData& d = Sys();
    if (d.ReserveMode >= 1 && d.ReserveMode <= 4) LabelRes->setText(QString::fromUtf8(ReserveLetterAfterLoad(d.ReserveMode)));
    SyncReserveLabelsAfterLoad(d);
    Forms().Reserver->PaintReserveLabels();
}

void TV75x::RefreshSystemSizeAfterLoad() {
    const SystemData& d = Sys();
    Maxrader->setText(QString::number(d.FullSystemSize));
    Forms().Data->Maxrader->setText(Maxrader->text());
    Labelantalvlk->setText(QStringLiteral("Ehdot, %1 kpl").arg(d.ActiveAbcdConditionCount));
}

void TV75x::RefreshMarkedCountAfterLoad() {
    Antalkusar->setText(QString::number(MarkedHorseCount(Sys())));
    Forms().Data->Antalkusar->setText(Antalkusar->text());
}

// ---- Refresh steps on other windows ----------------------------------------------------

void TV75x::ShowHorseConditionsAfterLoad() {
    const SystemData& d = Sys();
    Forms().Radvillkor->Vlkrubrik->setText(QStringLiteral("Hevosen numero, %1 kpl").arg(d.HorseCondUsedCount));
    Forms().Radvillkor->CountActiveConditions();
}

void TV75x::ShowScoringConditionAfterLoad() {
    const SystemData& d = Sys();
    TChansvillkor* window = Forms().Chansvillkor;
    window->LoadScoringCondition();
    window->ColourScoringGrid();
    window->ShowScoringConditionNumber();
    window->SEMax->setValue(d.ScoringSumMax[d.ScoringCurrent]);
    window->SEMin->setValue(d.ScoringSumMin[d.ScoringCurrent]);
}

void TV75x::ApplyStoredWinnersAfterLoad() {
    TRetta2* result = Forms().Retta2;
    result->ShowLoadedAbsentHorsesAndOrder();
    result->ApplyStoredWinners();
}

void TV75x::RefreshBoardAfterLoad() {
    TData* board = Forms().Data;
    // The leg pop-ups show the horses of the list they were opened on.
    board->CloseOpenLegPopups();
    board->RefreshBoardAfterLoad();
    board->ShowLegHeaders();
}

// The graph windows and the payout distribution show the loaded system's
// race, or nothing where it was worked out for another.
void TV75x::RefreshListWindowsAfterLoad() {
    const SystemData& d = Sys();
    const AllForms& f = Forms();
    SetGraphLegHeadings(d.StartListGame);
    f.Grafik->RepaintGraph();
    for (LegGraphWindow* w : std::initializer_list<LegGraphWindow*>{f.Graf1, f.Graf2, f.Graf3, f.Graf4, f.Graf5,
                                                                    f.Graf6, f.Graf7})
        w->RedrawAfterLoad();
    // The leg lists that stand open beside the main and reduce windows are
    // rebuilt as their activation would.
    for (Form* w : std::initializer_list<Form*>{f.Startlista1, f.Startlista2, f.Startlista3, f.Startlista4,
                                                f.Startlista5, f.Startlista6, f.Startlista7, f.A1, f.A2, f.A3,
                                                f.A4, f.A5, f.A6, f.A7})
        if (w->isVisible()) w->FormActivate();
    f.Utdelningen->ClearDistribution();
}

}  // namespace trabol
