// The real printer: a PrintSurface on QPrinter and QPainter, the print and
// printer set-up dialogs, PDF output, and the font dialog of the printouts.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/SaveFile.h"
#include "platform/Busy.h"
#include "platform/PrintSurface.h"

class QWidget;

namespace trabol {

QFont ToQFont(const PrintFont& f);
PrintFont FromQFont(const QFont& q, Colour color = clBlack);

class QtPrintSurface : public PrintSurface {
public:
    QtPrintSurface();
    ~QtPrintSurface() override;

    QPrinter& printer() { return *printer_; }
    // Sends the next document to the PDF file `path` instead of the printer
    // (empty path: back to the printer).
    void SetPdfOutput(const QString& path);

    // The platform's print dialog and printer set-up dialog over this printer:
    // the chosen printer, orientation and paper take effect at once.  True
    // when confirmed.  A file named there for printing to a file takes the
    // next document only; every later one asks for its own file, so that a
    // print never lands unasked in an earlier one.
    bool ShowPrintDialog(QWidget* parent);
    bool ShowPrinterSetupDialog(QWidget* parent);
    // Tests: the two dialogs call this instead of showing (it may change the
    // printer) and return its answer.
    static void SetDialogHook(std::function<bool(QPrinter&)> hook);

    int PageWidth() const override;
    int PageHeight() const override;
    int PageWidthMm() const override;
    int PageHeightMm() const override;
    int Resolution() const override;
    bool Portrait() const override;
    void SetPortrait(bool portrait) override;

    const PrintFont& Font() const override { return font_; }
    void SetFont(const PrintFont& font) override;
    int PenWidth() const override { return pen_; }
    void SetPenWidth(int pixels) override;
    int TextWidth(std::string_view text) const override;

    void Line(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, std::string_view text) override;

    // A document for a PDF file is written beside it and put in its place
    // only when it ended well: a failed print keeps the earlier file and says
    // so.  An open document shows the busy cursor, gone again before a
    // failure is told.
    bool BeginDoc(const std::string& title) override;
    void NewPage() override;
    void EndDoc() override;
    bool Printing() const override { return painter_.isActive(); }

private:
    void ApplyPen();
    bool Accepted(bool accepted);
    bool ToFile() const;
    bool ChooseOutputFile();
    void ForgetOutputFile();

    void RenewPrinter();

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    PrintFont font_;
    int pen_ = 1;
    // The file named in the print dialog when it already existed there: the
    // dialog has asked about overwriting it.
    QString agreedFile_;
    // The PDF file of the open document, while it is written.
    std::unique_ptr<FileReplacement> pdf_;
    // The busy cursor of the open document.
    std::optional<BusyCursor> busy_;
};

// The program's one printer, shared by every printout: its font, pen and
// orientation stay as the last printout left them.
PrintSurface& Printer();
// The real printer behind Printer() (also while a test replaces it).
QtPrintSurface& SystemPrinter();
// Tests: Printer() returns `surface` instead; nullptr restores the real one.
void SetPrinter(PrintSurface* surface);
// Tests: the real printer as at start (a new one, with no dialog hook), so
// that no font, pen, orientation or output file of one test reaches the next.
void ResetSystemPrinterForTests();

// A font dialog that keeps its font between uses, as the printouts' font
// choices do.
class FontDialog {
public:
    explicit FontDialog(const PrintFont& start) : font(start) {}
    PrintFont font;
    // Shows the dialog with `font`; on OK `font` becomes the choice.  True
    // when confirmed.
    bool Execute(QWidget* parent);
    // Tests: Execute() calls this with the font instead of showing the dialog.
    static void SetScript(std::function<bool(PrintFont&)> script);
};

}  // namespace trabol
