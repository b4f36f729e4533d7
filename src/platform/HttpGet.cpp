#include "platform/HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include "core/LineFile.h"
#include "platform/Busy.h"

namespace trabol {

namespace {
constexpr qint64 kMaxDownloadBytes = 16 * 1024 * 1024;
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

HttpGetResult HttpGet(const QString& url, int timeoutMs) {
    HttpGetResult result;
    const QUrl address(url);
    if (!address.isValid() || address.host().isEmpty()) {
        result.error = QStringLiteral("invalid address");
        return result;
    }
    BusyCursor busy;
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
    guard.start(timeoutMs + 1000);
    // A start list is a few kilobytes; anything huge is not one.
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&tooLarge, reply](qint64 received, qint64) {
        if (received > kMaxDownloadBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge) {
        result.error = QStringLiteral("too large");
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
    } else if (status != 0 && (status < 200 || status >= 300)) {
        result.error = QStringLiteral("HTTP %1").arg(status);
    } else {
        result.ok = true;
        result.body = DecodeDownloadedText(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    }
    return result;
}

}  // namespace trabol
