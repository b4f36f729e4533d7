// One HTTP GET whose whole body the caller wants as text, waited for on the
// spot: the busy cursor shows, user input is held back, and the wait ends
// with the answer, an error or the timeout.
#pragma once

#include <QByteArray>
#include <QString>

namespace trabol {

struct HttpGetResult {
    bool ok = false;
    QString body;    // the body as text (UTF-8, or Windows-1252 when it is not UTF-8)
    QString error;   // why it failed
};

HttpGetResult HttpGet(const QString& url, int timeoutMs = 30000);

// A downloaded body as text: the charset the server names, else UTF-8 when
// the bytes are valid UTF-8, else Windows-1252.
QString DecodeDownloadedText(const QByteArray& bytes, const QByteArray& contentType);

}  // namespace trabol
