// Every window of the program, walked control by control: nothing the user
// is meant to see is cut off by its parent's edge or hidden under a group box
// or panel beside it, what lies outside by design is listed, and the focus
// never stands where the user cannot see it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/TRadvillkor.h"
#include "core/FormsUi.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/dialog_return.h"
#include "reduction/TProcent.h"
#include "reduction/TReduceraF.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "views/TA3.h"
#include "views/TStartlista1.h"

using namespace trabol;

namespace {

// What a control that lies outside its window's client area is.
enum class Reach {
    Keyboard,   // a command: Tab / Shift+Tab to it (a marker in the window names it), Space presses it
    Never,      // a command: neither the mouse nor the keyboard reaches it
    Nothing,    // a label, a value or a part of a control: nothing to reach
};

// Controls placed outside their window's client area by design, as window
// name and control path; '*' stands for a family.
struct Outside {
    const char* control;
    Reach reach;
    bool onlyOnceShown = false;   // outside only after its window was first shown
};
const Outside kPlacedOutside[] = {
    // Main window: the distribution list, counters and price breakdown, and
    // commands whose windows other buttons also open.
    {"V75x:ABClista", Reach::Nothing}, {"V75x:NejPanel", Reach::Nothing}, {"V75x:Button7", Reach::Keyboard},
    {"V75x:Allanej", Reach::Keyboard}, {"V75x:Lantalraderutan", Reach::Nothing},
    {"V75x:\"Ribien lukum. ilman lisäehtoja\"", Reach::Nothing}, {"V75x:LRaderoreduc", Reach::Nothing},
    {"V75x:\"Veikatut rivit lum.\"", Reach::Nothing}, {"V75x:\"Vähennys\"", Reach::Nothing},
    {"V75x:\"Insats, kr\"", Reach::Nothing}, {"V75x:\"Kup. avgift\"", Reach::Nothing},
    {"V75x:\"Panos €\"", Reach::Nothing}, {"V75x:qw1", Reach::Nothing},
    {"V75x:Button6", Reach::Keyboard},    // "Radera"
    {"V75x:Button18", Reach::Keyboard},   // "Lähtölistat taulukko"
    {"V75x:Button31", Reach::Keyboard},   // "Lähtölistat grafiikka"
    {"V75x:Button19", Reach::Keyboard}, {"V75x:Button20", Reach::Keyboard}, {"V75x:Button21", Reach::Keyboard},
    {"V75x:Button22", Reach::Keyboard}, {"V75x:Button23", Reach::Keyboard}, {"V75x:Button24", Reach::Keyboard},
    {"V75x:Button25", Reach::Keyboard},   // "Lähtö 1" .. "Lähtö 7"
    {"V75x:Signal*", Reach::Never},       // the column squares of the leg start lists
    {"V75x:\"Hev.\"", Reach::Nothing}, {"V75x:\"Pel. %\"", Reach::Nothing}, {"V75x:\"Odds\"", Reach::Nothing},
    // Coupon print window: the merge panel right of it and the unseen layout choice.
    {"Fyllikup:Nykupong", Reach::Never}, {"Fyllikup:Button5", Reach::Never},
    {"Fyllikup:Button1*", Reach::Never}, {"Fyllikup:Button9", Reach::Never},
    {"Fyllikup:Label*", Reach::Nothing}, {"Fyllikup:Lavd*", Reach::Nothing}, {"Fyllikup:\"*", Reach::Nothing},
    {"Fyllikup:Edit*", Reach::Never},
    // Start-list board: the name and driver labels reach one pixel above
    // their row panels; the second row of controls lies below the window.
    {"Data:Panel*/H*", Reach::Nothing}, {"Data:Panel*/K*", Reach::Nothing},
    {"Data:CB*", Reach::Never}, {"Data:\"*", Reach::Nothing}, {"Data:Lantalraderutan", Reach::Nothing},
    {"Data:Button6", Reach::Never},    // "Läs in"
    {"Data:Button13", Reach::Never},   // "Skriv ut"
    {"Data:Button14", Reach::Never},   // "Tecken"
    {"Data:Button15", Reach::Never},   // "csv"
    {"Data:SparaKnapp", Reach::Never}, {"Data:HemtaKnapp", Reach::Never},
    {"Data:Button17", Reach::Never},   // "Odds"
    {"Data:Button11", Reach::Never},   // "Poäng"
    // Reduce window: the leg buttons "1" .. "7" below it.
    {"ReduceraF:Button1*", Reach::Keyboard},
    // Win-probability window: a button and its seven labels below it.
    {"Chans:Button3", Reach::Never}, {"Chans:lr*", Reach::Nothing},
    // System percentages: the public-percentage block and the unused choices.
    {"Procent:s*", Reach::Nothing}, {"Procent:\"*", Reach::Nothing}, {"Procent:Button*", Reach::Keyboard},
    {"Procent:RadioButton*", Reach::Keyboard}, {"Procent:GroupBox*", Reach::Nothing},
};

bool Matches(std::string_view pattern, std::string_view control) {
    if (pattern.empty()) return control.empty();
    if (pattern[0] == '*')
        for (std::size_t skip = 0; skip <= control.size(); ++skip)
            if (Matches(pattern.substr(1), control.substr(skip))) return true;
    if (pattern[0] == '*' || control.empty() || pattern[0] != control[0]) return false;
    return Matches(pattern.substr(1), control.substr(1));
}

const Outside* PlacedOutside(const std::string& control) {
    for (const Outside& o : kPlacedOutside)
        if (Matches(o.control, control)) return &o;
    return nullptr;
}

bool IsFrame(const QWidget* w) { return qobject_cast<const QGroupBox*>(w) || qobject_cast<const Panel*>(w); }

// Widgets whose children are controls in their own right (not the inner
// parts of a composite control such as a spin box or a grid).
bool IsContainer(const QWidget* w) {
    const QMetaObject* m = w->metaObject();
    return IsFrame(w) || m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject;
}

// Where a child of `parent` can show: inside a group box's frame line, or
// anywhere within any other parent.
QRect VisibleArea(const QWidget* parent) {
    if (qobject_cast<const QGroupBox*>(parent)) return parent->rect().adjusted(1, 0, -1, -1);
    return parent->rect();
}

QString Describe(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    if (auto* l = qobject_cast<const QLabel*>(w)) return QStringLiteral("\"%1\"").arg(l->text());
    if (auto* l = qobject_cast<const Label*>(w)) return QStringLiteral("\"%1\"").arg(l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return QStringLiteral("\"%1\"").arg(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return QStringLiteral("\"%1\"").arg(g->title());
    return QString::fromUtf8(w->metaObject()->className());
}

std::string Path(const Form* form, const QWidget* w) {
    QString path = Describe(w);
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget()) path = Describe(p) + "/" + path;
    return (form->objectName() + ":" + path).toStdString();
}

struct Finding {
    std::string control;
    std::string fault;
};

void Walk(const Form* form, const QWidget* parent, std::vector<Finding>& found) {
    const QRect area = VisibleArea(parent);
    const QObjectList& kids = parent->children();
    for (int i = 0; i < kids.size(); ++i) {
        auto* w = qobject_cast<const QWidget*>(kids[i]);
        if (!w || w->isWindow() || !w->isVisibleTo(form) || w->geometry().isEmpty()) continue;
        if (!area.contains(w->geometry()))
            found.push_back({Path(form, w), "sticks out of its parent"});
        // Later siblings are stacked above.
        for (int j = i + 1; j < kids.size(); ++j) {
            auto* s = qobject_cast<const QWidget*>(kids[j]);
            if (s && !s->isWindow() && IsFrame(s) && s->isVisibleTo(form) && s->geometry().intersects(w->geometry()))
                found.push_back({Path(form, w), "is covered by " + Describe(s).toStdString()});
        }
        if (IsContainer(w)) Walk(form, w, found);
    }
}

}  // namespace

TEST(WindowLayout, NoControlIsCutOffOrCoveredOutsideTheNamedOnes) {
    std::vector<Finding> found;
    for (const Form* form : Forms().all) Walk(form, form, found);
    std::set<const Outside*> seen;
    for (const Finding& f : found) {
        const Outside* o = PlacedOutside(f.control);
        if (o) seen.insert(o);
        else ADD_FAILURE() << f.control << " " << f.fault;
    }
    // The list names only what really lies outside.
    for (const Outside& o : kPlacedOutside)
        if (!o.onlyOnceShown) {
            EXPECT_TRUE(seen.count(&o)) << o.control << " is no longer outside";
        }
}

namespace {

// Every control of a window that the walk looks at, by its path.
void Controls(const Form* form, QWidget* parent, std::vector<std::pair<std::string, QWidget*>>& out) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisibleTo(form)) continue;
        out.push_back({Path(form, w), w});
        if (IsContainer(w)) Controls(form, w, out);
    }
}

// Whether Tab, pressed often enough, lands on `target`: the window's focus
// chain holds it and it takes focus from the keyboard.
bool TabReaches(const Form* form, const QWidget* target) {
    for (const QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
        if (w == target) return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(form);
    return false;
}

}  // namespace

// What the README promises of the controls outside the windows: the commands
// among them are reached with Tab, which a marker inside the window shows,
// and pressed with Space, or not at all.
TEST(WindowLayout, CommandsOutsideTheWindowsAreReachedAsListed) {
    std::map<std::string, QWidget*> byPath;
    for (Form* form : Forms().all) {
        form->show();
        std::vector<std::pair<std::string, QWidget*>> controls;
        Controls(form, form, controls);
        byPath.insert(controls.begin(), controls.end());
    }
    for (const Outside& o : kPlacedOutside) {
        int matched = 0;
        for (const auto& [path, w] : byPath) {
            if (!Matches(o.control, path)) continue;
            ++matched;
            const Form* form = qobject_cast<const Form*>(w->window());
            const bool outside = !form->rect().contains(QRect(w->mapTo(form, QPoint()), w->size()));
            if (o.reach == Reach::Keyboard && w->isEnabled()) {
                EXPECT_TRUE(TabReaches(form, w)) << path;
            }
            if (o.reach == Reach::Never && outside) {
                EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << path;
                EXPECT_FALSE(TabReaches(form, w)) << path;
            }
        }
        EXPECT_GT(matched, 0) << o.control;
    }
    // The group-condition window's only button is hidden: neither mouse nor
    // keyboard opens it.
    auto* groups = Forms().Radvillkor->findChild<QPushButton*>(QStringLiteral("Button9"));
    ASSERT_TRUE(groups);
    EXPECT_FALSE(groups->isVisibleTo(Forms().Radvillkor));
    EXPECT_FALSE(TabReaches(Forms().Radvillkor, groups));
    // The points box below the board, enabled once a points file is read, is
    // not reached either.
    auto* points = Forms().Data->findChild<QCheckBox*>(QStringLiteral("CBPoeng"));
    ASSERT_TRUE(points);
    points->setEnabled(true);
    EXPECT_FALSE(TabReaches(Forms().Data, points));
    for (Form* form : Forms().all) form->hide();
}

// The focus marker of a window while a command out of sight holds the focus.
const QLabel* FocusMarker(const Form* form) {
    const auto* marker = form->findChild<const QLabel*>(QStringLiteral("FocusMarker"));
    return marker && marker->isVisible() ? marker : nullptr;
}

bool InWindow(const Form* form, const QWidget* w) {
    return form->rect().contains(QRect(w->mapTo(form, QPoint()), w->size()));
}

// What the marker says of a command out of sight: its caption, after the
// state of a box or radio button; a leg button of the reduce window names
// the start list it shows.
QString MarkerFor(const Form* form, const QAbstractButton* button) {
    const QString caption = QString(button->text()).remove(QLatin1Char('&'));
    if (form == Forms().ReduceraF && button->text().size() == 1)
        return QStringLiteral("Lähtö %1: näytä lähtölista (Avd %1)").arg(caption);
    if (qobject_cast<const QRadioButton*>(button))
        return (button->isChecked() ? QStringLiteral("(\u2022) ") : QStringLiteral("( ) ")) + caption;
    if (qobject_cast<const QCheckBox*>(button))
        return (button->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + caption;
    return caption;
}

// Every control the Tab chain of a shown window holds is shown, and either
// lies whole inside the window's client area (a control in a scroll area is
// brought into sight by the area) or is a command the keyboard reaches whose
// name a marker inside the window shows while it has the focus.
TEST(WindowLayout, TheFocusStandsWhereTheUserSeesIt) {
    for (Form* form : Forms().all) {
        form->show();
        QApplication::processEvents();
        for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
            if (w->window() != form || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(form))
                continue;
            w->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(w->isVisible()) << Path(form, w);
            const bool inScrollArea = [&] {
                for (QWidget* p = w->parentWidget(); p != form; p = p->parentWidget())
                    if (qobject_cast<QAbstractScrollArea*>(p)) return true;
                return false;
            }();
            if (inScrollArea || InWindow(form, w)) {
                EXPECT_FALSE(FocusMarker(form)) << Path(form, w);
                continue;
            }
            const QLabel* marker = FocusMarker(form);
            if (!marker) {
                ADD_FAILURE() << Path(form, w) << " has the focus out of sight, and no marker says so";
                continue;
            }
            EXPECT_TRUE(InWindow(form, marker)) << Path(form, w);
            const auto* button = qobject_cast<const QAbstractButton*>(w);
            ASSERT_TRUE(button) << Path(form, w) << " is no command";
            EXPECT_EQ(marker->text().toStdString(), MarkerFor(form, button).toStdString()) << Path(form, w);
        }
        form->hide();
    }
}

// With real keys: Tab goes to "Lähtö 1" below the main window and the marker
// names it, Space opens the leg's start list, Shift+Tab goes back and the
// marker names the control there, or goes away where that one is in sight.
TEST(WindowLayout, TabAndSpacePressALegButtonOutsideTheMainWindow) {
    Form* main = Forms().V75x;
    auto* leg1 = main->findChild<QPushButton*>(QStringLiteral("Button19"));
    ASSERT_TRUE(leg1);
    main->Show();
    QWidget* before = leg1->previousInFocusChain();
    while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisibleTo(main) || !before->isEnabled())
        before = before->previousInFocusChain();
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(main->focusWidget(), leg1);
    const QLabel* marker = FocusMarker(main);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->text(), QStringLiteral("Lähtö 1"));
    QTest::keyClick(leg1, Qt::Key_Space);
    EXPECT_TRUE(Forms().Startlista1->isVisible());
    Forms().Startlista1->hide();
    main->activateWindow();
    leg1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(leg1, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(main->focusWidget(), before);
    // The command before it lies out of sight too: the marker names that one.
    if (InWindow(main, before)) {
        EXPECT_FALSE(FocusMarker(main));
    } else {
        ASSERT_TRUE(FocusMarker(main));
        EXPECT_EQ(FocusMarker(main)->text(), qobject_cast<QAbstractButton*>(before)->text());
    }
    main->hide();
}

// With real keys on the main window: Tab goes round and back to where it
// began, stopping only inside the window or on a command the marker names.
TEST(WindowLayout, TabOnTheMainWindowStaysWhereItIsSeen) {
    Form* main = Forms().V75x;
    main->Show();
    QWidget* first = main->nextInFocusChain();
    while (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisibleTo(main) || !first->isEnabled())
        first = first->nextInFocusChain();
    first->setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> forward{first};
    int outOfSight = 0;
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(main->focusWidget(), Qt::Key_Tab);
        QWidget* now = main->focusWidget();
        if (now == first) break;
        ASSERT_TRUE(now);
        if (!InWindow(main, now)) {
            ++outOfSight;
            EXPECT_TRUE(FocusMarker(main)) << Path(main, now);
        }
        forward.push_back(now);
    }
    EXPECT_EQ(main->focusWidget(), first) << "Tab went round " << forward.size() << " controls without coming back";
    // "Radera", the two list buttons, "Lähtö 1" .. "Lähtö 7", "0" and "Ei kaikkin".
    EXPECT_EQ(outOfSight, 12);
    main->hide();
}

// Space on a box or radio button of the percentage window, out of sight:
// the marker shows the state Space leaves, so a keyboard user sees whether
// a restriction is on.
TEST(WindowLayout, TheMarkerShowsTheStateSpaceLeavesOnABox) {
    Form* percent = Forms().Procent;
    percent->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(percent));
    struct Case {
        const char* control;
        std::vector<const char*> markers;   // before Space, then after each Space
    };
    const Case cases[] = {
        {"CheckBox1", {"[x] Vinnare", "[ ] Vinnare", "[x] Vinnare"}},
        {"CheckBox4", {"[ ] Startnummer", "[x] Startnummer"}},
        {"RadioButton2", {"( ) Streck -100", "(\u2022) Streck -100"}},
        {"RadioButton1", {"( ) Streck", "(\u2022) Streck"}},
    };
    for (const Case& c : cases) {
        auto* button = percent->findChild<QAbstractButton*>(QString::fromUtf8(c.control));
        ASSERT_TRUE(button) << c.control;
        button->setFocus(Qt::TabFocusReason);
        for (std::size_t i = 0; i < c.markers.size(); ++i) {
            if (i > 0) QTest::keyClick(button, Qt::Key_Space);
            const QLabel* marker = FocusMarker(percent);
            ASSERT_TRUE(marker) << c.control;
            EXPECT_EQ(marker->text().toStdString(), c.markers[i]) << c.control << " after " << i << " Space";
        }
    }
    percent->hide();
}

// The reduce window's leg buttons, out of sight: the marker names the start
// list the button shows, and once it is shown that Space closes it.
TEST(WindowLayout, TheMarkerOfALegButtonSaysWhatItOpens) {
    TReduceraF* reduce = Forms().ReduceraF;
    reduce->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(reduce));
    QPushButton* leg3 = reduce->LegViewButton[3];
    leg3->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(FocusMarker(reduce));
    EXPECT_EQ(FocusMarker(reduce)->text().toStdString(), "Lähtö 3: näytä lähtölista (Avd 3)");
    QTest::keyClick(leg3, Qt::Key_Space);
    EXPECT_TRUE(Forms().A3->isVisible());
    test::Activate(reduce);
    EXPECT_EQ(reduce->focusWidget(), leg3);
    ASSERT_TRUE(FocusMarker(reduce));
    EXPECT_EQ(FocusMarker(reduce)->text().toStdString(), "Lähtö 3: sulje lähtölista (Avd 3)");
    QTest::keyClick(leg3, Qt::Key_Space);
    EXPECT_FALSE(Forms().A3->isVisible());
    ASSERT_TRUE(FocusMarker(reduce));
    EXPECT_EQ(FocusMarker(reduce)->text().toStdString(), "Lähtö 3: näytä lähtölista (Avd 3)");
    reduce->hide();
}

using BoardLayout = test::FreshProgramTest;

// A leg of sixteen horses: the sixteenth slot of every leg shows whole, its
// squares and percentage uncovered, while slots 1 to 15 stay where they are.
TEST_F(BoardLayout, TheSixteenthSlotOfEveryLegShowsWhole) {
    TData* board = Forms().Data;
    for (int leg = 1; leg <= kLegs; ++leg) board->HorsePanel[leg][kHorses]->show();
    std::vector<Finding> found;
    Walk(board, board, found);
    for (const Finding& f : found)
        if (!PlacedOutside(f.control)) ADD_FAILURE() << f.control << " " << f.fault;
    const QRect strip = board->findChild<QWidget*>(QStringLiteral("Bottenpanel"))->geometry();
    for (int leg = 1; leg <= kLegs; ++leg) {
        const QWidget* panel = board->HorsePanel[leg][kHorses];
        EXPECT_TRUE(board->rect().contains(panel->geometry())) << leg;
        EXPECT_LT(panel->geometry().bottom(), strip.top()) << leg;
        for (int g = 1; g <= kGroups; ++g) {
            EXPECT_TRUE(panel->rect().contains(board->MarkSquare[leg][g][kHorses]->geometry())) << leg << " " << g;
        }
        EXPECT_TRUE(panel->rect().contains(board->PLabel[leg][kHorses]->geometry())) << leg;
        for (int h = 1; h <= kHorses; ++h) EXPECT_EQ(board->HorsePanel[leg][h]->y(), 29 * h) << leg << " " << h;
    }
}

// The capture window's page area ends at the window's edges, shown or
// resized, and never scrolls sideways: no scroll bar is cut by an edge.
TEST_F(BoardLayout, TheCaptureWindowsPageAreaEndsAtItsEdges) {
    TATGBrowser* w = Forms().ATGBrowser;
    QTextBrowser* page = w->WebBrowser1;
    page->setPlainText(QString(400, QLatin1Char('x')));
    w->Show();
    QApplication::processEvents();
    for (const QSize size : {QSize(1123, 765), QSize(900, 500), QSize(1200, 800)}) {
        w->resize(size);
        QApplication::processEvents();
        std::vector<Finding> found;
        Walk(w, w, found);
        for (const Finding& f : found)
            if (f.control.rfind("ATGBrowser:WebBrowser1", 0) == 0) ADD_FAILURE() << f.control << " " << f.fault << " at " << size.width();
        EXPECT_EQ(page->geometry().bottomRight(), w->rect().bottomRight()) << size.width();
        EXPECT_FALSE(page->horizontalScrollBar()->isVisible()) << size.width();
    }
    w->resize(1123, 765);
    w->hide();
}
