#include "platform/HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "core/FileEncoding.h"
#include "platform/Busy.h"

namespace trabol {

namespace {
constexpr int kDeadlineMs = 30000;
int g_deadlineMs = 0;
void (*g_watch)(qint64 held) = nullptr;
}  // namespace

int DownloadDeadlineMs() { return g_deadlineMs > 0 ? g_deadlineMs : kDeadlineMs; }
void SetDownloadDeadlineForTests(int ms) { g_deadlineMs = ms; }
void SetDownloadWatchForTests(void (*watch)(qint64 held)) { g_watch = watch; }

namespace {
int DefaultPort(const QString& scheme) { return scheme == QLatin1String("https") ? 443 : 80; }
}  // namespace

bool RedirectStaysOnHost(const QUrl& from, const QUrl& to) {
    if (to.host().isEmpty() || to.host().compare(from.host(), Qt::CaseInsensitive) != 0) return false;
    // Names and passwords come only from the address asked for; a Location
    // that brings its own would send them (or a look-alike of the site) on.
    if (!to.userInfo().isEmpty() && to.userInfo() != from.userInfo()) return false;
    const QString a = from.scheme().toLower(), b = to.scheme().toLower();
    if (b != QLatin1String("http") && b != QLatin1String("https")) return false;
    const int fromPort = from.port(DefaultPort(a)), toPort = to.port(DefaultPort(b));
    if (a == b) return fromPort == toPort;
    // The upgrade from the plain site to the secure one, each on its
    // standard port.
    return a == QLatin1String("http") && fromPort == 80 && toPort == 443;
}

BoundedGet::BoundedGet(QNetworkRequest request, QObject* parent)
    : QObject(parent),
      manager_(std::make_unique<QNetworkAccessManager>()),
      redirectsLeft_(request.maximumRedirectsAllowed()) {
    // Each redirect is a GET of its own (see Follow).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    Get(request);
    // One deadline for the whole download, whether the server is silent or
    // drips a byte at a time.
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { Fail(QStringLiteral("timed out")); });
    deadline_.start(DownloadDeadlineMs());
}

BoundedGet::~BoundedGet() {
    Drop();
    // Later, with the replies it still holds: this may run in one of their
    // own signals.
    manager_.release()->deleteLater();
}

void BoundedGet::Get(const QNetworkRequest& request) {
    request_ = request;
    // The network thread reads ahead of the window thread only as far as the
    // reply's read buffer, then waits until it is taken, so a busy window
    // thread cannot let an endless body pile up.  Qt 6.4 hands the bound to
    // its network thread in a message after the one that starts the GET, and
    // a network thread already reading an answer does not take it before the
    // answer pauses: so it is set at once, before the window thread does
    // anything else.  For a redirect Qt follows itself the bound was seen to
    // be ignored, so the hops are followed by hand (see Follow).  They share
    // one manager, as a browser's visit does: a site may set a cookie on a
    // redirect and want it back on the next request.
    reply_ = manager_->get(request);
    reply_->setReadBufferSize(kDownloadPieceBytes);
    // The size is checked as the data arrive, so that an oversized answer is
    // cut off at once and never accepted, however fast it ends.
    // The bound is the whole fetch's: what the hops before brought counts.
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        if (reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxDownloadBytes - earlier_)
            Fail(QStringLiteral("too large"));
    });
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (earlier_ + std::max(received, total) > kMaxDownloadBytes) Fail(QStringLiteral("too large"));
    });
    connect(reply_, &QNetworkReply::readyRead, this, &BoundedGet::Read);
    connect(reply_, &QNetworkReply::finished, this, &BoundedGet::Finish);
}

void BoundedGet::Drop() {
    if (!reply_) return;
    reply_->disconnect(this);
    if (!reply_->isFinished()) reply_->abort();
    // Later: Drop may run in one of the reply's own signals.
    reply_->deleteLater();
    reply_ = nullptr;
}

void BoundedGet::Follow(const QUrl& to) {
    // Each hop against the one before: an upgrade to https is never undone.
    if (!RedirectStaysOnHost(request_.url(), to)) return Fail(QStringLiteral("redirected to another site"));
    if (redirectsLeft_-- <= 0) return Fail(QStringLiteral("too many redirects"));
    Drop();
    earlier_ += body_.size();
    body_.clear();
    QNetworkRequest next = request_;
    next.setUrl(to);
    Get(next);
}

void BoundedGet::Read() {
    if (done_) return;
    if (g_watch) g_watch(body_.size() + reply_->bytesAvailable());
    // One byte past the limit is enough to refuse the body.
    body_ += reply_->read(kMaxDownloadBytes + 1 - earlier_ - body_.size());
    if (earlier_ + body_.size() > kMaxDownloadBytes) Fail(QStringLiteral("too large"));
}

void BoundedGet::Fail(const QString& why) {
    if (done_) return;
    result_.error = why;
    Drop();
    body_.clear();
    Report();
}

void BoundedGet::Finish() {
    Read();
    if (done_) return;
    const QUrl redirect = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (reply_->error() == QNetworkReply::NoError && redirect.isValid())
        return Follow(reply_->url().resolved(redirect));
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply_->error() != QNetworkReply::NoError) {
        result_.error = reply_->errorString();
    } else if (status != 0 && (status < 200 || status >= 300)) {
        result_.error = QStringLiteral("HTTP %1").arg(status);
    } else {
        result_.ok = true;
        result_.body = DecodeDownloadedText(body_, reply_->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    }
    body_.clear();
    Report();
}

void BoundedGet::Report() {
    done_ = true;
    deadline_.stop();
    emit finished();
}

QString DecodeDownloadedText(const QByteArray& bytes, const QByteArray& contentType) {
    const QByteArray type = contentType.toLower();
    const int at = type.indexOf("charset=");
    if (at >= 0) {
        QByteArray charset = type.mid(at + 8).trimmed();
        const int end = charset.indexOf(';');
        if (end >= 0) charset = charset.left(end).trimmed();
        charset.replace("\"", "");
        if (charset == "windows-1252" || charset == "iso-8859-1" || charset == "latin1" || charset == "us-ascii")
            return QString::fromStdString(Cp1252ToUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
        QStringDecoder named(charset.constData());
        if (named.isValid()) return named.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromStdString(Cp1252ToUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

HttpGetResult HttpGet(const QString& url) {
    const QUrl address(url);
    if (!address.isValid() || address.host().isEmpty()) {
        HttpGetResult result;
        result.error = QStringLiteral("invalid address");
        return result;
    }
    BusyCursor busy;
    QNetworkRequest request(address);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    BoundedGet get(request);
    QEventLoop loop;
    QObject::connect(&get, &BoundedGet::finished, &loop, &QEventLoop::quit);
    if (!get.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return get.result();
}

}  // namespace trabol
