#include <gtest/gtest.h>

#include <QApplication>
#include <QHostAddress>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <csignal>

#include "core/TV75x.h"
#include "gui_support.h"
#include "platform/HttpGet.h"
#include "platform/PageLoader.h"
#include "platform/WebAccess.h"
#include "startlists/ExportFetch.h"
#include "startlists/StartListFetchUi.h"
#include "startlists/TATG.h"
#include "startlists/YlePages.h"

using namespace trabol;
using trabol::test::Dialogs;

namespace {

// A server on 127.0.0.1 whose paths answer in full, redirect, stream without
// end or drip a byte at a time; it records the paths asked for and counts
// the bytes it has sent.
class LoopbackServer : public QObject {
public:
    LoopbackServer() {
#ifdef SIGPIPE
        // Writing on after the client has cut the connection is the point here.
        std::signal(SIGPIPE, SIG_IGN);
#endif
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { Serve(s); });
                connect(s, &QTcpSocket::bytesWritten, s, [this, s](qint64 n) {
                    sent += n;
                    if (s->property("endless").toBool() && s->bytesToWrite() < kChunk) s->write(QByteArray(kChunk, 'x'));
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    quint16 Port() const { return server_.serverPort(); }

    void Page(const QByteArray& path, const QByteArray& body) {
        answers_[path] = {"200 OK", "Content-Length: " + QByteArray::number(body.size()) + "\r\n", body, Fixed};
    }
    void Redirect(const QByteArray& path, const QString& to) {
        answers_[path] = {"302 Found", "Location: " + to.toUtf8() + "\r\nContent-Length: 0\r\n", {}, Fixed};
    }
    // A body that never ends, delimited only by the closing connection.
    void Endless(const QByteArray& path) { answers_[path] = {"200 OK", {}, {}, EndlessBody}; }
    // A head that promises `length` bytes, then one byte every 50 ms.
    void Drip(const QByteArray& path, qint64 length) {
        answers_[path] = {"200 OK", "Content-Length: " + QByteArray::number(length) + "\r\n", {}, Dripping};
    }

    QStringList paths;
    qint64 sent = 0;

private:
    static constexpr int kChunk = 1 << 20;
    enum Mode { Fixed, EndlessBody, Dripping };
    struct Answer {
        QByteArray status, headers, body;
        Mode mode;
    };
    void Serve(QTcpSocket* s) {
        if (s->property("answered").toBool()) return;
        QByteArray& buffer = pending_[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        const QByteArray path = buffer.left(buffer.indexOf('\r')).split(' ').value(1);
        pending_.remove(s);
        s->setProperty("answered", true);
        paths << QString::fromUtf8(path);
        const Answer a = answers_.value(path, Answer{"404 Not Found", "Content-Length: 0\r\n", {}, Fixed});
        s->write("HTTP/1.1 " + a.status + "\r\nContent-Type: text/plain\r\n" + a.headers + "Connection: close\r\n\r\n");
        switch (a.mode) {
        case Fixed:
            s->write(a.body);
            s->disconnectFromHost();
            break;
        case EndlessBody:
            s->setProperty("endless", true);
            s->write(QByteArray(kChunk, 'x'));
            break;
        case Dripping: {
            auto* drip = new QTimer(s);
            connect(drip, &QTimer::timeout, s, [s] { s->write("x"); });
            drip->start(50);
            break;
        }
        }
    }
    QTcpServer server_;
    QMap<QByteArray, Answer> answers_;
    QMap<QTcpSocket*, QByteArray> pending_;
};

// What a fetch gave: through HttpGet or through a page loader.
struct Got {
    bool ok;
    QString body;
};

Got ByHttpGet(const QString& url) {
    const HttpGetResult r = HttpGet(url);
    return {r.ok, r.body};
}

Got ByPageLoader(const QString& url) {
    PageLoader loader(nullptr, QStringLiteral("WebBrowserTest"));
    QSignalSpy done(&loader, &PageLoader::DownloadComplete);
    loader.Navigate(url);
    EXPECT_TRUE(done.wait(60000));
    return {!loader.PageSource().isEmpty(), loader.PageSource()};
}

using Fetch = Got (*)(const QString&);
const std::pair<const char*, Fetch> kReaders[] = {{"HttpGet", ByHttpGet}, {"PageLoader", ByPageLoader}};

class BoundedDownloadTest : public test::FreshProgramTest {
protected:
    void SetUp() override { server.Page("/small", "hello"); }
    LoopbackServer server;
};

}  // namespace

TEST(RedirectRule, OnlyTheSameHostAndAnUpgradeToHttps) {
    const struct {
        const char *from, *to;
        bool allowed;
    } cases[] = {
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8080/b", true},
        {"http://example.com/a", "http://EXAMPLE.com/b", true},
        {"http://example.com/a", "https://example.com/a", true},
        {"https://example.com/a", "https://example.com:8443/b", true},
        {"https://example.com/a", "http://example.com/a", false},
        {"http://example.com/a", "ftp://example.com/a", false},
        {"http://127.0.0.1:8080/a", "http://localhost:8080/a", false},
        {"http://127.0.0.1:8080/a", "http://127.0.0.2:8080/a", false},
        {"http://example.com/a", "http://example.com.evil.org/a", false},
        {"http://example.com/a", "http://sub.example.com/a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RedirectStaysOnHost(QUrl(QString::fromLatin1(c.from)), QUrl(QString::fromLatin1(c.to))), c.allowed)
            << c.from << " -> " << c.to;
}

TEST_F(BoundedDownloadTest, SixteenMegabytesAreTheMost) {
    server.Page("/limit", QByteArray(kMaxDownloadBytes, 'a'));
    server.Page("/over", QByteArray(kMaxDownloadBytes + 1, 'a'));
    for (const auto& [name, fetch] : kReaders) {
        const Got limit = fetch(server.Base() + "/limit");
        EXPECT_TRUE(limit.ok) << name;
        EXPECT_EQ(limit.body.size(), kMaxDownloadBytes) << name;
        EXPECT_FALSE(fetch(server.Base() + "/over").ok) << name;
    }
}

TEST_F(BoundedDownloadTest, AnEndlessBodyIsCutOffAsItArrives) {
    server.Endless("/endless");
    for (const auto& [name, fetch] : kReaders) {
        server.sent = 0;
        EXPECT_FALSE(fetch(server.Base() + "/endless").ok) << name;
        // Cut off near the limit, not read on: what the sockets buffer at most.
        QApplication::processEvents();
        EXPECT_LT(server.sent, 3 * kMaxDownloadBytes) << name;
    }
    // A head that promises too much is refused before the body comes.
    server.Drip("/promise", 100 * kMaxDownloadBytes);
    const HttpGetResult r = HttpGet(server.Base() + "/promise");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("too large"));
}

TEST_F(BoundedDownloadTest, ADrippingServerMeetsTheDeadline) {
    server.Drip("/drip", 1000);
    SetDownloadDeadlineForTests(300);
    for (const auto& [name, fetch] : kReaders) EXPECT_FALSE(fetch(server.Base() + "/drip").ok) << name;
    const HttpGetResult r = HttpGet(server.Base() + "/drip");
    EXPECT_EQ(r.error, QStringLiteral("timed out"));
    // A page that comes in time is read under the same deadline.
    EXPECT_TRUE(HttpGet(server.Base() + "/small").ok);
}

TEST_F(BoundedDownloadTest, RedirectsStayOnTheHost) {
    server.Redirect("/same", server.Base() + "/small");
    server.Redirect("/relative", "/small");
    server.Redirect("/localhost", QStringLiteral("http://localhost:%1/small").arg(server.Port()));
    server.Redirect("/elsewhere", QStringLiteral("http://127.0.0.2:%1/small").arg(server.Port()));
    for (const auto& [name, fetch] : kReaders) {
        for (const char* path : {"/same", "/relative"}) {
            server.paths.clear();
            const Got got = fetch(server.Base() + path);
            EXPECT_TRUE(got.ok) << name << path;
            EXPECT_EQ(got.body, QStringLiteral("hello")) << name << path;
            EXPECT_EQ(server.paths, (QStringList{path, "/small"})) << name;
        }
        for (const char* path : {"/localhost", "/elsewhere"}) {
            server.paths.clear();
            EXPECT_FALSE(fetch(server.Base() + path).ok) << name << path;
            EXPECT_EQ(server.paths, QStringList{path}) << name;
        }
    }
}

TEST_F(BoundedDownloadTest, TheFetchesFailWithTheirOwnMessages) {
    // The export redirected to another host: the message of a missing file,
    // the tables as they were.
    server.Redirect(kExportPath, QStringLiteral("http://localhost:%1/small").arg(server.Port()));
    SetExportSiteForTests(server.Base());
    Sys().GameCode = "gs75";
    Sys().HorseLabels[1][1] = "keep";
    FetchStartListExport();
    EXPECT_EQ(Dialogs().messages, QStringList{QStringLiteral("Filen med startlistor saknas.")});
    EXPECT_EQ(Sys().HorseLabels[1][1], "keep");

    // A teletext page 1 over the limit counts as no page, even when its head
    // holds a start list.
    Dialogs().clear();
    QByteArray page;
    for (int i = 0; i < 40; ++i) page += "T75 Vermo\n";
    page += QByteArray(kMaxDownloadBytes, ' ');
    server.Page(TeletextPagePath(1), page);
    SetTeletextSiteForTests(server.Base());
    QSignalSpy first(Forms().ATGForm->WebBrowser[1], &PageLoader::DownloadComplete);
    Forms().V75x->FetchStartLists();
    ASSERT_TRUE(first.wait(60000));
    QApplication::processEvents();
    ASSERT_EQ(Dialogs().messages.size(), 1);
    EXPECT_TRUE(Dialogs().messages[0].startsWith(QStringLiteral("Lähtölistat voi noutaa normaalisti")));
    EXPECT_EQ(Sys().HorseLabels[1][1], "keep");
}
