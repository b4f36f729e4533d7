#include <gtest/gtest.h>

#include <QApplication>
#include <QHostAddress>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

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

// A server on 127.0.0.1 whose paths answer in full, redirect or drip a byte
// at a time; it records the paths asked for.
class LoopbackServer : public QObject {
public:
    LoopbackServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { Serve(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    quint16 Port() const { return server_.serverPort(); }

    void Page(const QByteArray& path, const QByteArray& body) {
        answers_[path] = {"200 OK", "Content-Length: " + QByteArray::number(body.size()) + "\r\n", body, false};
    }
    // A redirect, with a body of its own when given.
    void Redirect(const QByteArray& path, const QString& to, const QByteArray& body = {}) {
        answers_[path] = {"302 Found",
                          "Location: " + to.toUtf8() + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n",
                          body, false};
    }
    // A site that sets a cookie on its first answer, a redirect back to the
    // same path, and serves the page only to a request that brings it back.
    void CookieGate(const QByteArray& path, const QByteArray& cookie, const QByteArray& body) {
        answers_[path] = {"200 OK", "Content-Length: " + QByteArray::number(body.size()) + "\r\n", body, false, cookie};
    }
    // One byte every 50 ms without end; the head promises `length` bytes,
    // or nothing when it is negative.
    void Drip(const QByteArray& path, qint64 length = -1) {
        const QByteArray head = length < 0 ? QByteArray() : "Content-Length: " + QByteArray::number(length) + "\r\n";
        answers_[path] = {"200 OK", head, {}, true};
    }

    QStringList paths;

private:
    struct Answer {
        QByteArray status, headers, body;
        bool drip;
        QByteArray cookie = {};   // the page needs it, else the cookie and a redirect
    };
    static bool Brings(const QByteArray& head, const QByteArray& cookie) {
        for (const QByteArray& line : head.split('\n')) {
            if (!line.toLower().startsWith("cookie:")) continue;
            for (const QByteArray& one : line.mid(7).split(';'))
                if (one.trimmed() == cookie) return true;
        }
        return false;
    }
    void Serve(QTcpSocket* s) {
        if (s->property("answered").toBool()) return;
        pending_[s] += s->readAll();
        const QByteArray head = pending_[s];
        if (!head.contains("\r\n\r\n")) return;
        const QByteArray path = head.left(head.indexOf('\r')).split(' ').value(1);
        pending_.remove(s);
        s->setProperty("answered", true);
        paths << QString::fromUtf8(path);
        Answer a = answers_.value(path, Answer{"404 Not Found", "Content-Length: 0\r\n", {}, false});
        if (!a.cookie.isEmpty() && !Brings(head, a.cookie))
            a = {"302 Found", "Set-Cookie: " + a.cookie + "; Path=/\r\nLocation: " + path + "\r\nContent-Length: 0\r\n", {}, false};
        s->write("HTTP/1.1 " + a.status + "\r\nContent-Type: text/plain\r\n" + a.headers + "Connection: close\r\n\r\n");
        if (!a.drip) {
            s->write(a.body);
            s->disconnectFromHost();
            return;
        }
        auto* drip = new QTimer(s);
        connect(drip, &QTimer::timeout, s, [s] { s->write("x"); });
        drip->start(50);
    }
    QTcpServer server_;
    QMap<QByteArray, Answer> answers_;
    QMap<QTcpSocket*, QByteArray> pending_;
};

// A server in a thread of its own whose every answer (but the one redirect,
// to itself) is a body without end, sent as fast as the client takes it: it
// goes on while the window thread is held.  It counts what it has sent and
// notes when the client has taken nothing for a while.  It answers once the
// window thread has come back to its event loop after the request went out,
// that is once the download has set its bound (see the note at
// BoundedGet::Get).
class EndlessServer {
public:
    EndlessServer() {
        QObject::connect(&answer_, &QTimer::timeout, [this] {
            if (asked_.exchange(false)) go_ = true;
        });
        answer_.start(1);
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), size) != 0 || ::listen(listen_, 4) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &size) != 0)
            ADD_FAILURE() << "no server";
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~EndlessServer() {
        stop_ = true;
        thread_.join();
        ::close(listen_);
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/endless").arg(port_); }
    // Redirects to Url(), on the same site.
    QString RedirectUrl() const { return QStringLiteral("http://127.0.0.1:%1/redirect").arg(port_); }

    // Holds the calling (window) thread until the client has taken nothing
    // for half a second, or has taken three times the limit, which only a
    // client that reads on without bound does.
    void HoldUntilTheClientStops() {
        sent_ = 0;
        stalled_ = false;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!stalled_ && sent_ < 3 * kMaxDownloadBytes && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

private:
    static bool Wait(int fd, short event) {
        pollfd p{fd, event, 0};
        return ::poll(&p, 1, 20) > 0;
    }
    void Run() {
        while (!stop_) {
            if (!Wait(listen_, POLLIN)) continue;
            const int client = ::accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            Serve(client);
            ::close(client);
        }
    }
    void Serve(int client) {
        std::string head;
        char in[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            if (stop_) return;
            if (!Wait(client, POLLIN)) continue;
            const ssize_t n = ::recv(client, in, sizeof in, 0);
            if (n <= 0) return;
            head.append(in, std::size_t(n));
            // The redirect keeps the connection open for the next request.
            const std::size_t end = head.find("\r\n\r\n");
            if (end != std::string::npos && head.rfind("GET /redirect ", 0) == 0) {
                const std::string moved = "HTTP/1.1 302 Found\r\nLocation: /endless\r\nContent-Length: 0\r\n\r\n";
                if (::send(client, moved.data(), moved.size(), MSG_NOSIGNAL) != ssize_t(moved.size())) return;
                head.erase(0, end + 4);
            }
        }
        go_ = false;
        asked_ = true;
        while (!go_)
            if (stop_) return;
            else std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
        if (::send(client, answer.data(), answer.size(), MSG_NOSIGNAL) != ssize_t(answer.size())) return;
        const std::string piece(64 * 1024, 'x');
        auto lastTaken = std::chrono::steady_clock::now();
        while (!stop_) {
            if (Wait(client, POLLOUT)) {
                const ssize_t n = ::send(client, piece.data(), piece.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return;  // the client has gone
                if (n > 0) {
                    sent_ += n;
                    lastTaken = std::chrono::steady_clock::now();
                }
            } else if (std::chrono::steady_clock::now() - lastTaken > std::chrono::milliseconds(500)) {
                stalled_ = true;
            }
        }
    }
    int listen_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
    QTimer answer_;
    std::atomic<bool> stop_{false}, stalled_{false}, asked_{false}, go_{false};
    std::atomic<qint64> sent_{0};
};

// The most a download held at once, as it reported it; and, when set, the
// server to hold the window thread for as the first data come.
qint64 g_mostHeld = 0;
EndlessServer* g_holdFor = nullptr;
void Watch(qint64 held) {
    g_mostHeld = std::max(g_mostHeld, held);
    if (held > 0 && g_holdFor) std::exchange(g_holdFor, nullptr)->HoldUntilTheClientStops();
}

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

TEST(RedirectRule, OnlyTheSameOriginAndAnUpgradeToHttps) {
    // Each Location as a server sends it, resolved against the address that
    // was asked for, as a redirect is followed.
    const struct {
        const char *from, *location;
        bool allowed;
    } cases[] = {
        {"http://127.0.0.1:18472/a", "/b", true},
        {"http://127.0.0.1:18472/a", "b?c=1", true},
        {"http://127.0.0.1:18472/a", "http://127.0.0.1:18472/b", true},
        {"http://127.0.0.1:18472/a", "//127.0.0.1:18472/b", true},
        {"http://example.com/a", "http://EXAMPLE.com/b", true},
        // The port: written or the scheme's own.
        {"http://127.0.0.1:18472/a", "http://127.0.0.1:18473/a", false},
        {"http://127.0.0.1:18472/a", "http://127.0.0.1/a", false},
        {"http://127.0.0.1:18472/a", "//127.0.0.1:18473/a", false},
        {"https://example.com/a", "https://example.com:8443/b", false},
        {"http://example.com/a", "http://example.com:80/b", true},
        {"http://example.com:80/a", "http://example.com/b", true},
        {"https://example.com/a", "https://example.com:443/b", true},
        {"http://example.com/a", "http://example.com:443/b", false},
        {"http://example.com/a", "//example.com:8080/b", false},
        // User information in the Location.
        {"http://127.0.0.1:18472/a", "http://user:pw@127.0.0.1:18472/b", false},
        {"http://127.0.0.1:18472/a", "http://user@127.0.0.1:18472/b", false},
        {"http://127.0.0.1:18472/a", "//user:pw@127.0.0.1:18472/b", false},
        {"http://example.com/a", "http://:pw@example.com/b", false},
        // The scheme: the same, or http up to https on the ports of each.
        {"http://example.com/a", "https://example.com/a", true},
        {"http://example.com/a", "https://example.com:443/a", true},
        {"http://example.com:8080/a", "https://example.com/a", false},
        {"http://example.com/a", "https://example.com:80/a", false},
        {"https://example.com/a", "http://example.com/a", false},
        {"http://example.com/a", "ftp://example.com/a", false},
        {"http://example.com/a", "file:///etc/passwd", false},
        // The host.
        {"http://127.0.0.1:8080/a", "http://localhost:8080/a", false},
        {"http://127.0.0.1:8080/a", "http://127.0.0.2:8080/a", false},
        {"http://example.com/a", "http://example.com.evil.org/a", false},
        {"http://example.com/a", "http://sub.example.com/a", false},
    };
    for (const auto& c : cases) {
        const QUrl from(QString::fromLatin1(c.from));
        EXPECT_EQ(RedirectStaysOnHost(from, from.resolved(QUrl(QString::fromLatin1(c.location)))), c.allowed)
            << c.from << " -> " << c.location;
    }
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

// The bound is the whole fetch's: bodies that redirects carry count with
// the page's, so that a chain of hops within the bound each never takes in
// more than the bound together.
TEST_F(BoundedDownloadTest, TheBoundCountsTheBodiesOfEveryRedirect) {
    const qint64 third = kMaxDownloadBytes / 3;
    // Three hops that each stay well within the bound: the page after them
    // would take the fetch past it by its five bytes.
    server.Redirect("/1", "/2", QByteArray(third, 'r'));
    server.Redirect("/2", "/3", QByteArray(third, 'r'));
    server.Redirect("/3", "/small", QByteArray(kMaxDownloadBytes - 2 * third - 4, 'r'));
    // Two hops and the page, within the bound together.
    server.Redirect("/a", "/b", QByteArray(third, 'r'));
    server.Redirect("/b", "/small", QByteArray(third, 'r'));
    for (const auto& [name, fetch] : kReaders) {
        EXPECT_FALSE(fetch(server.Base() + "/1").ok) << name;
        const Got within = fetch(server.Base() + "/a");
        EXPECT_TRUE(within.ok) << name;
        EXPECT_EQ(within.body, QStringLiteral("hello")) << name;
    }
    const HttpGetResult r = HttpGet(server.Base() + "/1");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.toStdString(), "too large");
}

TEST_F(BoundedDownloadTest, AnEndlessBodyIsCutOffAsItArrives) {
    // Never more held than the limit and one piece: straight or after a
    // redirect, by a loader that has loaded before too, and even when the
    // window thread is held while the server sends on.
    EndlessServer endless;
    SetDownloadWatchForTests(Watch);
    PageLoader loader(nullptr, QStringLiteral("WebBrowserTest"));
    const std::pair<const char*, std::function<Got(const QString&)>> readers[] = {
        {"HttpGet", ByHttpGet},
        {"PageLoader", ByPageLoader},
        {"PageLoader again", [&loader](const QString& url) {
             QSignalSpy done(&loader, &PageLoader::DownloadComplete);
             loader.Navigate(url);
             EXPECT_TRUE(done.wait(60000));
             return Got{!loader.PageSource().isEmpty(), loader.PageSource()};
         }}};
    for (const auto& [name, fetch] : readers) {
        for (const QString& url : {endless.Url(), endless.RedirectUrl()}) {
            for (const bool busy : {false, true}) {
                g_mostHeld = 0;
                g_holdFor = busy ? &endless : nullptr;
                const auto at = [&] { return name + (" " + url.toStdString()) + (busy ? " busy" : ""); };
                EXPECT_FALSE(fetch(url).ok) << at();
                EXPECT_GT(g_mostHeld, kMaxDownloadBytes - kDownloadPieceBytes) << at();
                EXPECT_LE(g_mostHeld, kMaxDownloadBytes + kDownloadPieceBytes) << at();
            }
        }
    }
    // A head that promises too much is refused before the body comes.
    server.Drip("/promise", 100 * kMaxDownloadBytes);
    const HttpGetResult r = HttpGet(server.Base() + "/promise");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("too large"));
}

TEST_F(BoundedDownloadTest, ADrippingServerMeetsTheDeadline) {
    // The drip never ends, so only the deadline can end it, however slow or
    // loaded the machine.
    server.Drip("/drip");
    SetDownloadDeadlineForTests(300);
    EXPECT_FALSE(ByPageLoader(server.Base() + "/drip").ok);
    const HttpGetResult r = HttpGet(server.Base() + "/drip");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("timed out"));
    // A page that comes in time is read under a deadline, here one that any
    // load leaves time for.
    SetDownloadDeadlineForTests(20000);
    EXPECT_TRUE(HttpGet(server.Base() + "/small").ok);
}

TEST_F(BoundedDownloadTest, RedirectsStayOnTheOrigin) {
    // The same address on another port is another site, which is never asked.
    LoopbackServer other;
    other.Page("/small", "other");
    server.Redirect("/same", server.Base() + "/small");
    server.Redirect("/relative", "/small");
    server.Redirect("/localhost", QStringLiteral("http://localhost:%1/small").arg(server.Port()));
    server.Redirect("/elsewhere", QStringLiteral("http://127.0.0.2:%1/small").arg(server.Port()));
    server.Redirect("/port", other.Base() + "/small");
    server.Redirect("/schemeless", QStringLiteral("//127.0.0.1:%1/small").arg(other.Port()));
    server.Redirect("/user", QStringLiteral("http://user:pw@127.0.0.1:%1/small").arg(server.Port()));
    for (const auto& [name, fetch] : kReaders) {
        for (const char* path : {"/same", "/relative"}) {
            server.paths.clear();
            const Got got = fetch(server.Base() + path);
            EXPECT_TRUE(got.ok) << name << path;
            EXPECT_EQ(got.body, QStringLiteral("hello")) << name << path;
            EXPECT_EQ(server.paths, (QStringList{path, "/small"})) << name;
        }
        for (const char* path : {"/localhost", "/elsewhere", "/port", "/schemeless", "/user"}) {
            server.paths.clear();
            EXPECT_FALSE(fetch(server.Base() + path).ok) << name << path;
            EXPECT_EQ(server.paths, QStringList{path}) << name;
        }
    }
    EXPECT_EQ(other.paths, QStringList{});
}

TEST_F(BoundedDownloadTest, ACookieSetOnARedirectComesBack) {
    // Every hop of one fetch is one visit to the site: what it set on the
    // redirect goes with the next request.
    server.CookieGate("/gate", "visit=1", "welcome");
    for (const auto& [name, fetch] : kReaders) {
        server.paths.clear();
        const Got got = fetch(server.Base() + "/gate");
        EXPECT_TRUE(got.ok) << name;
        EXPECT_EQ(got.body, QStringLiteral("welcome")) << name;
        EXPECT_EQ(server.paths, (QStringList{"/gate", "/gate"})) << name;
    }
}

TEST_F(BoundedDownloadTest, TheFetchesFailWithTheirOwnMessages) {
    // The export redirected to another host, or to a whole export on another
    // port of its own host: the message of a missing file, the tables as
    // they were, and the other port never asked.
    LoopbackServer other;
    other.Page(kExportPath, "2024-12-14;GS75;Jagersro;S;13.12 18:00;AM;x;y;1;1;250;30;Far Away;Kusk\n");
    SetExportSiteForTests(server.Base());
    Sys().GameCode = "gs75";
    Sys().HorseLabels[1][1] = "keep";
    for (const QString& to : {QStringLiteral("http://localhost:%1/small").arg(server.Port()), other.Base() + kExportPath}) {
        SCOPED_TRACE(to.toStdString());
        Dialogs().clear();
        server.paths.clear();
        server.Redirect(kExportPath, to);
        FetchStartListExport();
        EXPECT_EQ(Dialogs().messages, QStringList{QStringLiteral("Filen med startlistor saknas.")});
        EXPECT_EQ(Sys().HorseLabels[1][1], "keep");
        EXPECT_EQ(server.paths, QStringList{kExportPath});
    }
    EXPECT_EQ(other.paths, QStringList{});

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
