// Text files as this program exchanges them with its Windows users:
// Windows-1252, CR LF after every line (the last one too), no BOM written.
// Reading honours a BOM and accepts CR LF, LF or CR line ends.
// In memory every text is UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trabol {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold are written as '?'.
std::string Utf8ToCp1252(std::string_view text);

// Splits the raw bytes of a file into UTF-8 lines.
std::vector<std::string> DecodeLines(std::string_view bytes);
// Whether `bytes` begin as a byte-order mark would (UTF-8, UTF-16 LE or
// BE).  Only a reader of the whole text can tell whether the mark holds.
bool BeginsLikeByteOrderMark(std::string_view bytes);
// The encodings a text file is read in, and the one whose byte-order mark
// `bytes` begin like (with the mark's length; Cp1252 and 0 for none).
enum class TextEncoding { Cp1252, Utf8, Utf16LE, Utf16BE };
TextEncoding MarkedEncoding(std::string_view bytes, std::size_t& markLength);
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
// A split character at the end of a text read only in part: drops its first
// bytes, so that the part decodes as the same characters the whole text
// would.  Only a text beginning with a byte-order mark holds characters of
// several bytes.
void DropSplitCharacter(std::string& bytes);
// Joins lines into the bytes of a file.
std::string EncodeLines(const std::vector<std::string>& lines);

// Opens a regular file (or a link to one) for reading and gives its
// descriptor, -1 else.  A FIFO, a device or a socket is no file to read: it
// would wait for a writer or never end, so it is refused as a file that
// cannot be read, at once, and never opened.
int OpenRegularFile(const std::string& path);

// Whole-file reads and writes.  False when the file cannot be opened, read
// or written; a failed read leaves `lines` untouched.  A read is refused
// when the file holds more than `limit` bytes, before it is read whole: a
// file picked by mistake neither holds the program nor fills its memory.
// Each reader's bound lies well above the largest file of its kind.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::size_t limit);
bool ReadFileBytes(const std::string& path, std::string& bytes, std::size_t limit = SIZE_MAX);
// The bound of the small files: settings, a scoring condition, the own
// order.  The largest of them the program writes holds 642 bytes.
inline constexpr std::size_t kSmallFileLimit = std::size_t(1) << 20;
// Reads no more than the first `limit` bytes, ending the part read on a whole
// character; `cut` tells whether the file went on beyond it.  A line longer
// than `longestLine` bytes ends the reading too, cut to that length.
bool ReadTextLinesUpTo(const std::string& path, std::size_t limit, std::vector<std::string>& lines, bool& cut,
                       std::size_t longestLine = SIZE_MAX);
// What a window says when it shows only the beginning of the file `name`.
std::string FileTooLargeMessage(const std::string& name);

// Every save writes a temporary file beside the target, flushes it to disk
// and renames it over the target, so that a write that fails half-way (a
// full disk, a size limit) leaves the earlier file as it was and no
// temporary file behind.  The target keeps its permissions; a symbolic link
// stays and its file is replaced (made, when the link points at no file
// yet; a chain of links is followed as far as the system follows one, and
// one that leads round in a loop is refused).  A file this user may not
// write is not replaced, nor anything that is no regular file (a folder, a
// FIFO, a device).  False only when the earlier file is still in
// place; true when the new content stands under its name (its folder then
// flushed as far as the system lets this user).
[[nodiscard]] bool WriteFileBytes(const std::string& path, std::string_view bytes);
[[nodiscard]] bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);
// Files that only make sense together: either every one is replaced or none
// is, whichever step fails.
struct TextFileContent {
    std::string path;
    std::vector<std::string> lines;
};
// The one case that cannot keep that promise: a later file could not be
// replaced, and then an earlier one could not be put back either.  That file
// holds its new content, and its earlier content is kept under a name of its
// own beside it ("inst1.mmo.bak"; the temporary name when not even that
// could be made), for the caller to tell the user.
struct FileLeftReplaced {
    std::string path;     // as the caller gave it
    std::string earlier;  // empty when there was no earlier file
};
[[nodiscard]] bool WriteTextFilesTogether(const std::vector<TextFileContent>& files,
                                          std::vector<FileLeftReplaced>* leftReplaced = nullptr);

// The same replacement for a file another writer fills (a printed PDF): it
// writes TempPath(), a new empty file beside `path`, and Finish() puts it in
// place.  A replacement dropped unfinished removes its temporary file and
// leaves the earlier file as it was.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // False when no temporary file could be made (or the target may not be
    // written).
    bool Ready() const { return !temp_.empty(); }
    const std::string& TempPath() const { return temp_; }
    [[nodiscard]] bool Finish();

private:
    std::string target_, temp_;
};

// A write past the process's file size limit must fail as a write and be
// told as a failed save, not end the program: the program ignores the
// signal that limit sends.  Called once at start.
void IgnoreFileSizeSignal();

// What a path names, as a reader of files sees it.  Unreachable: the system
// cannot tell (a folder on the way that this user may not look in), and a
// read will say so.
enum class PathKind { Missing, Regular, NotRegular, Unreachable };
PathKind KindOfPath(const std::string& path);
// Whether `path` is a regular file (or a link to one).
bool FileExists(const std::string& path);
// What a window says before it reads a file the user named that is missing
// or is no regular file (a folder, a FIFO, a device); empty for one it can
// go on to read.
std::string UnreadableFileMessage(const std::string& path);
// The path with its extension (the last "." of the file name on) replaced by
// `extension` (".eko"), or `extension` added when the name has none.
std::string ForceExtension(const std::string& path, const std::string& extension);
// The last component of a path.
std::string FileNameOf(const std::string& path);

}  // namespace trabol
