// Reading the files the user names: only regular files, each within the
// bound of its kind, decoded into UTF-8 lines (core/FileEncoding); and what
// a path names.  Saves are core/SaveFile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trabol {

// Opens a regular file (or a link to one) for reading and gives its
// descriptor, -1 else.  A FIFO, a device or a socket is no file to read: it
// would wait for a writer or never end, so it is refused as a file that
// cannot be read, at once, and never opened.
int OpenRegularFile(const std::string& path);

// Whole-file reads and writes.  False when the file cannot be opened, read
// or written; a failed read leaves `lines` untouched.  A read is refused
// when the file holds more than `limit` bytes, before it is read whole: a
// file picked by mistake neither holds the program nor fills its memory.
// Each reader's bound lies well above the largest file of its kind.  After
// a refused read errno tells why: EFBIG for a file past the bound, else what
// kept the file from being opened or read.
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
// What a window says when the file `name` changed while it was read, or
// could not be read to its end; `shown`: some of it is shown.
std::string FileChangedMessage(const std::string& name, bool shown);
std::string FileReadFailedMessage(const std::string& name, bool shown);

// What a path names, as a reader of files sees it.  Unreachable: the system
// cannot tell (a folder on the way that this user may not look in), and a
// read will say so.
enum class PathKind { Missing, Regular, NotRegular, Unreachable };
PathKind KindOfPath(const std::string& path);
// Whether `path` is a regular file (or a link to one).
bool FileExists(const std::string& path);
// A file on disk, whatever path names it: a link or another spelling of
// the path names the same one.
struct FileId {
    std::uint64_t device = 0, inode = 0;
    bool operator==(const FileId&) const = default;
};
// The file `path` names (following links); none when there is no such file.
std::optional<FileId> FileIdOf(const std::string& path);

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
