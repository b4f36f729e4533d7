#include "output/TTextfil.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/NumberText.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "core/TV75x.h"
#include "output/SystemTextReport.h"
#include "output/TtxtInfo.h"
#include "platform/Dialogs.h"

namespace trabol {
namespace {

const QString kFilter = QStringLiteral("Textfil (*.txt)");

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A path from a file dialog as the program takes it in: at most 200
// characters, with the extension ".txt".
std::string ReportPath(const QString& chosen) { return ForceExtension(CutText(chosen.toStdString(), 200), ".txt"); }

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
    MemoTextfil = new QPlainTextEdit(this);
    MemoTextfil->setObjectName(QStringLiteral("MemoTextfil"));
    MemoTextfil->setGeometry(8, 8, 480, 504);
    MemoTextfil->setReadOnly(true);
    MemoTextfil->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoTextfil->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoTextfil->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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

void TTextfil::FormActivate() {
    const TextReportStart start = TextReportActivation(Sys());
    SetMemoLines({Q(start.memoLine)});
    CouponRangeFirst = start.first;
    CouponRangeLast = start.last;
    ShowBound(EditKnr, CouponRangeFirst);
    ShowBound(EditKnr2, CouponRangeLast);
    Label4->setText(Q(start.totalCaption));
}

QStringList TTextfil::MemoLines() const {
    const QString text = MemoTextfil->toPlainText();
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

void TTextfil::SetMemoLines(const QStringList& lines) { MemoTextfil->setPlainText(lines.join(QLatin1Char('\n'))); }

void TTextfil::BuildTextReport() {
    SystemData& d = Sys();
    if (d.SystemDate == "DD") d.SystemDate.clear();
    TextReportOptions options;
    options.couponsOnly = Endastkuponger->isChecked();
    options.first = CouponRangeFirst;
    options.last = CouponRangeLast;
    options.priceCaption = Forms().V75x->LabelPris->text().toStdString();
    options.fullSizeCaption = Forms().V75x->Maxrader->text().toStdString();
    std::vector<std::string> lines;
    if (!trabol::BuildTextReport(d, options, lines)) return;
    QStringList shown;
    shown.reserve(qsizetype(lines.size()));
    for (const std::string& line : lines) shown << Q(line);
    SetMemoLines(shown);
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
    const bool write = !FileExists(path) || AskWriteOverSystem(path);
    if (write) {
        std::vector<std::string> lines;
        for (const QString& line : MemoLines()) lines.push_back(line.toStdString());
        if (!WriteTextLines(path, lines)) ShowMessage("Tiedostoa " + path + " ei voi tallentaa.");
        savePath_ = Q(path);
    }
    OwnDialogClosed();
}

// "Avaa": any text file into the memo.
void TTextfil::Button2Click() {
    OwnDialogOpening();
    const QString chosen = AskOpenFileName(this, QStringLiteral("Avaa"), openPath_, kFilter);
    std::vector<std::string> lines;
    bool read = false, cut = false;
    std::string path;
    if (!chosen.isEmpty()) {
        path = ReportPath(chosen);
        if (!FileExists(path)) ShowMessage("Tiedostoa " + path + " ei ole olemassa.");
        else if (!ReadTextLinesUpTo(path, kTextFileLimit, lines, cut, kTextFileLongestLine))
            ShowMessage("Tiedostoa " + path + " ei voi avata.");
        else read = true;
    }
    OwnDialogClosed();
    if (!read) return;
    openPath_ = Q(path);
    activateWindow();
    MemoTextfil->setFocus();
    QStringList shown;
    for (const std::string& line : lines) shown << Q(line);
    SetMemoLines(shown);
    if (cut) ShowMessage(FileTooLargeMessage(path));
}

void TTextfil::Button4Click() {
    MemoTextfil->selectAll();
    MemoTextfil->copy();
}

void TTextfil::Button5Click() { MemoTextfil->copy(); }

void TTextfil::Button6Click() {
    OwnDialogOpening();
    const bool ok = FontDialogFil.Execute(this);
    OwnDialogClosed();
    if (ok) MemoTextfil->setFont(ToQFont(FontDialogFil.font));
}

}  // namespace trabol
