// The program's few uses of the web: opening a page in the user's default
// browser, and the addresses of the pages the imports read.  Tests replace
// the browser with a hook and point the addresses at a local server.
#pragma once

#include <QString>
#include <functional>

namespace trabol {

// Opens `url` in the default browser; when no browser opens, a message shows
// the address for the user to copy by hand.  False in that case.  With a hook
// installed the hook gets the address instead and answers whether a browser
// opened (tests: nothing leaves the machine).
bool OpenInDefaultBrowser(const QString& url);
void SetOpenUrlHook(std::function<bool(const QString&)> hook);
// What is said of a page handed to the browser.  Whether a browser that
// started showed it the program cannot know, so the text holds either way
// and keeps the address in view for opening by hand.  `address` goes into
// the text as given (as a link, say).
QString PageToBrowserText(const QString& address);

// Where the pages come from: scheme and host, without a trailing "/".
//  operator  - the operator's site for the capture window ("https://www.atg.se")
//  teletext  - the broadcaster's teletext service ("https://yle.fi")
//  export    - the start-list export ("http://" and the host of the setting
//              "ExportHost"; empty while that setting is not made)
QString OperatorSite();
QString TeletextSite();
QString ExportSite();
// Tests: an empty text puts back the normal address.
void SetTeletextSiteForTests(const QString& base);
void SetExportSiteForTests(const QString& base);

}  // namespace trabol
