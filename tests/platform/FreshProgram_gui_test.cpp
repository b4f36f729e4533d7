#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <fstream>
#include <unistd.h>

#include "core/NumberText.h"
#include "gui_support.h"
#include "platform/Busy.h"
#include "platform/Controls.h"
#include "platform/QtPrintSurface.h"
#include "platform/RecordingSurface.h"
#include "platform/WebAccess.h"
#include "startlists/TATG.h"
#include "startlists/YlePages.h"

using namespace trabol;

namespace {

using FreshProgramReset = test::FreshProgramTest;

// Changes everything a user or a test can change on a control.
void ChangeEverything(QWidget* w) {
    w->setGeometry(w->geometry().translated(3, 2).adjusted(0, 0, 5, 4));
    QFont f = w->font();
    f.setPointSize(f.pointSize() > 0 ? f.pointSize() + 3 : 20);
    f.setBold(!f.bold());
    w->setFont(f);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::darkCyan);
    p.setColor(QPalette::WindowText, Qt::darkMagenta);
    w->setPalette(p);
    w->setAutoFillBackground(!w->autoFillBackground());
    if (!w->isWindow()) w->setHidden(!w->isHidden());
    if (w->isWindow()) w->setWindowTitle(QStringLiteral("left behind"));
    // Through the property, as any caller may set a caption.
    if (w->property("text").isValid()) w->setProperty("text", QStringLiteral("left behind, and long too"));
    if (auto* l = qobject_cast<Label*>(w)) {
        l->setColor(clFuchsia);
        l->setFontColor(clRed);
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) b->setChecked(!b->isChecked());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setPlainText(QStringLiteral("left behind"));
    if (auto* b = qobject_cast<QSpinBox*>(w)) {
        b->setRange(b->minimum() - 1, b->maximum() + 1);
        b->setValue(b->minimum());
    }
    if (auto* b = qobject_cast<QAbstractSlider*>(w)) b->setValue(b->value() == b->maximum() ? b->minimum() : b->maximum());
    if (auto* c = qobject_cast<QComboBox*>(w)) c->addItem(QStringLiteral("left behind"));
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
        t->setRowCount(t->rowCount() + 1);
        t->setItem(0, 0, new QTableWidgetItem(QStringLiteral("left behind")));
    }
}

// The memory of this process held in RAM, in MiB.
long ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace

// Every control of every window, changed every way a test can change it,
// comes back as at start: auto-sized labels at the size of their own text,
// which they only get when nothing of the last test's caption and font is
// left over.
TEST_F(FreshProgramReset, EveryControlOfEveryWindowComesBackAsAtStart) {
    const std::vector<std::string>& atStart = test::ControlsAtStart();
    ASSERT_EQ(test::DescribeAllControls(), atStart);
    for (Form* f : Forms().all)
        for (QWidget* w : f->findChildren<QWidget*>()) ChangeEverything(w);
    for (Form* f : Forms().all) ChangeEverything(f);
    const std::vector<std::string> changed = test::DescribeAllControls();
    ASSERT_EQ(changed.size(), atStart.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < atStart.size(); ++i) differing += changed[i] != atStart[i] ? 1 : 0;
    ASSERT_GT(differing, atStart.size() * 9 / 10);

    test::FreshProgram();
    const std::vector<std::string> again = test::DescribeAllControls();
    ASSERT_EQ(again.size(), atStart.size());
    int shown = 0;
    for (std::size_t i = 0; i < atStart.size(); ++i)
        if (again[i] != atStart[i] && ++shown <= 10) ADD_FAILURE() << "was " << atStart[i] << "\n is " << again[i];
}

// The data go back whole, the three row tables included.
TEST_F(FreshProgramReset, DataAndRowTablesComeBack) {
    const SystemTables atStart = Sys();
    Sys().HorseLabels[1][1] = "left behind";
    Sys().RowCount = 3;
    Sys().RowTable[1][1] = 5;
    Sys().CouponTable[7][1000000] = 9;
    Sys().SingleRowCopy[4][77] = 2;

    test::FreshProgram();
    EXPECT_TRUE(static_cast<const SystemTables&>(Sys()) == atStart);
    EXPECT_EQ(Sys().RowTable[1][1], 0);
    EXPECT_EQ(Sys().CouponTable[7][1000000], 0);
    EXPECT_EQ(Sys().SingleRowCopy[4][77], 0);
}

// A window's own members go back too: a teletext fetch that a test left
// running does not keep the next fetch from showing its busy cursor.
TEST_F(FreshProgramReset, AFetchLeftRunningDoesNotReachTheNextTest) {
    Forms().ATGForm->StartTeletextFetch();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);

    test::FreshProgram();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Forms().ATGForm->StartTeletextFetch();
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    // A fetch whose failure is already queued when the next test starts:
    // its message is not the next test's.  A site without a host fails the
    // first page from the event queue, without the network, so the failure
    // is queued as the fetch starts; processed, it says so.
    const auto failQueued = [] {
        SetTeletextSiteForTests(QStringLiteral("http://"));
        Forms().ATGForm->StartTeletextFetch();
    };
    test::FreshProgram();
    failQueued();
    ASSERT_TRUE(test::Dialogs().messages.isEmpty());
    QApplication::processEvents();
    ASSERT_EQ(test::Dialogs().messages, QStringList{QString::fromUtf8(kTeletextNotAvailable)});

    test::FreshProgram();
    failQueued();
    test::FreshProgram();
    EXPECT_TRUE(test::Dialogs().messages.isEmpty()) << test::Dialogs().messages.join("|").toStdString();
}

// The printer, the hooks and the other state outside the windows.
TEST_F(FreshProgramReset, PrinterHooksAndPlatformStateComeBack) {
    const QtPrintSurface fresh;
    const QString folder = QDir::currentPath();
    const char separator = DecimalSeparator();
    PrintFont big;
    big.name = "Courier";
    big.size = 31;
    SystemPrinter().SetFont(big);
    SystemPrinter().SetPenWidth(7);
    SystemPrinter().SetPortrait(!SystemPrinter().Portrait());
    SystemPrinter().SetPdfOutput(QDir::temp().filePath(QStringLiteral("left-behind.pdf")));
    test::Dialogs().messages << "left behind";
    test::Dialogs().answers << false;
    ClickWatch::ScriptCancelAfter(3);
    QApplication::clipboard()->setText(QStringLiteral("left behind"));
    QDir::setCurrent(QDir::tempPath());
    SetDecimalSeparator(separator == ',' ? '.' : ',');

    test::FreshProgram();
    EXPECT_EQ(SystemPrinter().Font(), fresh.Font());
    EXPECT_EQ(SystemPrinter().PenWidth(), fresh.PenWidth());
    EXPECT_EQ(SystemPrinter().Portrait(), fresh.Portrait());
    EXPECT_TRUE(SystemPrinter().printer().outputFileName().isEmpty());
    EXPECT_TRUE(test::Dialogs().messages.isEmpty());
    EXPECT_TRUE(test::Dialogs().answers.isEmpty());
    ClickWatch watch;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(watch.Poll());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(QDir::currentPath(), folder);
    EXPECT_EQ(DecimalSeparator(), separator);
}

// A window that goes meets the program's own printer and dialogs, never the
// last test's: that printer may have lived on the test's stack.
TEST_F(FreshProgramReset, WindowsGoWithTheProgramsOwnPrinterAndDialogs) {
    struct Seen {
        const PrintSurface* printer = nullptr;
        qsizetype answers = -1;
    } seen;
    class Watch : public QWidget {
    public:
        explicit Watch(Seen& seen) : seen_(seen) {}

    protected:
        void hideEvent(QHideEvent*) override {
            seen_.printer = &Printer();
            seen_.answers = test::Dialogs().answers.size();
        }

    private:
        Seen& seen_;
    };
    (new Watch(seen))->show();
    RecordingSurface stackPrinter;
    SetPrinter(&stackPrinter);
    test::Dialogs().answers << false;

    test::FreshProgram();
    EXPECT_EQ(seen.printer, &Printer());
    EXPECT_NE(seen.printer, &stackPrinter);
    EXPECT_EQ(seen.answers, 0);
}

// The row tables come back as fresh ones, untouched: a test that filled them
// leaves no resident memory behind (72 MB when they are cleared in place).
TEST_F(FreshProgramReset, TheRowTablesComeBackWithoutTheirMemory) {
    SystemData& d = Sys();
    for (int slice = 0; slice <= 7; ++slice) {
        std::fill_n(d.RowTable[slice], RowSlices<int32>::kStride, 1);
        std::fill_n(d.CouponTable[slice], RowSlices<int32>::kStride, 2);
        std::fill_n(d.SingleRowCopy[slice], RowSlices<byte>::kStride, byte(3));
    }
    const long filled = ResidentMiB();

    test::FreshProgram();
    EXPECT_LT(ResidentMiB(), filled - 60);
    EXPECT_EQ(Sys().RowTable[3][500000], 0);
    EXPECT_EQ(Sys().CouponTable[7][1000000], 0);
    EXPECT_EQ(Sys().SingleRowCopy[0][0], 0);
}

// The settings are the run's own, never the developer's, and empty at the
// start of every test.
TEST_F(FreshProgramReset, SettingsAreTheRunsOwnAndStartEmpty) {
    {
        QSettings settings(QStringLiteral("Trabol"), QStringLiteral("T7"));
        // Checked before anything is written, so that a failure never writes
        // the developer's own file.
        ASSERT_FALSE(settings.fileName().startsWith(QDir::homePath() + QStringLiteral("/.config/")))
            << settings.fileName().toStdString();
        EXPECT_TRUE(settings.allKeys().isEmpty());
        settings.setValue(QStringLiteral("OperatorHost"), QStringLiteral("left.behind.invalid"));
    }
    EXPECT_EQ(OperatorSite(), QStringLiteral("https://left.behind.invalid"));

    test::FreshProgram();
    EXPECT_TRUE(QSettings(QStringLiteral("Trabol"), QStringLiteral("T7")).allKeys().isEmpty());
    EXPECT_EQ(OperatorSite(), QStringLiteral("https://www.atg.se"));
}
