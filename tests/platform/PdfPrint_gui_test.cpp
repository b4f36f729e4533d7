// Printing to PDF files: every document asks for a file of its own, so that
// no print lands in (and destroys) an earlier one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>

#include "core/FormsUi.h"
#include "core/TInfoR.h"
#include "core/TInformation.h"
#include "grading/TEkonomi.h"
#include "grading/TRetta2.h"
#include "gui_support.h"
#include "output/TFyllikup.h"
#include "output/TSkriva.h"
#include "platform/QtPrintSurface.h"
#include "startlists/TData.h"

using namespace trabol;
using trabol::test::Bytes;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

bool IsPdf(const QString& path) { return Bytes(path).startsWith("%PDF"); }

class PdfPrintTest : public test::FreshProgramTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ChooseInPrintDialog(QString());
    }
    QString File(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // The printer set-up dialog, answered "print to file" with `file` (empty:
    // no file named there).
    static void ChooseInPrintDialog(const QString& file) {
        QtPrintSurface::SetDialogHook([file](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(file);
            return true;
        });
        SystemPrinter().ShowPrinterSetupDialog(nullptr);
    }
    static void Click(Form* w, const char* button) { Find<QPushButton>(w, button)->click(); }
    static void PrintMemo() { Click(Forms().InfoR, "Button2"); }

    QTemporaryDir dir;
};

// Every printout of the program, with what it needs to print something.
struct Printout {
    const char* name;
    std::function<void()> print;
};

TEST_F(PdfPrintTest, EveryPrintoutWritesAFileOfItsOwnAndLeavesTheEarlierOnes) {
    const Printout printouts[] = {
        {"instructions", [] { Click(Forms().Information, "Button2"); }},
        {"system help", [] { Click(Forms().InfoR, "Button2"); }},
        {"test coupon", [] { Click(Forms().Fyllikup, "Button4"); }},
        {"coupons",
         [] {
             Sys().CouponCount = 1;
             for (int leg = 1; leg <= 7; ++leg) Sys().RowTable[leg][1] = 1;
             Forms().Fyllikup->Skrivfromkup->setValue(1);
             Forms().Fyllikup->Skrivtomkup->setValue(1);
             Click(Forms().Fyllikup, "Knappskriv");
         }},
        {"paper print",
         [] {
             Forms().Skriva->NKopiorEdit->setValue(1);
             Click(Forms().Skriva, "Button2");
         }},
        {"board",
         [] {
             Sys().StartListEverImported = 1;
             Click(Forms().Data, "Button13");
         }},
        {"grading",
         [] {
             Sys().RowsGraded = 1;
             Click(Forms().Retta2, "Button3");
         }},
        {"ledger", [] { Click(Forms().Ekonomi, "Button4"); }},
    };
    QStringList files;
    QList<QByteArray> written;
    for (const Printout& p : printouts) {
        SCOPED_TRACE(p.name);
        files << File(p.name) + QStringLiteral(".pdf");
        Dialogs().fileNames = {files.back()};
        p.print();
        EXPECT_TRUE(Dialogs().fileNames.isEmpty()) << "no file asked";
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        ASSERT_TRUE(IsPdf(files.back()));
        written << Bytes(files.back());
        for (int i = 0; i + 1 < files.size(); ++i) EXPECT_EQ(Bytes(files[i]), written[i]) << files[i].toStdString();
    }
}

TEST_F(PdfPrintTest, AFileNamedInThePrintDialogTakesTheNextPrintOnly) {
    const QString first = File("ohje.pdf"), second = File("kuponki.pdf");
    ChooseInPrintDialog(first);
    PrintMemo();
    ASSERT_TRUE(IsPdf(first));
    const QByteArray before = Bytes(first);
    EXPECT_TRUE(SystemPrinter().printer().outputFileName().isEmpty());

    Dialogs().fileNames = {second};
    Click(Forms().Fyllikup, "Button4");
    EXPECT_TRUE(Dialogs().fileNames.isEmpty());
    EXPECT_TRUE(IsPdf(second));
    EXPECT_EQ(Bytes(first), before);
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
}

TEST_F(PdfPrintTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    const QString path = File("ohje.pdf");
    const QByteArray old = "not yet a pdf";
    struct Case {
        bool answer;
        bool replaced;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.answer);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(old);
        f.close();
        Dialogs().clear();
        Dialogs().fileNames = {path};
        Dialogs().answers = {c.answer};
        PrintMemo();
        EXPECT_EQ(Dialogs().messages, QStringList{QStringLiteral("Tallennetaanko tiedoston ohje.pdf päälle?")});
        EXPECT_EQ(IsPdf(path), c.replaced);
        if (!c.replaced) {
            EXPECT_EQ(Bytes(path), old);
        }
    }
}

TEST_F(PdfPrintTest, AnExistingFileChosenInThePrintDialogIsNotAskedAboutTwice) {
    // The print dialog itself asks before it accepts an existing file.
    const QString path = File("ohje.pdf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    ChooseInPrintDialog(path);
    PrintMemo();
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_TRUE(IsPdf(path));
}

TEST_F(PdfPrintTest, ANameWithoutExtensionGetsPdfAndCancellingPrintsNothing) {
    Dialogs().fileNames = {File("ohje"), QString()};
    PrintMemo();
    EXPECT_TRUE(IsPdf(File("ohje.pdf")));
    PrintMemo();  // the file dialog cancelled
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ohje.pdf")});
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_FALSE(SystemPrinter().Printing());
}

}  // namespace
