// Base of every window of the program.  Each window is created once at
// start, hidden, and lives until the program ends; closing it only hides it.
#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>

#include "core/Colours.h"

class QLabel;
class QScrollArea;

namespace trabol {

class Form : public QWidget {
    Q_OBJECT
public:
    // `name` is the window's reference name (objectName), `caption` its title.
    Form(const QString& name, const QString& caption, int clientWidth, int clientHeight);
    ~Form() override;

    void setColor(Colour c);
    // A single fixed border: the window keeps its size and offers the system
    // menu and closing (plus what `extra` adds, such as minimising).
    void SetFixedBorder(Qt::WindowFlags extra = {});
    void setCaption(const QString& c) { setWindowTitle(c); }
    QString caption() const { return windowTitle(); }

    // Shows the window without blocking and brings it to the front.
    void Show();
    // Shows the window modally and returns when it is hidden again.
    int ShowModal();
    void setModalResult(int r) { modalResult_ = r; }
    // Hides the window (after FormCloseQuery allows it).
    void Close() { close(); }

    // Tests: ShowModal() calls this hook (with the window shown) instead of
    // waiting, and returns when it returns.
    static void SetModalHook(std::function<void(Form*)> hook);

    // The placement rule of most windows: on a screen wider than 800 pixels
    // the window moves right by ScreenWidth/2 - 400 and down by
    // ScreenWidth/2 * 3/4 - 300 from its designed place.
    void PlaceOnScreen(int designLeft, int designTop);

    // Commands outside the client area that the keyboard still reaches: they
    // keep their place in the Tab chain, and while one holds the focus a
    // marker inside the window names it, so the user sees where the focus is
    // and what Space would press.  Every other control outside the client
    // area stays out of the Tab chain.
    void KeepInKeyboardOrder(std::initializer_list<QWidget*> controls);

    // Finds a named control of this window.
    template <typename T = QWidget>
    T* ctl(const QString& name) const { return findChild<T*>(name); }

    // Handlers a window may give.  FormActivate runs when the window is shown
    // and when it becomes the program's active window coming from another of
    // its windows; not when the desktop gives it back the focus from one of
    // its own dialogs (file, print, font, colour, message) or from another
    // program.
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

protected:
    // What the focus marker says of a command out of sight that holds the
    // focus: its caption as the user reads it on the control, with the state
    // of a check box or radio button.  A window whose command does something
    // its caption does not tell says so here.
    virtual QString KeyboardMarkerText(const QWidget* control) const;
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Showing runs the activation handler at once, as the desktop would when
    // the window comes to the front; a window manager may refuse to activate
    // a window, and then its handler would never run.  The activation event
    // that normally follows is not handled a second time.
    void ActivateOnShow();
    // Controls that lie outside the client area take no focus, so that Tab
    // never moves it where the user cannot see it; they take it again when
    // the window grows or they move to where they show.
    void KeepFocusInSight();
    // Shows the marker while `focused` is a command out of sight, else hides it.
    void MarkFocus(QWidget* focused);
    QLabel* focusMarker_ = nullptr;
    QMetaObject::Connection focusWatch_;
    int modalResult_ = 0;
};

}  // namespace trabol
