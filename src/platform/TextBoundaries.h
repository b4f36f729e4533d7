// Words in a line of text as a read-only text area finds them: with Ctrl
// and the arrows, a double click, and for a screen reader.  A text area
// does not follow the Unicode word rules here (they keep "it's" and "x.y"
// whole), and neither does the text view, so that both stop at the same
// places.
#pragma once

#include <QString>

namespace trabol {

// A word is a run of letters and digits, or a run of these punctuation
// marks, and the blanks after either.
bool IsWordSeparator(QChar c);
// The start of the word before `at` in a line (0 < at <= size).
qsizetype WordStartBefore(const QString& s, qsizetype at);
// The start and the end of the word at `at`, as a text cursor's StartOfWord
// and EndOfWord find them (a blank belongs to the word before it).
qsizetype StartOfWord(const QString& s, qsizetype at);
qsizetype EndOfWord(const QString& s, qsizetype at);
// Past the word at `at` and the blanks after it.
qsizetype WordStartAfter(const QString& s, qsizetype at);

}  // namespace trabol
