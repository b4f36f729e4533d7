// Another program on the X desktop that drags text onto this one, as an
// editor drags a selection it would move, for the tests of what a drop
// tells its source:
//   drag_source SIZE   drags a text of SIZE characters, offered to be moved
//                      or copied (a move by default)
// It says "ready" on its output, then takes lines on its input:
//   drag               starts the drag, and says "dragging"
//   move X Y           brings the drag to X,Y of the screen, and says "moved"
//   drop               lets go, and says "result ACTION" with how its drag
//                      ended (ignore, copy or move: a move would take the text
//                      out of its document), then quits
// It plays the pointer with mouse events of its own, which the drag follows;
// its small window at the screen's corner gives it the time of the X server
// that a drag begun with a real click carries.
#include <unistd.h>

#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <string>

namespace {

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    const int size = args.size() == 2 ? args[1].toInt(&ok) : 0;
    if (!ok || size < 1) {
        std::fprintf(stderr, "usage: drag_source SIZE\n");
        return 2;
    }
    QObject source;
    QPoint at;
    auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent e(type, at, at, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&source, &e);
    };
    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            QCoreApplication::exit(1);
            return;
        }
        pending.append(buffer, std::size_t(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const QString line = QString::fromStdString(pending.substr(0, end));
            pending.erase(0, end + 1);
            const QStringList words = line.split(QLatin1Char(' '));
            if (words[0] == QLatin1String("drag")) {
                QTimer::singleShot(0, [&] {
                    // Says so from within the drag, once it has begun.
                    QTimer::singleShot(0, [] { Say("dragging"); });
                    auto* drag = new QDrag(&source);
                    auto* data = new QMimeData;
                    data->setText(QString(size, QLatin1Char('x')));
                    drag->setMimeData(data);
                    const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
                    Say(done == Qt::MoveAction   ? "result move"
                        : done == Qt::CopyAction ? "result copy"
                        : done == Qt::IgnoreAction ? "result ignore"
                                                   : "result other");
                    QCoreApplication::quit();
                });
            } else if (words[0] == QLatin1String("move") && words.size() == 3) {
                at = QPoint(words[1].toInt(), words[2].toInt());
                send(QEvent::MouseMove, Qt::LeftButton);
                Say("moved");
            } else if (words[0] == QLatin1String("drop")) {
                send(QEvent::MouseButtonRelease, Qt::NoButton);
            }
        }
    });
    QWindow window;
    window.setGeometry(1200, 950, 40, 40);
    window.show();
    QTimer::singleShot(0, [&] {
        // Its title changed once shown brings the server's time.
        window.setTitle(QStringLiteral("drag_source"));
        QTimer::singleShot(100, [] { Say("ready"); });
    });
    return app.exec();
}
