// Long computations: the hour-glass cursor, and a left click that stops them.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>

namespace trabol {

// Shows the busy cursor for its lifetime.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// While it lives, user input to the program is held back: a left mouse
// press is taken as "stop" and swallowed, every other input is dropped, and
// windows may still repaint.  Poll() is cheap enough for an inner loop: it
// looks at the event queue only every few milliseconds.
class ClickWatch : public QObject {
public:
    ClickWatch();
    ~ClickWatch() override;
    bool Poll();                      // true once a left click was seen
    bool Cancelled() const { return cancelled_; }
    std::function<bool()> Probe() { return [this] { return Poll(); }; }

    // Tests: the watch reports a click on its n-th poll (0 = never).
    static void ScriptCancelAfter(long polls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pump();
    bool cancelled_ = false;
    unsigned counter_ = 0;
    long polls_ = 0;
    QElapsedTimer clock_;
};

}  // namespace trabol
