#include "platform/PageLoader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "platform/HttpGet.h"

namespace trabol {

namespace {
constexpr int kPageTimeoutMs = 30000;
constexpr qint64 kMaxPageBytes = 8 * 1024 * 1024;
}  // namespace

PageLoader::PageLoader(QObject* parent, const QString& name) : QObject(parent), manager_(new QNetworkAccessManager(this)) {
    setObjectName(name);
}

void PageLoader::Navigate(const QString& url) {
    url_ = url;
    if (reply_) {
        QNetworkReply* old = reply_;
        reply_ = nullptr;
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    const QUrl address(url);
    if (offline_ || !address.isValid() || address.host().isEmpty()) {
        source_.clear();
        QTimer::singleShot(0, this, [this] { emit DownloadComplete(); });
        return;
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(kPageTimeoutMs);
    QNetworkReply* reply = manager_->get(request);
    reply_ = reply;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxPageBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { Finished(reply); });
}

void PageLoader::Finished(QNetworkReply* reply) {
    if (reply != reply_) return;
    reply_ = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && (status == 0 || (status >= 200 && status < 300)))
        source_ = DecodeDownloadedText(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    else
        source_.clear();
    reply->deleteLater();
    emit DownloadComplete();
}

}  // namespace trabol
