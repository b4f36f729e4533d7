// The fresh program for the window tests: what every window and the data
// look like right after start-up, recorded once, and put back before each
// test so that no test sees what an earlier one left behind.
#include "gui_support.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <memory>
#include <set>
#include <vector>

#include "platform/Busy.h"
#include "platform/Controls.h"
#include "platform/HttpGet.h"
#include "platform/PageLoader.h"
#include "platform/QtPrintSurface.h"
#include "platform/WebAccess.h"

namespace trabol::test {

namespace {

struct Cell {
    bool exists = false;
    QString text;
    QBrush background, foreground;
};

// One control as start-up left it: only what the program or a test changes.
struct ControlState {
    QPointer<QWidget> w;
    bool hidden = false, disabled = false, autoFill = false;
    QRect geometry;
    QPalette palette;
    QFont font;
    QString text, title, html;
    bool checked = false;
    int value = 0, minimum = 0, maximum = 0, current = -1;
    Colour color = 0, fontColor = 0;
    QStringList items;
    int rows = 0, columns = 0;
    std::vector<Cell> cells;
};

struct FreshState {
    std::vector<ControlState> controls;
    std::vector<std::pair<PageLoader*, bool>> loaders;   // and whether offline
    SystemTables data;
    QString currentDir;
};

std::unique_ptr<FreshState>& Fresh() {
    static std::unique_ptr<FreshState> state;
    return state;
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

std::vector<QWidget*> AllControls() {
    std::vector<QWidget*> out;
    for (Form* f : Forms().all) Collect(f, out);
    return out;
}

ControlState Record(QWidget* w) {
    ControlState s;
    s.w = w;
    s.hidden = w->isHidden();
    s.disabled = w->testAttribute(Qt::WA_ForceDisabled);
    s.autoFill = w->autoFillBackground();
    s.geometry = w->geometry();
    s.palette = w->palette();
    s.font = w->font();
    if (w->isWindow()) s.title = w->windowTitle();
    if (auto* l = qobject_cast<Label*>(w)) {
        s.color = l->color();
        s.fontColor = l->fontColor();
    } else if (auto* p = qobject_cast<Panel*>(w)) {
        s.color = p->color();
    } else if (auto* sh = qobject_cast<Shape*>(w)) {
        s.color = sh->brushColor();
        s.fontColor = sh->penColor();
    }
    if (auto* l = qobject_cast<QLabel*>(w)) s.text = l->text();
    if (auto* l = qobject_cast<Label*>(w)) s.text = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        s.text = b->text();
        s.checked = b->isChecked();
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) s.text = e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) s.text = e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(w)) {
        s.text = e->toPlainText();
        s.html = e->toHtml();
    }
    if (auto* b = qobject_cast<QSpinBox*>(w)) {
        s.value = b->value();
        s.minimum = b->minimum();
        s.maximum = b->maximum();
    }
    if (auto* b = qobject_cast<QAbstractSlider*>(w)) {
        s.value = b->value();
        s.minimum = b->minimum();
        s.maximum = b->maximum();
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) s.items << c->itemText(i);
        s.current = c->currentIndex();
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i) s.items << l->item(i)->text();
        s.current = l->currentRow();
    }
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
        s.rows = t->rowCount();
        s.columns = t->columnCount();
        for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.columns; ++c) {
                Cell cell;
                if (QTableWidgetItem* item = t->item(r, c)) {
                    cell = {true, item->text(), item->background(), item->foreground()};
                }
                s.cells.push_back(cell);
            }
    }
    return s;
}

void RestoreChecked(QAbstractButton* b, bool checked) {
    if (b->isChecked() == checked) return;
    // Unticking the ticked member of an exclusive set needs the set opened up.
    QButtonGroup* group = b->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = b->autoExclusive();
    if (groupExclusive) group->setExclusive(false);
    b->setAutoExclusive(false);
    b->setChecked(checked);
    b->setAutoExclusive(autoExclusive);
    if (groupExclusive) group->setExclusive(true);
}

void RestoreTable(QTableWidget* t, const ControlState& s) {
    if (t->rowCount() != s.rows) t->setRowCount(s.rows);
    if (t->columnCount() != s.columns) t->setColumnCount(s.columns);
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.columns; ++c) {
            const Cell& cell = s.cells[std::size_t(r * s.columns + c)];
            QTableWidgetItem* item = t->item(r, c);
            if (!cell.exists) {
                if (item) delete t->takeItem(r, c);
                continue;
            }
            if (!item) t->setItem(r, c, item = new QTableWidgetItem);
            if (item->text() != cell.text) item->setText(cell.text);
            if (item->background() != cell.background) item->setBackground(cell.background);
            if (item->foreground() != cell.foreground) item->setForeground(cell.foreground);
        }
}

void Restore(const ControlState& s) {
    QWidget* w = s.w;
    if (w->isHidden() != s.hidden) w->setHidden(s.hidden);
    if (w->testAttribute(Qt::WA_ForceDisabled) != s.disabled) w->setEnabled(!s.disabled);
    if (w->geometry() != s.geometry) w->setGeometry(s.geometry);
    if (w->isWindow() && w->windowTitle() != s.title) w->setWindowTitle(s.title);
    // The colour setters keep the colour for the program to read back; the
    // palette and fill that follow put the look back exactly.
    if (auto* l = qobject_cast<Label*>(w)) {
        if (l->color() != s.color) l->setColor(s.color);
        if (l->fontColor() != s.fontColor) l->setFontColor(s.fontColor);
    } else if (auto* p = qobject_cast<Panel*>(w)) {
        if (p->color() != s.color) p->setColor(s.color);
    } else if (auto* sh = qobject_cast<Shape*>(w)) {
        sh->setBrushColor(s.color);
        if (sh->penColor() != s.fontColor) sh->setPenColor(s.fontColor);
    }
    if (w->palette() != s.palette) w->setPalette(s.palette);
    if (w->autoFillBackground() != s.autoFill) w->setAutoFillBackground(s.autoFill);
    if (w->font() != s.font) w->setFont(s.font);
    if (auto* l = qobject_cast<QLabel*>(w); l && l->text() != s.text) l->setText(s.text);
    if (auto* l = qobject_cast<Label*>(w); l && l->text() != s.text) l->setText(s.text);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text() != s.text) b->setText(s.text);
        RestoreChecked(b, s.checked);
    }
    if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text() != s.text) e->setText(s.text);
    if (auto* e = qobject_cast<QPlainTextEdit*>(w); e && e->toPlainText() != s.text) e->setPlainText(s.text);
    if (auto* e = qobject_cast<QTextEdit*>(w); e && e->toPlainText() != s.text) e->setHtml(s.html);
    if (auto* b = qobject_cast<QSpinBox*>(w)) {
        b->setRange(s.minimum, s.maximum);
        b->setValue(s.value);
    }
    if (auto* b = qobject_cast<QAbstractSlider*>(w)) {
        b->setRange(s.minimum, s.maximum);
        b->setValue(s.value);
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        if (items != s.items) {
            c->clear();
            c->addItems(s.items);
        }
        c->setCurrentIndex(s.current);
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        QStringList items;
        for (int i = 0; i < l->count(); ++i) items << l->item(i)->text();
        if (items != s.items) {
            l->clear();
            l->addItems(s.items);
        }
        l->setCurrentRow(s.current);
    }
    if (auto* t = qobject_cast<QTableWidget*>(w)) RestoreTable(t, s);
}

}  // namespace

void RecordFreshProgram() {
    auto state = std::make_unique<FreshState>();
    for (QWidget* w : AllControls()) state->controls.push_back(Record(w));
    for (Form* f : Forms().all)
        for (PageLoader* loader : f->findChildren<PageLoader*>()) state->loaders.emplace_back(loader, loader->offline());
    state->data = Sys();
    state->currentDir = QDir::currentPath();
    Fresh() = std::move(state);
}

void FreshProgram() {
    const FreshState& fresh = *Fresh();
    // Whatever an earlier test left queued runs now, before the state goes back.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Dialogs().clear();
    Form::SetModalHook(nullptr);
    SetPrinter(nullptr);
    FontDialog::SetScript(nullptr);
    ClickWatch::ScriptCancelAfter(0);
    SetOpenUrlHook(nullptr);
    // Nothing a window test fetches leaves this machine: a closed port on
    // loopback answers, unless a test points the sites at its own server.
    SetExportSiteForTests(QStringLiteral("http://127.0.0.1:1"));
    SetTeletextSiteForTests(QStringLiteral("http://127.0.0.1:1"));
    SetDownloadDeadlineForTests(0);
    QApplication::clipboard()->clear();
    QDir::setCurrent(fresh.currentDir);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    for (const auto& [loader, offline] : fresh.loaders) {
        loader->Stop();
        loader->setOffline(offline);
    }

    // The controls go back with their signals held, so that no handler runs
    // on the way; the data go back whole afterwards.
    std::vector<QSignalBlocker> blocks;
    blocks.reserve(fresh.controls.size());
    for (const ControlState& s : fresh.controls)
        if (s.w) blocks.emplace_back(s.w.data());
    std::set<QButtonGroup*> groups;
    for (const ControlState& s : fresh.controls)
        if (auto* b = qobject_cast<QAbstractButton*>(s.w.data()); b && b->group()) groups.insert(b->group());
    std::vector<QSignalBlocker> groupBlocks(groups.begin(), groups.end());
    for (const ControlState& s : fresh.controls)
        if (s.w) Restore(s);
    static_cast<SystemTables&>(Sys()) = fresh.data;
}

}  // namespace trabol::test
