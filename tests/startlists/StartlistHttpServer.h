// A tiny HTTP server on 127.0.0.1 for the fetch tests: each path answers
// with a fixed status and body; every request is recorded.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace trabol::test {

class StartlistHttpServer : public QObject {
public:
    // Listens on the loopback address with port 0, so the system picks a free port, which Base()
    // reports. Each socket that a connection brings is served on every readyRead and deletes
    // itself once it disconnects.
    StartlistHttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // The socket is the context object, so this connection ends when the socket is
                // deleted.
                connect(s, &QTcpSocket::readyRead, s, [this, s] { Serve(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    void Set(const QByteArray& path, const QByteArray& body, int status = 200,
             const QByteArray& type = "text/plain; charset=utf-8") {
        pages_[path] = {status, body, type};
    }
    QStringList requests;   // "path|user agent|accept"

private:
    struct Page {
        int status;
        QByteArray body, type;
    };
    // A request may arrive in several reads, so the bytes gather in pending_ until the blank line
    // that ends the headers is there. The path is the second word of the request line: "GET /a
    // HTTP/1.1" gives "/a". The headers are matched without regard to case, the request is
    // recorded, its buffer is dropped, and the page is answered with Content-Length and then the
    // connection is closed.
    void Serve(QTcpSocket* s) {
        QByteArray& buffer = pending_[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        const QList<QByteArray> lines = buffer.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        const QByteArray path = first.value(1);
        QByteArray agent, accept;
        for (const QByteArray& l : lines) {
            // "user-agent:" has 11 characters and "accept:" has 7, so each mid() starts just after
            // the colon.
            if (l.toLower().startsWith("user-agent:")) agent = l.mid(11).trimmed();
            if (l.toLower().startsWith("accept:")) accept = l.mid(7).trimmed();
        }
        requests << QString::fromUtf8(path + "|" + agent + "|" + accept);
        pending_.remove(s);
        // A path that no Set() named answers 404 with the body "not here".
        const Page page = pages_.value(path, Page{404, "not here", "text/plain"});
        // The reason phrase is always "X", so only the status code carries the outcome.
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(page.status) + " X\r\nContent-Type: " + page.type +
                            "\r\nContent-Length: " + QByteArray::number(page.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + page.body;
        s->write(answer);
        s->disconnectFromHost();
    }
    QTcpServer server_;
    QMap<QByteArray, Page> pages_;
    QMap<QTcpSocket*, QByteArray> pending_;
};

}  // namespace trabol::test
