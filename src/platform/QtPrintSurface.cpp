#include "platform/QtPrintSurface.h"

#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPrintDialog>
#include <algorithm>
#include <fstream>

#include "core/LineFile.h"
#include "core/NumberText.h"
#include "platform/Busy.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"

namespace trabol {
namespace {

std::function<bool(QPrinter&)> g_printDialogHook;
std::function<bool(PrintFont&)> g_fontScript;
PrintSurface* g_printerOverride = nullptr;

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

const QString kPrintFailed = QStringLiteral("Tulostus ei onnistunut.");

// A PDF written to its end: it closes with "%%EOF" and its "startxref"
// points at the cross-reference table, so nothing went missing on the way.
// Only its head, its tail and the table's first bytes are read: the PDF of
// a large system runs to hundreds of megabytes.
bool CompletePdf(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    auto read = [&in](std::streamoff at, std::streamoff count) {
        std::string part(std::size_t(std::max<std::streamoff>(count, 0)), '\0');
        in.clear();
        in.seekg(at);
        in.read(part.data(), std::streamsize(part.size()));
        part.resize(std::size_t(std::max<std::streamsize>(in.gcount(), 0)));
        return part;
    };
    if (size < 0 || read(0, 5) != "%PDF-") return false;
    const std::streamoff tailAt = std::max<std::streamoff>(0, size - 1024);
    const std::string tail = read(tailAt, size - tailAt);
    auto blank = [](char c) { return c == '\n' || c == '\r' || c == ' '; };
    std::string_view rest = tail;
    while (!rest.empty() && blank(rest.back())) rest.remove_suffix(1);
    if (!rest.ends_with("%%EOF")) return false;
    rest.remove_suffix(5);
    const std::size_t start = rest.rfind("startxref");
    if (start == std::string_view::npos) return false;
    std::string_view number = rest.substr(start + 9);
    while (!number.empty() && blank(number.front())) number.remove_prefix(1);
    while (!number.empty() && blank(number.back())) number.remove_suffix(1);
    std::int64_t offset = 0;
    return ParseInt(number, offset) && offset >= 0 && offset < tailAt + std::streamoff(start) &&
           read(offset, 4) == "xref";
}

}  // namespace

QFont ToQFont(const PrintFont& f) {
    QFont q(QString::fromStdString(f.name));
    q.setPointSizeF(f.size > 0 ? f.size : 1.0);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeOut);
    return q;
}

PrintFont FromQFont(const QFont& q, Colour color) {
    PrintFont f;
    f.name = q.family().toStdString();
    // A font sized in pixels counts as sized on a 96-dpi screen.
    f.size = q.pointSizeF() > 0 ? q.pointSizeF() : q.pixelSize() * 72.0 / 96.0;
    f.bold = q.bold();
    f.italic = q.italic();
    f.underline = q.underline();
    f.strikeOut = q.strikeOut();
    f.color = color;
    return f;
}

QtPrintSurface::QtPrintSurface() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtPrintSurface::~QtPrintSurface() {
    if (painter_.isActive()) painter_.end();
}

void QtPrintSurface::SetPdfOutput(const QString& path) {
    if (path.isEmpty()) {
        printer_->setOutputFileName(QString());
        printer_->setOutputFormat(QPrinter::NativeFormat);
    } else {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(path);
    }
}

void QtPrintSurface::SetDialogHook(std::function<bool(QPrinter&)> hook) { g_printDialogHook = std::move(hook); }

bool QtPrintSurface::Accepted(bool accepted) {
    if (accepted) {
        const QString file = printer_->outputFileName();
        agreedFile_ = !file.isEmpty() && QFileInfo::exists(file) ? file : QString();
    }
    return accepted;
}

bool QtPrintSurface::ShowPrintDialog(QWidget* parent) {
    if (g_printDialogHook) return Accepted(g_printDialogHook(*printer_));
    QPrintDialog dialog(printer_.get(), parent);
    return Accepted(dialog.exec() == QDialog::Accepted);
}

bool QtPrintSurface::ShowPrinterSetupDialog(QWidget* parent) {
    if (g_printDialogHook) return Accepted(g_printDialogHook(*printer_));
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Tulostimen asetukset"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return Accepted(dialog.exec() == QDialog::Accepted);
}

// Without a printer, or with printing to a file chosen, the documents go to
// PDF files.
bool QtPrintSurface::ToFile() const {
    return printer_->outputFormat() == QPrinter::PdfFormat || !printer_->outputFileName().isEmpty();
}

// The file of the document about to begin: the one named in the print dialog
// since the last document, else one the user picks now.  An existing file is
// replaced only when the user agrees.
bool QtPrintSurface::ChooseOutputFile() {
    QString file = printer_->outputFileName();
    const bool agreed = !file.isEmpty() && file == agreedFile_;
    if (file.isEmpty()) {
        file = AskSaveFileName(nullptr, QStringLiteral("Tulosta PDF-tiedostoon"), QString(),
                               QStringLiteral("PDF (*.pdf)"));
        if (file.isEmpty()) return false;
        if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) file += QStringLiteral(".pdf");
    }
    // Only a regular file is replaced; a folder, a FIFO or a device never is,
    // so it is not asked about either.
    const PathKind kind = KindOfPath(file.toStdString());
    if (kind == PathKind::NotRegular) {
        ForgetOutputFile();
        ShowMessage(QStringLiteral("Tiedostoon ") + file + QStringLiteral(" ei voi tulostaa: se ei ole tavallinen tiedosto."));
        return false;
    }
    if (!agreed && kind == PathKind::Regular && !AskSaveOverFile(file.toStdString())) {
        ForgetOutputFile();
        return false;
    }
    printer_->setOutputFileName(file);
    return true;
}

// A file serves one document; the format stays PDF, so the next document
// asks for a file of its own.  Only possible while no document is open.
void QtPrintSurface::ForgetOutputFile() {
    agreedFile_.clear();
    if (printer_->outputFileName().isEmpty()) return;
    const bool pdf = printer_->outputFormat() == QPrinter::PdfFormat;
    printer_->setOutputFileName(QString());
    if (pdf) printer_->setOutputFormat(QPrinter::PdfFormat);
}

int QtPrintSurface::PageWidth() const { return printer_->width(); }
int QtPrintSurface::PageHeight() const { return printer_->height(); }
int QtPrintSurface::PageWidthMm() const { return printer_->widthMM(); }
int QtPrintSurface::PageHeightMm() const { return printer_->heightMM(); }
int QtPrintSurface::Resolution() const { return printer_->logicalDpiY(); }

bool QtPrintSurface::Portrait() const { return printer_->pageLayout().orientation() == QPageLayout::Portrait; }

void QtPrintSurface::SetPortrait(bool portrait) {
    if (Printing()) return;
    printer_->setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void QtPrintSurface::SetFont(const PrintFont& font) {
    font_ = font;
    if (painter_.isActive()) painter_.setFont(ToQFont(font_));
}

void QtPrintSurface::SetPenWidth(int pixels) { pen_ = pixels; }

void QtPrintSurface::ApplyPen() {
    QPen pen(Qt::black);
    pen.setWidth(pen_ > 0 ? pen_ : 1);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

int QtPrintSurface::TextWidth(std::string_view text) const {
    if (painter_.isActive()) return painter_.fontMetrics().horizontalAdvance(Text(text));
    return QFontMetrics(ToQFont(font_), printer_.get()).horizontalAdvance(Text(text));
}

void QtPrintSurface::Line(int x1, int y1, int x2, int y2) {
    if (!painter_.isActive()) return;
    ApplyPen();
    painter_.drawLine(x1, y1, x2, y2);
}

void QtPrintSurface::TextOut(int x, int y, std::string_view text) {
    if (!painter_.isActive()) return;
    painter_.setPen(ToQColor(font_.color));
    painter_.drawText(x, y + painter_.fontMetrics().ascent(), Text(text));
}

bool QtPrintSurface::BeginDoc(const std::string& title) {
    if (painter_.isActive()) return false;
    printer_->setDocName(QString::fromStdString(title));
    if (ToFile()) {
        if (!ChooseOutputFile()) return false;
        pdf_ = std::make_unique<FileReplacement>(printer_->outputFileName().toStdString());
        if (pdf_->Ready()) printer_->setOutputFileName(QString::fromStdString(pdf_->TempPath()));
    }
    if ((pdf_ && !pdf_->Ready()) || !painter_.begin(printer_.get())) {
        pdf_.reset();
        ForgetOutputFile();
        ShowMessage(kPrintFailed);
        return false;
    }
    painter_.setFont(ToQFont(font_));
    // From here to the end of the document the program draws and writes
    // without taking input, for a large system a minute and more.
    busy_.emplace();
    return true;
}

void QtPrintSurface::NewPage() {
    if (painter_.isActive()) printer_->newPage();
}

void QtPrintSurface::EndDoc() {
    if (!painter_.isActive()) return;
    bool ended = painter_.end();
    const bool toFile = pdf_ != nullptr;
    if (toFile) ended = ended && CompletePdf(pdf_->TempPath()) && pdf_->Finish();
    pdf_.reset();
    ForgetOutputFile();
    busy_.reset();
    if (ended) return;
    if (toFile) RenewPrinter();
    ShowMessage(kPrintFailed);
}

// A PDF writer that once failed to write fails every later document too: a
// new printer of the same settings takes over.
void QtPrintSurface::RenewPrinter() {
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    fresh->setOutputFormat(printer_->outputFormat());
    if (printer_->outputFormat() == QPrinter::NativeFormat) fresh->setPrinterName(printer_->printerName());
    fresh->setPageLayout(printer_->pageLayout());
    fresh->setCopyCount(printer_->copyCount());
    fresh->setCollateCopies(printer_->collateCopies());
    fresh->setColorMode(printer_->colorMode());
    fresh->setDuplex(printer_->duplex());
    fresh->setFullPage(printer_->fullPage());
    fresh->setPageOrder(printer_->pageOrder());
    fresh->setPdfVersion(printer_->pdfVersion());
    printer_ = std::move(fresh);
}

namespace {
std::unique_ptr<QtPrintSurface>& SystemPrinterSlot() {
    static std::unique_ptr<QtPrintSurface> printer = std::make_unique<QtPrintSurface>();
    return printer;
}
}  // namespace

QtPrintSurface& SystemPrinter() { return *SystemPrinterSlot(); }

void ResetSystemPrinterForTests() {
    SystemPrinterSlot() = std::make_unique<QtPrintSurface>();
    g_printDialogHook = nullptr;
}

PrintSurface& Printer() { return g_printerOverride ? *g_printerOverride : SystemPrinter(); }

void SetPrinter(PrintSurface* surface) { g_printerOverride = surface; }

void FontDialog::SetScript(std::function<bool(PrintFont&)> script) { g_fontScript = std::move(script); }

bool FontDialog::Execute(QWidget* parent) {
    if (g_fontScript) return g_fontScript(font);
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, ToQFont(font), parent, QStringLiteral("Kirjasin"));
    if (ok) font = FromQFont(chosen, font.color);
    return ok;
}

}  // namespace trabol
