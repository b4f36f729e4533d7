// The encodings of the text files this program exchanges with its Windows
// users: Windows-1252 written, CR LF after every line (the last one too), no
// byte-order mark; on reading a mark honoured (UTF-8, UTF-16 LE or BE) where
// the rest of the file agrees with it, and CR LF, LF or CR line ends.  In
// memory every text is UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trabol {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold are written as '?'.  A letter
// followed by the one mark that composes it with a letter Windows-1252
// holds ("a" and U+0308, as text written decomposed has it) is written as
// that letter, as after composing (NFC).
std::string Utf8ToCp1252(std::string_view text);
// The bytes of `text` from `i` on that Utf8ToCp1252 writes as one byte: a
// character, or a letter with its mark.
std::size_t Cp1252UnitLength(std::string_view text, std::size_t i);
// The same into `out`, which has room for text.size() bytes (no character
// takes more bytes in Windows-1252 than in UTF-8); gives the end written.
char* Utf8ToCp1252(std::string_view text, char* out);

// Splits the raw bytes of a file into UTF-8 lines.  `cut`: the bytes are
// the beginning of a file that goes on, and a character split at their end
// is dropped; at a file's own end it is U+FFFD.
std::vector<std::string> DecodeLines(std::string_view bytes, bool cut = false);
// The encodings a text file is read in, and the one whose byte-order mark
// `bytes` begin like (with the mark's length; Cp1252 and 0 for none).
enum class TextEncoding { Cp1252, Utf8, Utf16LE, Utf16BE };
TextEncoding MarkedEncoding(std::string_view bytes, std::size_t& markLength);
// Whether a text's bytes, given a piece at a time, hold the byte-order
// mark they begin like, as a reader takes them: after "ï»¿" UTF-8 valid
// throughout; after "ÿþ" or "þÿ" nothing, or a zero byte (every line end of
// UTF-16 has one; a text of an odd length is one cut short, still UTF-16).
// The first piece holds the whole mark; a piece may end inside a character.
// The one judge of a mark and of a cut for every reader of text files.
class MarkCheck {
public:
    void Add(std::string_view piece);
    // Whether the mark holds for the bytes given: all of a file, or (`cut`)
    // the beginning of one that goes on, less the character split at the
    // end (see Length).
    bool Holds(bool cut = false) const;
    // The bytes given that are the text read, its mark included: all of
    // them, or at a cut all but the first bytes of a character that the cut
    // splits, by the mark they begin like.
    std::size_t Length(bool cut) const;
    // The encoding the mark names, and its length (Cp1252 and 0 for none).
    TextEncoding Marked() const { return marked_; }
    std::size_t MarkLength() const { return markLength_; }
    // Where the first zero byte after a UTF-16 mark is (SIZE_MAX: none yet).
    std::size_t FirstZero() const { return firstZero_; }

private:
    bool first_ = true, valid_ = true;
    TextEncoding marked_ = TextEncoding::Cp1252;
    std::size_t markLength_ = 0, size_ = 0, firstZero_ = SIZE_MAX;
    std::string kept_;  // a UTF-8 character a piece's end split
    std::string tail_;  // the last bytes after the mark
};
// Turns a text's bytes (after its mark) into UTF-8 a piece at a time, with
// the characters DecodeLines gives for the whole: a character that a
// piece's end splits waits for the next piece.
class TextDecoder {
public:
    explicit TextDecoder(TextEncoding encoding = TextEncoding::Cp1252) : encoding_(encoding) {}
    void Decode(std::string_view piece, std::string& out);
    // The end of the text: a character left unfinished is U+FFFD.
    void Finish(std::string& out);
    // The bytes of a character left unfinished so far.
    std::size_t Kept() const { return kept_.size(); }
    // Whether the UTF-8 so far was valid, as a byte-order mark needs.
    bool Valid() const { return valid_; }

private:
    TextEncoding encoding_;
    std::string kept_;
    bool valid_ = true;
};
// Joins lines into the bytes of a file.
std::string EncodeLines(const std::vector<std::string>& lines);

}  // namespace trabol
