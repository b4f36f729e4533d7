/*
 * Keeps the program's web use in one place. Each site comes from a test override when one is set,
 * else from a host in the application's QSettings with a built-in fallback, and the scheme is put
 * in front. Opening a page goes through the installed hook when there is one, else through
 * QDesktopServices. A failure shows the address in a copyable message.
 */
#include "platform/WebAccess.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

#include "platform/Dialogs.h"

namespace trabol {

namespace {
// Function-local statics are built on first use, so the hook and overrides exist before any call
// reads them, whatever the order of static initialisation.
std::function<bool(const QString&)>& OpenHook() {
    static std::function<bool(const QString&)> hook;
    return hook;
}
QString& TeletextOverride() {
    static QString s;
    return s;
}
QString& ExportOverride() {
    static QString s;
    return s;
}
// Read on each call, so a changed host applies to the next address asked for. The fallback only
// replaces a missing key.
QString Setting(const char* key, const QString& fallback) {
    QSettings settings(QStringLiteral("Trabol"), QStringLiteral("T7"));
    return settings.value(QLatin1String(key), fallback).toString().trimmed();
}
}  // namespace

bool OpenInDefaultBrowser(const QString& url) {
    const bool opened = OpenHook() ? OpenHook()(url) : QDesktopServices::openUrl(QUrl(url));
    if (!opened)
        ShowCopyableMessage(QStringLiteral("Selainta ei voitu avata. Avaa sivu selaimessa osoitteesta\n\n") + url);
    return opened;
}

void SetOpenUrlHook(std::function<bool(const QString&)> hook) { OpenHook() = std::move(hook); }

QString PageToBrowserText(const QString& address) {
    return QStringLiteral("Sivu %1 avataan selaimeen. Jos se ei avaudu, avaa osoite %1 itse selaimessa.").arg(address);
}

QString OperatorSite() { return QStringLiteral("https://") + Setting("OperatorHost", QStringLiteral("www.atg.se")); }

QString TeletextSite() {
    if (!TeletextOverride().isEmpty()) return TeletextOverride();
    return QStringLiteral("https://") + Setting("TeletextHost", QStringLiteral("yle.fi"));
}

QString ExportSite() {
    if (!ExportOverride().isEmpty()) return ExportOverride();
    const QString host = Setting("ExportHost", QString());
    return host.isEmpty() ? QString() : QStringLiteral("http://") + host;
}

void SetTeletextSiteForTests(const QString& base) { TeletextOverride() = base; }
void SetExportSiteForTests(const QString& base) { ExportOverride() = base; }

}  // namespace trabol
