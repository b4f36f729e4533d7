#include "output/TTextfil.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/LineStore.h"
#include "core/NumberText.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "core/TV75x.h"
#include "output/SystemTextReport.h"
#include "output/TtxtInfo.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "platform/LinesClipboard.h"

namespace trabol {
namespace {

const QString kFilter = QStringLiteral("Textfil (*.txt)");

// A turn of loading takes about this long, so that input is answered at
// once.  A piece (of a file, or of a report's coupons) is some 250 KB, ten
// thousand lines: more than a screen, and a few milliseconds.
constexpr int kPieceMilliseconds = 20;
constexpr std::size_t kFilePiece = 256 * 1024;
constexpr int32_t kCouponsAPiece = 1000;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A path from a file dialog with the extension ".txt", whole: a name too
// long to save is refused with the save's message, never cut to another.
std::string ReportPath(const QString& chosen) { return ForceExtension(chosen.toStdString(), ".txt"); }

// Shows `value` in a range edit without running its change handler again.
void ShowBound(QLineEdit* edit, int32_t value) {
    const QString text = QString::number(value);
    if (edit->text() == text) return;
    QSignalBlocker block(edit);
    edit->setText(text);
}

}  // namespace

TTextfil::TTextfil()
    : Form(QStringLiteral("Textfil"), QStringLiteral("Tekstitiedosto"), 640, 520), FontDialogFil(PrintFont{"Courier New", 9}) {
    SetFixedBorder();
    MemoTextfil = new LineView(this);
    MemoTextfil->setObjectName(QStringLiteral("MemoTextfil"));
    MemoTextfil->setGeometry(8, 8, 480, 504);
    MemoTextfil->setFont(ToQFont(FontDialogFil.font));
    MemoTextfil->setPlainText(QStringLiteral("Klicka på knappen \"Visa\"."));

    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Kupongin n:o"), 500, 10, -1, -1);
    EditKnr = MakeEdit(this, QStringLiteral("EditKnr"), QStringLiteral("0"), 500, 28, 50, 21);
    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("-"), 556, 31, -1, -1);
    EditKnr2 = MakeEdit(this, QStringLiteral("EditKnr2"), QStringLiteral("1"), 566, 28, 50, 21);
    // At most four characters can be typed, though activation may show a
    // longer coupon count.
    for (QLineEdit* edit : {EditKnr, EditKnr2})
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,4}")), edit));
    // A screen reader names the range's fields by the caption above them.
    EditKnr->setAccessibleName(Label1->text());
    EditKnr2->setAccessibleName(Label1->text() + QStringLiteral(", viimeinen"));
    Label4 = new Label(this, QStringLiteral("Label4"), QStringLiteral("(totalt 43 kuponger)"), 500, 54, 132, 16);
    Endastkuponger = MakeCheckBox(this, QStringLiteral("Endastkuponger"), QStringLiteral("Ainoastaan kup."), 500, 76, 132, 20);

    Button1 = MakeButton(this, QStringLiteral("Button1"), QString::fromUtf8("Näytä"), 500, 104, 132, 25);
    Spara = MakeButton(this, QStringLiteral("Spara"), QStringLiteral("Tallenna"), 500, 144, 132, 25);
    Button2 = MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Avaa"), 500, 174, 132, 25);
    Button4 = MakeButton(this, QStringLiteral("Button4"), QStringLiteral("Kopio kaikki txt"), 500, 214, 132, 25);
    Button5 = MakeButton(this, QStringLiteral("Button5"), QStringLiteral("Kopioi merk. txt"), 500, 244, 132, 25);
    Button6 = MakeButton(this, QStringLiteral("Button6"), QStringLiteral("Vaihda kirjasin"), 500, 284, 132, 25);
    Button7 = MakeButton(this, QStringLiteral("Button7"), QStringLiteral("Info"), 500, 324, 132, 25);
    Button3 = MakeButton(this, QStringLiteral("Button3"), QStringLiteral("Paluu"), 500, 487, 132, 25);

    connect(EditKnr, &QLineEdit::textChanged, this, [this] { EditKnrChange(); });
    connect(EditKnr2, &QLineEdit::textChanged, this, [this] { EditKnr2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { BuildTextReport(); });
    connect(Spara, &QPushButton::clicked, this, [this] { SparaClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [] { Forms().txtInfo->ShowModal(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Close(); });
    loadTimer_.setInterval(0);
    connect(&loadTimer_, &QTimer::timeout, this, [this] { LoadFor(kPieceMilliseconds); });
}

void TTextfil::FormCreate() { PlaceOnScreen(80, 40); }

bool TTextfil::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate && ownDialog_) backFromOwnDialog_ = true;
    if (e->type() == QEvent::WindowActivate && backFromOwnDialog_) {
        backFromOwnDialog_ = false;
        return QWidget::event(e);
    }
    return Form::event(e);
}

void TTextfil::hideEvent(QHideEvent* e) {
    // A closed window stops loading; a minimised one goes on.
    if (!e->spontaneous()) StopLoading();
    Form::hideEvent(e);
}

void TTextfil::FormActivate() {
    StopLoading();
    const TextReportStart start = TextReportActivation(Sys());
    SetMemoLines({Q(start.memoLine)});
    CouponRangeFirst = start.first;
    CouponRangeLast = start.last;
    ShowBound(EditKnr, CouponRangeFirst);
    ShowBound(EditKnr2, CouponRangeLast);
    Label4->setText(Q(start.totalCaption));
}

QStringList TTextfil::MemoLines() const { return MemoTextfil->Lines(); }

void TTextfil::SetMemoLines(const QStringList& lines) {
    StopLoading();
    partlyShown_.reset();
    MemoTextfil->SetLines(lines);
}

// Shows the first piece at once and leaves the rest to the event loop.
void TTextfil::StartLoading() {
    loading_ = true;
    readFailed_ = false;
    const bool more = LoadPiece();
    MemoTextfil->LinesAdded();
    if (!more) {
        LoadingDone();
        return;
    }
    setCursor(Qt::BusyCursor);
    MemoTextfil->SetBusy(true);
    loadTimer_.start();
}

// Adds one piece to the memo; false when nothing is left.
bool TTextfil::LoadPiece() {
    LineStore& store = MemoTextfil->Store();
    if (loader_) {
        if (!loader_->Step(store)) readFailed_ = true;
        return !loader_->Done();
    }
    if (nextCoupon_ <= lastCoupon_) {
        const int32_t to = lastCoupon_ - nextCoupon_ < kCouponsAPiece ? lastCoupon_ : nextCoupon_ + kCouponsAPiece - 1;
        TextReportCoupons(*coupons_, nextCoupon_, to, store);
        nextCoupon_ = to + 1;
    }
    return nextCoupon_ <= lastCoupon_;
}

void TTextfil::LoadFor(int milliseconds) {
    if (!loading_) return;
    QElapsedTimer clock;
    clock.start();
    bool more = true;
    while (more && (milliseconds < 0 || clock.elapsed() < milliseconds)) more = LoadPiece();
    MemoTextfil->LinesAdded();
    if (!more) LoadingDone();
}

void TTextfil::FinishLoading() {
    if (!loading_) return;
    BusyCursor busy;
    LoadFor(-1);
}

void TTextfil::LoadingDone() {
    const bool cut = loader_ && loader_->Cut(), changed = loader_ && loader_->Changed(), failed = readFailed_;
    if (!cut && !changed && !failed) partlyShown_.reset();
    shownChanged_ = changed && !failed;
    // Of a file read only in part, what is shown: the message below says
    // so.  A text that failed or changed on the way is no file's text, and
    // is not copied.
    const bool copy = copyAllWhenLoaded_ && !changed && !failed, notMade = copyAllWhenLoaded_ && !copy;
    copyAllWhenLoaded_ = false;
    StopLoading();
    if (copy) CopyAll();
    const bool shown = !MemoTextfil->Store().Empty();
    if (failed) ShowMessage(FileReadFailedMessage(loadPath_, shown));
    else if (changed) ShowMessage(FileChangedMessage(loadPath_, shown));
    else if (cut) ShowMessage(FileTooLargeMessage(loadPath_));
    if (notMade) ShowCopyNotMade();
}

void TTextfil::StopLoading() {
    loadTimer_.stop();
    loader_.reset();
    nextCoupon_ = 1;
    lastCoupon_ = 0;
    coupons_.reset();
    if (!loading_) return;
    loading_ = false;
    unsetCursor();
    MemoTextfil->SetBusy(false);
    // A copy of all of it is never a copy of a part: stopped before its
    // end, the loading leaves the clipboard as it was.
    if (copyAllWhenLoaded_) {
        copyAllWhenLoaded_ = false;
        ShowCopyNotMade();
    }
}

void TTextfil::ShowCopyNotMade() { ShowMessage("Kopiota ei tehty: tekstin lukeminen keskeytyi."); }

void TTextfil::BuildTextReport() {
    SystemData& d = Sys();
    if (d.SystemDate == "DD") d.SystemDate.clear();
    TextReportOptions options;
    options.couponsOnly = Endastkuponger->isChecked();
    options.first = CouponRangeFirst;
    options.last = CouponRangeLast;
    options.priceCaption = Forms().V75x->LabelPris->text().toStdString();
    options.fullSizeCaption = Forms().V75x->Maxrader->text().toStdString();
    if (!TextReportHasSystem(d)) return;
    StopLoading();
    partlyShown_.reset();
    MemoTextfil->Clear();
    TextReportHead(d, options, MemoTextfil->Store());
    coupons_ = std::make_unique<TextReportCouponSource>(TextReportCouponSource::Take(d, options));
    nextCoupon_ = coupons_->first;
    lastCoupon_ = coupons_->last;
    StartLoading();
}

void TTextfil::EditKnrChange() {
    CouponRangeFirst = AcceptCouponBound(EditKnr->text().toStdString(), CouponRangeFirst, Sys());
    ShowBound(EditKnr, CouponRangeFirst);
}

void TTextfil::EditKnr2Change() {
    CouponRangeLast = AcceptCouponBound(EditKnr2->text().toStdString(), CouponRangeLast, Sys());
    ShowBound(EditKnr2, CouponRangeLast);
}

// "Tallenna": whatever the memo holds.
void TTextfil::SparaClick() {
    OwnDialogOpening();
    const QString chosen = AskSaveFileName(this, QStringLiteral("Tallenna"), savePath_, kFilter);
    if (chosen.isEmpty()) {
        OwnDialogClosed();
        return;
    }
    const std::string path = ReportPath(chosen);
    const std::optional<FileId> target = FileIdOf(path);
    const auto overPartlyShown = [&] { return target && target == partlyShown_; };
    // Whether the file still being read is read whole is known at its end.
    if (overPartlyShown()) FinishLoading();
    const bool partly = overPartlyShown();
    const bool write = !partly        ? !FileExists(path) || AskWriteOverSystem(path)
                       : shownChanged_ ? AskWriteOverFileChangedWhileRead(path, "teksti")
                                       : AskWriteOverFileReadInPart(path, "teksti");
    if (write) {
        // All of it: what is still coming too.
        FinishLoading();
        bool saved;
        {
            BusyCursor busy;
            saved = WriteLineStore(path, MemoTextfil->Store());
        }
        if (!saved) ShowMessage(SaveFailedMessage(path, "Tiedostoa " + path + " ei voi tallentaa."));
        // The file now holds what the memo shows.
        else if (partly) partlyShown_.reset();
        savePath_ = Q(path);
    }
    OwnDialogClosed();
}

// "Avaa": any text file into the memo.
void TTextfil::Button2Click() {
    OwnDialogOpening();
    const QString chosen = AskOpenFileName(this, QStringLiteral("Avaa"), openPath_, kFilter);
    auto loader = std::make_unique<LineFileLoader>();
    bool opened = false;
    std::string path;
    if (!chosen.isEmpty()) {
        path = ReportPath(chosen);
        if (const std::string unreadable = UnreadableFileMessage(path); !unreadable.empty()) ShowMessage(unreadable);
        else if (!loader->Open(path, kTextFileLimit, kTextFileLongestLine, kFilePiece))
            ShowMessage("Tiedostoa " + path + " ei voi avata.");
        else opened = true;
    }
    OwnDialogClosed();
    if (!opened) return;
    openPath_ = Q(path);
    StopLoading();
    activateWindow();
    MemoTextfil->setFocus();
    MemoTextfil->Clear();
    partlyShown_ = loader->File();
    shownChanged_ = false;
    loader_ = std::move(loader);
    loadPath_ = path;
    StartLoading();
}

// "Kopio kaikki txt": all of it, what is still coming too.  The window
// answers meanwhile; the copy is made when the loading reaches the end of
// the text, and not at all when the loading stops before it.
void TTextfil::Button4Click() {
    if (loading_) copyAllWhenLoaded_ = true;
    else CopyAll();
}

void TTextfil::CopyAll() {
    MemoTextfil->selectAll();
    CopyLines(MemoTextfil->Store(), MemoTextfil->Store().Whole());
}

void TTextfil::Button5Click() { MemoTextfil->copy(); }

void TTextfil::Button6Click() {
    OwnDialogOpening();
    const bool ok = FontDialogFil.Execute(this);
    OwnDialogClosed();
    if (ok) MemoTextfil->setFont(ToQFont(FontDialogFil.font));
}

}  // namespace trabol
