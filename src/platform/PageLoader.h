// Loads one web page at a time over HTTP and keeps its HTML source, in the
// way the teletext fetch chain uses an embedded browser: it can be put
// offline, it is told where to navigate, and it reports each finished load
// (also a failed one, which leaves no document) with DownloadComplete.
// Pages are read under the limits of every download (platform/HttpGet.h).
#pragma once

#include <QObject>
#include <QString>

namespace trabol {

class BoundedGet;

class PageLoader : public QObject {
    Q_OBJECT
public:
    PageLoader(QObject* parent, const QString& name);

    // While offline a navigation loads nothing and completes without a page.
    void setOffline(bool offline) { offline_ = offline; }
    bool offline() const { return offline_; }
    void Navigate(const QString& url);
    // Drops the page still loading, without a report.
    void Stop();
    QString LocationURL() const { return url_; }
    // The loaded document's source; empty when there is none.
    QString PageSource() const { return source_; }

signals:
    void DownloadComplete();

private:
    void Finished(BoundedGet* get);
    BoundedGet* get_ = nullptr;
    QString url_;
    QString source_;
    bool offline_ = false;
};

}  // namespace trabol
