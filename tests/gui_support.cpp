// The fresh program for the window tests: the windows are built afresh
// before each test, and what lives outside them goes back as recorded at
// start, so that no test sees what an earlier one left behind.
#include "gui_support.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <memory>
#include <vector>

#include "core/NumberText.h"
#include "platform/Busy.h"
#include "platform/Controls.h"
#include "platform/HttpGet.h"
#include "platform/QtPrintSurface.h"
#include "platform/WebAccess.h"

namespace trabol::test {

namespace {

// What the program holds before its first window is created.
struct StartState {
    SystemTables data;
    std::vector<std::string> controls;   // right after the windows were created
    QString currentDir;
    char decimalSeparator = ',';
};

std::unique_ptr<StartState>& Start() {
    static std::unique_ptr<StartState> state;
    return state;
}

// Deletes every window, the ones a window owns with it, and every other
// top-level widget a test or a window left behind (a dialog, a pop-up).
void DeleteAllWindows() {
    std::vector<QPointer<QWidget>> windows;
    for (Form* f : Forms().all) windows.emplace_back(f);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) windows.emplace_back(w);
    // Hidden first, while every window is still whole: leaving the active
    // window moves the focus, and a control's leave handler may reach any
    // window of the program.
    for (auto& w : windows)
        if (w && w->isVisible()) w->hide();
    QApplication::processEvents();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) delete it->data();
    Forms() = AllForms{};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A control's own children that the program made; the inner parts of Qt's
// compound controls (editors of spin and combo boxes, views' scroll bars)
// follow their owner.
void Collect(QWidget* w, std::vector<QWidget*>& out) {
    out.push_back(w);
    if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)) return;
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
        if (area->widget()) Collect(area->widget(), out);
        return;
    }
    if (qobject_cast<QAbstractScrollArea*>(w)) return;
    for (QObject* child : w->children())
        if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow()) Collect(cw, out);
}

QString Rect(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

QString Colours(const QPalette& p) {
    QString s;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                     QPalette::Button, QPalette::ButtonText})
        s += p.color(role).name() + QLatin1Char(' ');
    return s;
}

std::string Describe(QWidget* w) {
    QStringList d;
    d << QString::fromLatin1(w->metaObject()->className()) << w->objectName();
    d << (w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    d << (w->testAttribute(Qt::WA_ForceDisabled) ? QStringLiteral("disabled") : QStringLiteral("enabled"));
    d << Rect(w->geometry()) << w->font().toString() << Colours(w->palette());
    d << (w->autoFillBackground() ? QStringLiteral("filled") : QStringLiteral("clear"));
    if (w->isWindow()) d << w->windowTitle();
    if (auto* l = qobject_cast<Label*>(w)) d << QString::number(l->color()) << QString::number(l->fontColor());
    if (auto* p = qobject_cast<Panel*>(w)) d << QString::number(p->color()) << p->caption();
    if (auto* s = qobject_cast<Shape*>(w)) d << QString::number(s->brushColor()) << QString::number(s->penColor());
    const QVariant text = w->property("text");
    if (text.isValid()) d << text.toString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) d << (b->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) d << e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(w)) d << e->toHtml();
    if (auto* b = qobject_cast<QSpinBox*>(w)) d << QStringLiteral("%1 in %2..%3").arg(b->value()).arg(b->minimum()).arg(b->maximum());
    if (auto* b = qobject_cast<QAbstractSlider*>(w))
        d << QStringLiteral("%1 in %2..%3").arg(b->value()).arg(b->minimum()).arg(b->maximum());
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) d << c->itemText(i);
        d << QString::number(c->currentIndex());
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i) d << l->item(i)->text();
        d << QString::number(l->currentRow());
    }
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
        d << QStringLiteral("%1x%2").arg(t->rowCount()).arg(t->columnCount());
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (QTableWidgetItem* item = t->item(r, c))
                    d << QStringLiteral("[%1,%2]%3 %4 %5")
                             .arg(r)
                             .arg(c)
                             .arg(item->text(), item->background().color().name(), item->foreground().color().name());
    }
    return d.join(QLatin1Char('|')).toStdString();
}

// Builds the program afresh before every test, before its fixture is made,
// so that a fixture may take its windows from Forms() in its members.
class FreshProgramBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { FreshProgram(); }
};

}  // namespace

const std::vector<std::string>& ControlsAtStart() { return Start()->controls; }

void StartProgram() {
    auto state = std::make_unique<StartState>();
    state->data = Sys();
    state->currentDir = QDir::currentPath();
    state->decimalSeparator = DecimalSeparator();
    Start() = std::move(state);
    CreateAllForms();
    Start()->controls = DescribeAllControls();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramBeforeEachTest);
}

void FreshProgram(char separator) {
    const StartState& start = *Start();
    // The hooks and the platform state go back first, so that whatever runs
    // from here on (what an earlier test left queued, a window that hides or
    // goes) meets the program's own printer, dialogs and hooks, never the
    // last test's, which may have lived on its stack.
    Dialogs().clear();
    Form::SetModalHook(nullptr);
    SetPrinter(nullptr);
    ResetSystemPrinterForTests();
    FontDialog::SetScript(nullptr);
    ClickWatch::ScriptCancelAfter(0);
    SetOpenUrlHook(nullptr);
    // Nothing a window test fetches leaves this machine: a closed port on
    // loopback answers, unless a test points the sites at its own server.
    SetExportSiteForTests(QStringLiteral("http://127.0.0.1:1"));
    SetTeletextSiteForTests(QStringLiteral("http://127.0.0.1:1"));
    SetDownloadDeadlineForTests(0);
    SetDownloadWatchForTests(nullptr);
    QApplication::clipboard()->clear();
    QDir::setCurrent(start.currentDir);
    SetDecimalSeparator(separator ? separator : start.decimalSeparator);
    QSettings(QStringLiteral("Trabol"), QStringLiteral("T7")).clear();

    // Whatever an earlier test left queued runs now, before the windows go.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeleteAllWindows();
    // What that said (a fetch left running that fails now) is not the next
    // test's to hear.
    Dialogs().clear();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();

    SystemData& d = Sys();
    static_cast<SystemTables&>(d) = start.data;
    // Fresh tables, untouched until a test writes them: clearing them would
    // make all their pages resident in every test.
    d.RowTable.reset();
    d.CouponTable.reset();
    d.SingleRowCopy.reset();

    CreateAllForms();
}

std::vector<std::string> DescribeAllControls() {
    std::vector<QWidget*> controls;
    for (Form* f : Forms().all) Collect(f, controls);
    std::vector<std::string> out;
    out.reserve(controls.size());
    for (QWidget* w : controls) out.push_back(Describe(w));
    return out;
}

}  // namespace trabol::test
