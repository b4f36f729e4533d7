// Fetching over HTTP.  Every download of the program goes through one
// bounded reader: at most kMaxDownloadBytes taken in, done within the
// deadline, and redirected only within the site it was sent to; the size and
// the time are those of the whole fetch, every redirect's body counted.  HttpGet waits for the
// answer on the spot; the page loader reads through the same reader.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace trabol {

// A start list or a teletext page is a few kilobytes; anything huge is not
// one.  The bytes of all the hops of one fetch together, not of each.
inline constexpr qint64 kMaxDownloadBytes = 16 * 1024 * 1024;
// The most a download holds that it has not taken yet: the network reads no
// further ahead than this.
inline constexpr qint64 kDownloadPieceBytes = 1024 * 1024;

// The time a whole download may take: 30 s.
int DownloadDeadlineMs();
// Tests: a shorter deadline; 0 puts back 30 s.
void SetDownloadDeadlineForTests(int ms);
// Tests: called as a download takes data, with all it holds then (what it
// has taken and what waits to be taken); nullptr for none.
void SetDownloadWatchForTests(void (*watch)(qint64 held));

// A redirect is followed only to the same site: the same scheme, host and
// port (the scheme's standard port when none is written), or from http up to
// https of the host on their standard ports, and without a name or password
// of its own; anything else would fetch from a site the user did not name.
bool RedirectStaysOnHost(const QUrl& from, const QUrl& to);

struct HttpGetResult {
    bool ok = false;
    QString body;    // the body as text (UTF-8, or Windows-1252 when it is not UTF-8)
    QString error;   // why it failed
};

// One GET under the limits above, started at once; finished() comes once,
// with the result, unless the object is destroyed first (that aborts the
// GET without a report).
class BoundedGet : public QObject {
    Q_OBJECT
public:
    explicit BoundedGet(QNetworkRequest request, QObject* parent = nullptr);
    ~BoundedGet() override;
    bool isFinished() const { return done_; }
    const HttpGetResult& result() const { return result_; }

signals:
    void finished();

private:
    void Get(const QNetworkRequest& request);
    void Drop();
    void Follow(const QUrl& to);
    void Read();
    void Fail(const QString& why);
    void Finish();
    void Report();
    std::unique_ptr<QNetworkAccessManager> manager_;   // every hop's: one cookie jar
                                                       // and the open connections
    QNetworkReply* reply_ = nullptr;                    // the current hop's
    QNetworkRequest request_;         // the one asked for now
    int redirectsLeft_;
    QTimer deadline_;
    QByteArray body_;
    qint64 earlier_ = 0;  // what the hops before this one brought
    HttpGetResult result_;
    bool done_ = false;
};

// One GET whose whole body the caller wants as text, waited for on the spot:
// the busy cursor shows and user input is held back meanwhile.  The request
// carries the client's standard headers.
HttpGetResult HttpGet(const QString& url);

// A downloaded body as text: the charset the server names, else UTF-8 when
// the bytes are valid UTF-8, else Windows-1252.
QString DecodeDownloadedText(const QByteArray& bytes, const QByteArray& contentType);

}  // namespace trabol
