// Printing to PDF files: every document asks for a file of its own, so that
// no print lands in (and destroys) an earlier one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "core/FormsUi.h"
#include "core/TInfoR.h"
#include "core/TInformation.h"
#include "grading/TEkonomi.h"
#include "grading/TRetta2.h"
#include "file_size_limit.h"
#include "child_process.h"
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

// Only the first bytes are checked for the PDF header; whether a file's contents changed is
// checked by comparing its bytes with Bytes.
bool IsPdf(const QString& path) { return Bytes(path).startsWith("%PDF"); }

// Every printout of the program, with what it needs to print something.
struct Printout {
    // Used in SCOPED_TRACE and as the stem of the file each printout is written to.
    const char* name;
    // Drives the program's own buttons after setting the least state that form needs to print
    // something.
    std::function<void()> print;
};

// Each test starts from a fresh program, and every file it writes goes into its own temporary
// folder, which is removed with the fixture.
class PdfPrintTest : public test::FreshProgramTest {
protected:
    // The print dialog is answered with PDF output and an empty file name, so each print that
    // follows must take its name from the file dialog (Dialogs().fileNames).
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ChooseInPrintDialog(QString());
    }
    // The name is read as UTF-8, so names such as "täysi" keep their letters.
    QString File(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // The printer set-up dialog, answered "print to file" with `file` (empty:
    // no file named there).
    static void ChooseInPrintDialog(const QString& file) {
        // The hook stands in for the real dialog: it sets PDF output and the given file on the
        // printer and returns true.
        QtPrintSurface::SetDialogHook([file](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(file);
            return true;
        });
        // The dialog is shown at once, so the hook's choice is already in the system printer when
        // the next print starts.
        SystemPrinter().ShowPrinterSetupDialog(nullptr);
    }
    static void Click(Form* w, const char* button) { Find<QPushButton>(w, button)->click(); }
    // The same click as the "system help" printout, used where any one short print will do.
    static void PrintMemo() { Click(Forms().InfoR, "Button2"); }
    static std::vector<Printout> AllPrintouts();

    QTemporaryDir dir;
};

// Each entry sets only the state its form checks before printing: a count and rows, an imported
// start list, or a graded row.
std::vector<Printout> PdfPrintTest::AllPrintouts() {
    return {
        {"instructions", [] { Click(Forms().Information, "Button2"); }},
        {"system help", [] { Click(Forms().InfoR, "Button2"); }},
        {"test coupon", [] { Click(Forms().Fyllikup, "Button4"); }},
        {"coupons",
         [] {
             Sys().CouponCount = 1;
             // Row 1 is set on every leg from 1 to 7, so the single coupon has something on each
             // leg.
             for (int leg = 1; leg <= 7; ++leg) Sys().RowTable[leg][1] = 1;
             // From coupon 1 to coupon 1: exactly one coupon is printed.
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
}

// After each print, every earlier file is compared with the bytes read just after it was written,
// so a print that wrote over an earlier file fails at the print that did it.
TEST_F(PdfPrintTest, EveryPrintoutWritesAFileOfItsOwnAndLeavesTheEarlierOnes) {
    const std::vector<Printout> printouts = AllPrintouts();
    QStringList files;
    QList<QByteArray> written;
    for (const Printout& p : printouts) {
        SCOPED_TRACE(p.name);
        files << File(p.name) + QStringLiteral(".pdf");
        Dialogs().fileNames = {files.back()};
        p.print();
        // The queue held one name; an empty queue shows the print took its name from the file
        // dialog.
        EXPECT_TRUE(Dialogs().fileNames.isEmpty()) << "no file asked";
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        ASSERT_TRUE(IsPdf(files.back()));
        written << Bytes(files.back());
        // The bound i + 1 < files.size() skips the file just written: after the third printout, i
        // runs over 0 and 1.
        for (int i = 0; i + 1 < files.size(); ++i) EXPECT_EQ(Bytes(files[i]), written[i]) << files[i].toStdString();
    }
}

TEST_F(PdfPrintTest, AFileNamedInThePrintDialogTakesTheNextPrintOnly) {
    const QString first = File("ohje.pdf"), second = File("kuponki.pdf");
    ChooseInPrintDialog(first);
    PrintMemo();
    ASSERT_TRUE(IsPdf(first));
    const QByteArray before = Bytes(first);
    // After the print, the name from the print dialog is gone from the printer, so the print that
    // follows has to ask the file dialog and cannot reuse the first file.
    EXPECT_TRUE(SystemPrinter().printer().outputFileName().isEmpty());

    Dialogs().fileNames = {second};
    Click(Forms().Fyllikup, "Button4");
    EXPECT_TRUE(Dialogs().fileNames.isEmpty());
    EXPECT_TRUE(IsPdf(second));
    EXPECT_EQ(Bytes(first), before);
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
}

// Case no keeps the old bytes; case yes replaces them with a PDF. The non-PDF bytes are written
// again before each case, so both start from the same file.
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
        // Exactly one question is expected in either case; nothing more is shown after a no.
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
    // No message at all: the program asks no question of its own about a file the print dialog
    // already accepted.
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_TRUE(IsPdf(path));
}

TEST_F(PdfPrintTest, ANameWithoutExtensionGetsPdfAndCancellingPrintsNothing) {
    // The queue answers two file dialogs: "ohje" for the first print, then an empty name, which
    // cancels the second.
    Dialogs().fileNames = {File("ohje"), QString()};
    PrintMemo();
    EXPECT_TRUE(IsPdf(File("ohje.pdf")));
    PrintMemo();  // the file dialog cancelled
    // Only "ohje.pdf" is in the folder: the extension was added, and the cancelled print made no
    // file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ohje.pdf")});
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_FALSE(SystemPrinter().Printing());
}

// A print that runs out of room half-way keeps the earlier PDF byte for
// byte, leaves no temporary file and says so; the next print works again.
TEST_F(PdfPrintTest, AFailedPrintKeepsTheEarlierFile) {
    for (const Printout& p : AllPrintouts()) {
        SCOPED_TRACE(p.name);
        const QString file = File(p.name) + QStringLiteral(".pdf");
        Dialogs().clear();
        Dialogs().fileNames = {file};
        p.print();
        // Each printout first writes a good file, so the failed print that follows has an earlier
        // file to keep.
        ASSERT_TRUE(IsPdf(file)) << Dialogs().messages.join("|").toStdString();
        const QByteArray earlier = Bytes(file);
        // The earlier file must be larger than the 2048-byte limit set below, so the failing print
        // runs into the limit before it could finish.
        ASSERT_GT(earlier.size(), 2048);
        // Hidden files are listed too, so a temporary file left by the failed print would show in
        // the comparison below.
        const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        Dialogs().clear();
        Dialogs().fileNames = {file};
        Dialogs().answers = {true};
        {
            // The limit lasts only for this block, so the checks and the next printout run without
            // it.
            test::FileSizeLimit fullDisk(2048);
            p.print();
        }
        // Order matters: the replace question comes first, then the failure message.
        EXPECT_EQ(Dialogs().messages, (QStringList{"Tallennetaanko tiedoston " + QFileInfo(file).fileName() + " päälle?",
                                                   "Tulostus ei onnistunut."}));
        EXPECT_EQ(Bytes(file), earlier);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), names);
        EXPECT_FALSE(SystemPrinter().Printing());
    }
    // A failed print does not spoil the next one.
    Dialogs().clear();
    Dialogs().fileNames = {File("seuraava.pdf")};
    PrintMemo();
    EXPECT_TRUE(IsPdf(File("seuraava.pdf")));
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
}

namespace {

// The program's printer, noting the cursor at every line and text it draws.
class WatchedPrinter : public QtPrintSurface {
public:
    // Both drawing calls note the cursor before passing the call on to the real surface.
    void Line(int x1, int y1, int x2, int y2) override {
        Note();
        QtPrintSurface::Line(x1, y1, x2, y2);
    }
    void TextOut(int x, int y, std::string_view text) override {
        Note();
        QtPrintSurface::TextOut(x, y, text);
    }
    // A set, so one stray shape at any draw shows up next to the wait cursor.
    std::set<int> shapes;  // the cursor's shapes seen while drawing; -1: none set
    int draws = 0;

private:
    // Counts every draw and records the override cursor's shape at that moment, or -1 when none is
    // set.
    void Note() {
        ++draws;
        const QCursor* c = QApplication::overrideCursor();
        shapes.insert(c ? int(c->shape()) : -1);
    }
};

}  // namespace

// Every print shows the busy cursor while it draws and writes, and takes it
// away when it ends, also when it fails or never starts.
TEST_F(PdfPrintTest, EveryPrintShowsTheBusyCursorWhileItDraws) {
    // No override cursor at the start, so any cursor seen while drawing was set by the print.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    WatchedPrinter printer;
    // The program prints through the watched printer until it is set back to nullptr at the end,
    // before the watched printer is destroyed.
    SetPrinter(&printer);
    // The hook set in SetUp is static and still answers this dialog.
    printer.ShowPrinterSetupDialog(nullptr);  // to PDF files, each asked for
    for (const Printout& p : AllPrintouts()) {
        SCOPED_TRACE(p.name);
        const QString file = File(p.name) + QStringLiteral(".pdf");
        printer.shapes.clear();
        printer.draws = 0;
        Dialogs().clear();
        Dialogs().fileNames = {file};
        p.print();
        EXPECT_TRUE(IsPdf(file)) << Dialogs().messages.join("|").toStdString();
        EXPECT_GT(printer.draws, 0);
        // Exactly the wait cursor: it was set at every draw, and never missing at any of them.
        EXPECT_EQ(printer.shapes, std::set<int>{int(Qt::WaitCursor)});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // A print that fails half-way, and one that never starts.
        Dialogs().clear();
        Dialogs().fileNames = {file};
        Dialogs().answers = {true};
        {
            test::FileSizeLimit fullDisk(2048);
            p.print();
        }
        EXPECT_TRUE(Dialogs().messages.contains("Tulostus ei onnistunut."));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        Dialogs().clear();
        // An empty name cancels the file dialog, so this print never starts; the cursor must still
        // be unset after it.
        Dialogs().fileNames = {QString()};
        p.print();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    SetPrinter(nullptr);
}

TEST_F(PdfPrintTest, AFullDiskKeepsTheEarlierFile) {
    const std::string folder = dir.path().toStdString();
    const QString file = File("ohje.pdf");
    // The lambda runs on a separate disk of 1 MiB; kNoChild means no such disk could be had. Each
    // failing step returns its own number, so a non-zero result shows where it stopped.
    const int failed = test::RunOnSmallDisk(folder, 1024 * 1024, [&] {
        Dialogs().clear();
        Dialogs().fileNames = {file};
        PrintMemo();
        const QByteArray earlier = Bytes(file);
        if (!IsPdf(file) || !test::FillDisk(folder, 4096)) return 1;
        Dialogs().fileNames = {file};
        Dialogs().answers = {true};
        PrintMemo();
        // Two messages: the replace question, then the failure.
        if (Dialogs().messages.size() != 2 || Dialogs().messages.last() != "Tulostus ei onnistunut.") return 2;
        if (Bytes(file) != earlier) return 3;
        // Exactly these two names: the earlier PDF and "täysi", with no leftover temporary file.
        if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) != QStringList{"ohje.pdf", "täysi"}) return 4;
        return 0;
    });
    if (failed == test::kNoChild) GTEST_SKIP() << "no disk of its own to fill";
    EXPECT_EQ(failed, 0);
}

// A PDF the user made read-only, or one in a read-only folder, stays; the
// print says it failed.
TEST_F(PdfPrintTest, AReadOnlyFileIsNotReplaced) {
    // Permission bits do not stop root from writing, so the run is made as a user who is not root.
    const int failed = test::RunAsUserNotRoot(dir.path().toStdString(), [&] {
        const QString file = File("ohje.pdf"), inFolder = File("kansio/ohje.pdf");
        if (!QDir(dir.path()).mkdir("kansio")) return 1;
        for (const QString& f : {file, inFolder}) {
            Dialogs().clear();
            Dialogs().fileNames = {f};
            PrintMemo();
        }
        const QByteArray earlier = Bytes(file), earlierInFolder = Bytes(inFolder);
        if (!IsPdf(file) || !IsPdf(inFolder)) return 2;
        // The file becomes read-only, and the folder can be read and entered but not written, so
        // no file can be replaced or made in it.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        QFile::setPermissions(File("kansio"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        for (const QString& f : {file, inFolder}) {
            Dialogs().clear();
            Dialogs().fileNames = {f};
            Dialogs().answers = {true};
            PrintMemo();
            if (Dialogs().messages.size() != 2 || Dialogs().messages.last() != "Tulostus ei onnistunut.") return 3;
        }
        // Write permission on the folder is given back, so its contents can be listed and the
        // temporary folder removed.
        QFile::setPermissions(File("kansio"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (Bytes(file) != earlier || Bytes(inFolder) != earlierInFolder) return 4;
        // Each folder holds only its PDF: no temporary file is left beside either target.
        if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) != QStringList{"ohje.pdf"}) return 5;
        if (QDir(File("kansio")).entryList(QDir::Files | QDir::Hidden) != QStringList{"ohje.pdf"}) return 6;
        return 0;
    });
    if (failed == test::kNoChild) GTEST_SKIP() << "cannot run as a user who is not root";
    EXPECT_EQ(failed, 0);
}

// What each name in a folder is (a file, a FIFO, a link, ...).
std::map<std::string, mode_t> Kinds(const QString& folder) {
    std::map<std::string, mode_t> kinds;
    const QDir dir(folder);
    // System is included so that the FIFO and the socket are listed; Hidden catches names starting
    // with a dot.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        struct stat st {};
        // lstat rather than stat, so the link is recorded as a link and not as the device it
        // points to; S_IFMT keeps only the type bits.
        if (::lstat(dir.filePath(name).toLocal8Bit().constData(), &st) == 0) kinds[name.toStdString()] = st.st_mode & S_IFMT;
    }
    return kinds;
}

// A target that is no regular file (a FIFO, a folder, a socket, a link to a
// device) is never replaced, so the user is not asked about replacing it:
// the print is refused at once and says why, whether the name comes from
// the file dialog or the print dialog.  Each stays what it was.
TEST_F(PdfPrintTest, ATargetThatIsNoRegularFileIsRefusedWithoutAsking) {
    // Four targets that are not regular files: a FIFO, a folder, a link to /dev/null and a bound
    // Unix socket.
    ASSERT_EQ(::mkfifo(File("putki.pdf").toLocal8Bit().constData(), 0644), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kansio.pdf")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), File("laite.pdf")));
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = File("pistoke.pdf").toLocal8Bit();
    // Strictly less than the buffer size, so the zero-filled address keeps a terminating zero
    // after the path.
    ASSERT_LT(std::size_t(socketPath.size()), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const auto before = Kinds(dir.path());
    // Four entries confirm every target was made before any print is tried.
    ASSERT_EQ(before.size(), 4u);
    for (const char* name : {"putki.pdf", "kansio.pdf", "laite.pdf", "pistoke.pdf"}) {
        for (const bool inPrintDialog : {false, true}) {
            const QString path = File(name);
            SCOPED_TRACE(std::string(name) + (inPrintDialog ? " from the print dialog" : " from the file dialog"));
            Dialogs().clear();
            if (inPrintDialog) ChooseInPrintDialog(path);
            else Dialogs().fileNames = {path};
            PrintMemo();
            // The refusal is the only message, so no replace question was asked first; it names
            // the full path.
            EXPECT_EQ(Dialogs().messages.join("|").toStdString(),
                      ("Tiedostoon " + path + " ei voi tulostaa: se ei ole tavallinen tiedosto.").toStdString());
            EXPECT_FALSE(SystemPrinter().Printing());
            // Each target keeps its kind, checked after both tries of each name.
            EXPECT_EQ(Kinds(dir.path()), before);
        }
    }
    ::close(socketFd);
    // The next print asks for a file of its own and is written.
    Dialogs().clear();
    Dialogs().fileNames = {File("ohje.pdf")};
    PrintMemo();
    // After eight refused prints, a normal print still takes its name from the file dialog and
    // writes a PDF.
    EXPECT_TRUE(IsPdf(File("ohje.pdf"))) << Dialogs().messages.join("|").toStdString();
}

}  // namespace
