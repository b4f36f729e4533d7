// Another program on the X desktop that owns the clipboard and the primary
// selection (tests/clipboard_owner.cpp), for the *X11 tests of what a paste
// takes from them.
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <vector>

namespace trabol::test {

// The other program; it quits, giving them up, when let go.
class OtherOwner {
public:
    // Starts it with `args` (see there), and waits until this program has
    // heard of the new owner.
    bool Start(const QStringList& args) {
        Changes heard;
        process_.start(QStringLiteral(TRABOL_CLIPBOARD_OWNER), args);
        if (!process_.waitForStarted()) return false;
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(10000)) return false;
        if (args.size() > 2)
            modes_ = {args[2] == QLatin1String("PRIMARY") ? QClipboard::Selection : QClipboard::Clipboard};
        return process_.readLine() == "ready\n" && heard.Of(modes_);
    }
    // Lets it quit, and waits until this program has heard that the
    // clipboard and the selection have no owner.
    bool Quit() {
        Changes heard;
        process_.closeWriteChannel();
        return process_.waitForFinished(10000) && heard.Of(modes_) && NoOwner();
    }
    // Waits until it has been killed, and this program has heard that the
    // clipboard and the selection have no owner.
    bool Killed() {
        const bool ended = process_.state() == QProcess::NotRunning || process_.waitForFinished(10000);
        return ended && process_.exitStatus() == QProcess::CrashExit && NoOwner();
    }
    ~OtherOwner() {
        if (process_.state() != QProcess::NotRunning) Quit();
    }

    static bool NoOwner() {
        return QTest::qWaitFor([] {
            return Clipboard()->mimeData(QClipboard::Clipboard)->formats().isEmpty() &&
                   Clipboard()->mimeData(QClipboard::Selection)->formats().isEmpty();
        });
    }

private:
    static QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

    // The changes of owner this program hears of from its making on.
    class Changes {
    public:
        Changes() {
            connection_ = QObject::connect(Clipboard(), &QClipboard::changed, [this](QClipboard::Mode m) {
                clipboard_ |= m == QClipboard::Clipboard;
                selection_ |= m == QClipboard::Selection;
            });
        }
        ~Changes() { QObject::disconnect(connection_); }
        bool Of(const std::vector<QClipboard::Mode>& modes) const {
            return QTest::qWaitFor([&] {
                return std::all_of(modes.begin(), modes.end(), [this](QClipboard::Mode m) {
                    return m == QClipboard::Clipboard ? clipboard_ : selection_;
                });
            });
        }

    private:
        QMetaObject::Connection connection_;
        bool clipboard_ = false, selection_ = false;
    };
    QProcess process_;
    std::vector<QClipboard::Mode> modes_{QClipboard::Clipboard, QClipboard::Selection};  // what it owns
};

// Nothing of this program on the clipboard or the selection, and no other
// owner.
inline bool ClearBoth() {
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    return OtherOwner::NoOwner();
}

}  // namespace trabol::test
