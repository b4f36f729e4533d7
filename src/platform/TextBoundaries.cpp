/*
 * Finds word boundaries in a QString. Each run of the listed punctuation counts as one word, each
 * run of other non-space characters as another, and spaces lie between them. WordStartBefore and
 * EndOfWord scan one run back or forward, and StartOfWord and WordStartAfter build on them.
 */
#include "platform/TextBoundaries.h"

namespace trabol {

bool IsWordSeparator(QChar c) {
    switch (c.unicode()) {
    case '.': case ',': case '?': case '!': case '@': case '#': case '$': case ':': case ';': case '-':
    case '<': case '>': case '[': case ']': case '(': case ')': case '{': case '}': case '=': case '/':
    case '+': case '%': case '&': case '^': case '*': case '\'': case '"': case '`': case '~': case '|':
    case '\\':
        return true;
    default:
        return false;
    }
}

// Skips the spaces left of `at`, then one run of separators or of other characters: in "ab, cd", 4
// gives 2.
qsizetype WordStartBefore(const QString& s, qsizetype at) {
    while (at > 0 && s[at - 1].isSpace()) --at;
    if (at > 0 && IsWordSeparator(s[at - 1])) {
        while (at > 0 && IsWordSeparator(s[at - 1])) --at;
    } else {
        while (at > 0 && !s[at - 1].isSpace() && !IsWordSeparator(s[at - 1])) --at;
    }
    return at;
}

qsizetype StartOfWord(const QString& s, qsizetype at) {
    if (at == 0) return 0;
    if (at == s.size() && (s[at - 1].isSpace() || IsWordSeparator(s[at - 1]))) return at;
    // Starting one past `at` makes a position inside a word give that word's start; on a space it
    // gives the previous word's start.
    return WordStartBefore(s, at < s.size() ? at + 1 : at);
}

qsizetype EndOfWord(const QString& s, qsizetype at) {
    const qsizetype size = s.size();
    if (at >= size) return at;
    if (IsWordSeparator(s[at])) {
        while (at < size && IsWordSeparator(s[at])) ++at;
    } else {
        while (at < size && !s[at].isSpace() && !IsWordSeparator(s[at])) ++at;
    }
    return at;
}

qsizetype WordStartAfter(const QString& s, qsizetype at) {
    // On a space EndOfWord moves nothing, so only the spaces are skipped.
    at = EndOfWord(s, at);
    while (at < s.size() && s[at].isSpace()) ++at;
    return at;
}

}  // namespace trabol
