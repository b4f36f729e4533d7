/*
 * Navigate drops any load still under way and starts a bounded get; when offline, or when the
 * address has no host, it reports completion on the next event-loop turn with no source. Only the
 * current get's finish counts: its body becomes the source, and a failure empties it.
 */
#include "platform/PageLoader.h"

#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "platform/HttpGet.h"

namespace trabol {

PageLoader::PageLoader(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
}

void PageLoader::Navigate(const QString& url) {
    url_ = url;
    Stop();
    const QUrl address(url);
    if (offline_ || !address.isValid() || address.host().isEmpty()) {
        source_.clear();
        // Queued, so the report comes after Navigate returns, as a real load's would.
        QTimer::singleShot(0, this, [this] { emit DownloadComplete(); });
        return;
    }
    BoundedGet* get = new BoundedGet(QNetworkRequest(address), this);
    get_ = get;
    connect(get, &BoundedGet::finished, this, [this, get] { Finished(get); });
}

void PageLoader::Stop() {
    delete get_;
    get_ = nullptr;
}

void PageLoader::Finished(BoundedGet* get) {
    if (get != get_) return;
    get_ = nullptr;
    if (get->result().ok) source_ = get->result().body;
    else source_.clear();
    get->deleteLater();
    emit DownloadComplete();
}

}  // namespace trabol
