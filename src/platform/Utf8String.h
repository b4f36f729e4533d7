// UTF-8 as the program holds it, made a QString whole.
#pragma once

#include <QString>
#include <string_view>

namespace trabol {

// QString::fromUtf8 drops a U+FEFF that begins its input, taking it for a
// byte-order mark; a text held here has lost its mark with the file's first
// bytes, so a U+FEFF at its start is a character of the text and stays.
inline QString TextOfUtf8(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    if (utf8.starts_with("\xEF\xBB\xBF") && !text.startsWith(QChar(0xFEFF))) text.prepend(QChar(0xFEFF));
    return text;
}

}  // namespace trabol
