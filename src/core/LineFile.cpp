#include "core/LineFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Utf8.h"

namespace trabol {
namespace {

// Code points of 0x80..0x9F in Windows-1252; 0 marks the five unused bytes.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at text[i]; a byte that begins none yields
// U+FFFD.
char32_t NextUtf8(std::string_view text, std::size_t& i) {
    const std::size_t length = Utf8Length(text, i);
    const unsigned char b = static_cast<unsigned char>(text[i++]);
    if (length <= 1) return length ? b : 0xFFFD;
    char32_t c = b & (0x7F >> length);
    for (const std::size_t end = i + length - 1; i < end; ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return c;
}

// Decodes the UTF-8 sequences of `bytes` (appending them to `out` when
// given), each byte that begins no character as U+FFFD, and clears `valid`
// at such a byte.  A sequence that the end of `bytes` cuts short is
// left; the bytes decoded are returned.
std::size_t DecodeUtf8(std::string_view bytes, std::string* out, bool& valid) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t ascii = AsciiRun(bytes, i);
        if (out) out->append(bytes.data() + i, ascii);
        i += ascii;
        if (i == bytes.size()) break;
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        const std::size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (i + extra >= bytes.size() &&
            std::all_of(bytes.begin() + std::ptrdiff_t(i) + 1, bytes.end(),
                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }))
            break;
        const std::size_t start = i;
        const char32_t c = NextUtf8(bytes, i);
        if (c == 0xFFFD && bytes.substr(start, i - start) != "\xEF\xBF\xBD") valid = false;
        if (out) AppendUtf8(*out, c);
    }
    return i;
}

bool IsValidUtf8(std::string_view text) {
    bool valid = true;
    const std::size_t decoded = DecodeUtf8(text, nullptr, valid);
    return valid && decoded == text.size();
}

void AppendCp1252(std::string& out, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::size_t ascii = AsciiRun(bytes, i);
        out.append(bytes.data() + i, ascii);
        i += ascii;
        if (i == bytes.size()) break;
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0xA0) {
            char32_t c = kHigh[b - 0x80];
            AppendUtf8(out, c ? c : char32_t(b));
        } else {
            AppendUtf8(out, b);
        }
    }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    AppendCp1252(out, bytes);
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = NextUtf8(text, i);
        // The five bytes Windows-1252 leaves undefined were read as the C1
        // controls of the same value: write them back unchanged.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] == 0)) {
            out += char(c);
            continue;
        }
        char mapped = '?';
        for (std::size_t k = 0; k < kHigh.size(); ++k) {
            if (kHigh[k] == c) {
                mapped = char(0x80 + k);
                break;
            }
        }
        out += mapped;
    }
    return out;
}

namespace {

using Encoding = TextEncoding;

// A byte-order mark is honoured only where the rest agrees with it: a
// Windows-1252 file may itself begin with "ï»¿", "ÿþ" or "þÿ".  UTF-8 must
// then be valid throughout; UTF-16, as every line break there is written
// 0D 00 0A 00, has zero bytes when it has any text.  A UTF-16 file of an odd
// length is one cut short (a download that broke off), still UTF-16.
Encoding DetectEncoding(std::string_view bytes, std::size_t& markLength) {
    auto utf16 = [](std::string_view rest) { return rest.empty() || rest.find('\0') != std::string_view::npos; };
    markLength = 0;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF" && IsValidUtf8(bytes.substr(3))) {
        markLength = 3;
        return Encoding::Utf8;
    }
    if (bytes.substr(0, 2) == "\xFF\xFE" && utf16(bytes.substr(2))) {
        markLength = 2;
        return Encoding::Utf16LE;
    }
    if (bytes.substr(0, 2) == "\xFE\xFF" && utf16(bytes.substr(2))) {
        markLength = 2;
        return Encoding::Utf16BE;
    }
    return Encoding::Cp1252;
}

}  // namespace

bool BeginsLikeByteOrderMark(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

TextEncoding MarkedEncoding(std::string_view bytes, std::size_t& markLength) {
    markLength = bytes.starts_with("\xEF\xBB\xBF") ? 3 : BeginsLikeByteOrderMark(bytes) ? 2 : 0;
    if (markLength == 3) return TextEncoding::Utf8;
    if (markLength == 2) return bytes[0] == '\xFF' ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
    return TextEncoding::Cp1252;
}

void TextDecoder::Decode(std::string_view piece, std::string& out) {
    std::string joined;
    if (!kept_.empty()) {
        joined = kept_ + std::string(piece);
        piece = joined;
    }
    std::size_t used = piece.size();
    switch (encoding_) {
    case Encoding::Cp1252: AppendCp1252(out, piece); break;
    case Encoding::Utf8: used = DecodeUtf8(piece, &out, valid_); break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        const bool le = encoding_ == Encoding::Utf16LE;
        const auto unitAt = [&](std::size_t i) -> char32_t {
            const unsigned char a = static_cast<unsigned char>(piece[i]), b = static_cast<unsigned char>(piece[i + 1]);
            return le ? (a | (b << 8)) : ((a << 8) | b);
        };
        std::size_t i = 0;
        for (; i + 1 < piece.size(); i += 2) {
            char32_t unit = unitAt(i);
            if (unit >= 0xD800 && unit < 0xDC00) {
                // A high surrogate at the end waits for what follows it.
                if (i + 3 >= piece.size()) break;
                const char32_t low = unitAt(i + 2);
                if (low >= 0xDC00 && low < 0xE000) {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                } else {
                    unit = 0xFFFD;
                }
            } else if (unit >= 0xD800 && unit < 0xE000) {
                unit = 0xFFFD;
            }
            AppendUtf8(out, unit);
        }
        used = i;
        break;
    }
    }
    kept_.assign(piece.substr(used));
}

void TextDecoder::Finish(std::string& out) {
    // What is kept is a character cut short: one U+FFFD, as a whole read
    // gives.  In UTF-16 that is a high surrogate, a last odd byte, or both.
    if (encoding_ == Encoding::Utf8) {
        for (std::size_t i = 0; i < kept_.size();) {
            NextUtf8(kept_, i);
            AppendUtf8(out, 0xFFFD);
            valid_ = false;
        }
    } else if (!kept_.empty()) {
        AppendUtf8(out, 0xFFFD);
    }
    kept_.clear();
}

std::vector<std::string> DecodeLines(std::string_view bytes) {
    std::size_t markLength = 0;
    Encoding encoding = DetectEncoding(bytes, markLength);
    bytes.remove_prefix(markLength);
    std::string text;
    TextDecoder decoder(encoding);
    decoder.Decode(bytes, text);
    decoder.Finish(text);
    // A system file has some ten thousand lines: room for them at once.
    std::size_t ends = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        ends += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    std::vector<std::string> lines;
    lines.reserve(ends + 1);
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string EncodeLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += Utf8ToCp1252(line);
        out += "\r\n";
    }
    // Text that would itself read as a byte-order mark and what follows it
    // (a first line beginning "ÿþ", say) is written as UTF-8 behind a real
    // mark, so that it reads back as it was written.
    std::size_t markLength = 0;
    if (DetectEncoding(out, markLength) != Encoding::Cp1252) out = "\xEF\xBB\xBF" + Cp1252ToUtf8(out);
    return out;
}

int OpenRegularFile(const std::string& path) {
    // The type before the open: opening a device can have effects of its
    // own, and opening a FIFO lets a writer that waits at it go.
    if (KindOfPath(path) != PathKind::Regular) {
        errno = EINVAL;
        return -1;
    }
    // Something else may have taken the name since: without O_NONBLOCK the
    // open would wait on a FIFO until some writer comes, and the type is
    // checked again on what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::size_t limit) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    // The size first, so that a file far too large is refused unread; a
    // file that grows meanwhile is read to one byte past the bound.
    struct stat st {};
    std::string data;
    bool ok = ::fstat(fd, &st) == 0 && std::uintmax_t(st.st_size) <= limit;
    if (ok) data.reserve(std::size_t(st.st_size) + 1);
    while (ok) {
        const std::size_t old = data.size(), left = limit - std::min(limit, old);
        const std::size_t piece = left >= (1u << 20) ? std::size_t(1) << 20 : left + 1;
        data.resize(old + piece);
        const ssize_t n = ::read(fd, data.data() + old, piece);
        if (n < 0 && errno == EINTR) {
            data.resize(old);
            continue;
        }
        ok = n >= 0;
        data.resize(old + std::size_t(std::max<ssize_t>(n, 0)));
        if (n <= 0) break;
        ok = data.size() <= limit;
    }
    ::close(fd);
    if (!ok) return false;
    bytes = std::move(data);
    return true;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::size_t limit) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes, limit)) return false;
    lines = DecodeLines(bytes);
    return true;
}

void DropSplitCharacter(std::string& bytes) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        // Back over the continuation bytes to the last character's lead byte.
        std::size_t lead = bytes.size() - 1, following = 0;
        while (lead >= 3 && following < 3 && (at(lead) & 0xC0) == 0x80) --lead, ++following;
        if (lead >= 3 && at(lead) >= 0xC0) {
            const std::size_t length = at(lead) >= 0xF0 ? 4 : at(lead) >= 0xE0 ? 3 : 2;
            if (following + 1 < length) bytes.resize(lead);
        }
    } else if (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0) {
        if (bytes.size() % 2) bytes.pop_back();
        if (bytes.size() >= 4) {
            const bool le = at(0) == 0xFF;
            const unsigned unit = le ? at(bytes.size() - 2) | (at(bytes.size() - 1) << 8)
                                     : (at(bytes.size() - 2) << 8) | at(bytes.size() - 1);
            if (unit >= 0xD800 && unit < 0xDC00) bytes.resize(bytes.size() - 2);
        }
    }
}

namespace {

// A save's new content, written and flushed beside the file it replaces.
struct PreparedFile {
    std::string target;  // the file replaced
    std::string temp;    // the complete new content
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// The folder part of a path, "." for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// As many links in a row as the system follows before it gives ELOOP; Linux
// names no limit to sysconf and follows 40.
long LinksFollowed() {
    const long limit = ::sysconf(_SC_SYMLOOP_MAX);
    return limit > 0 ? limit : 40;
}

// A symbolic link stays a link: the file it points at is the one replaced,
// also one that does not exist yet.  A chain of links is followed as the
// system would follow it; none when it does not end (a loop).
std::optional<std::string> SaveTarget(const std::string& path) {
    static const long kLinks = LinksFollowed();
    std::string target = path;
    for (long links = 0;; ++links) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        if (links == kLinks) break;
        std::string to(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), to.data(), to.size());
        if (n <= 0 || std::size_t(n) >= to.size()) return std::nullopt;
        to.resize(std::size_t(n));
        target = to.front() == '/' ? to : FolderOf(target) + "/" + to;
    }
    return std::nullopt;
}

// Makes a new name beside `target` with `make` (which fails with EEXIST
// when the name is taken) and gives what `make` gave.  The name is short
// whatever the target's length, so that any name the file system takes can
// be saved.
template <typename Make>
int CreateBeside(const std::string& target, std::string& name, Make make) {
    static std::atomic<unsigned> serial{0};
    const std::string folder = FolderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.~" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".tmp";
        const int made = make(name);
        if (made >= 0 || errno != EEXIST) return made;
    }
    return -1;
}

// Creates a new, empty temporary file in the target's folder and gives its
// descriptor.  A target that exists and that this user may not write is
// refused: a file made read-only stays as it is.  So is one that is no
// regular file: a rename would put a plain file in place of a FIFO, a device
// (/dev/null, for root) or a folder.
int CreateTemp(const std::string& path, PreparedFile& out) {
    std::optional<std::string> target = SaveTarget(path);
    if (!target) return -1;
    out.target = std::move(*target);
    struct stat st {};
    if (::lstat(out.target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    if (::faccessat(AT_FDCWD, out.target.c_str(), F_OK, AT_EACCESS) == 0 &&
        ::faccessat(AT_FDCWD, out.target.c_str(), W_OK, AT_EACCESS) != 0)
        return -1;
    // 0666 less the umask, as a new file of the same name would get.
    const int fd = CreateBeside(out.target, out.temp,
                                [](const std::string& name) {
                                    return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                                });
    if (fd < 0) return -1;
    if (::stat(out.target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
    return fd;
}

// Writes `bytes` to a new temporary file in the target's folder.  On failure
// the temporary file is gone again.
bool Prepare(const std::string& path, std::string_view bytes, PreparedFile& out) {
    const int fd = CreateTemp(path, out);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) == 0 && written) return true;
    ::unlink(out.temp.c_str());
    return false;
}

// Flushes a file that another writer has closed.
bool SyncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// Until the folder is on disk a power cut could bring an earlier name back.
// The folder is flushed as far as the system lets this user: one the user
// may write but not read cannot be opened for it (and a descriptor that
// only names it takes no flush), and the system writes it in its own time.
// The renames are done whatever this gives, so it is no failure of a save.
void FlushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// Once the rename is done the save is done: the new content stands there.
bool Commit(const PreparedFile& file) {
    if (::rename(file.temp.c_str(), file.target.c_str()) != 0) {
        ::unlink(file.temp.c_str());
        return false;
    }
    FlushFolder(FolderOf(file.target));
    return true;
}

}  // namespace

bool ReadTextLinesUpTo(const std::string& path, std::size_t limit, std::vector<std::string>& lines, bool& cut,
                       std::size_t longestLine) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    // Read in pieces, so that a large bound costs nothing for a small file,
    // and stop in a line far longer than `longestLine` in any encoding.
    const std::size_t longestRun = longestLine > (SIZE_MAX - 8) / 4 ? SIZE_MAX : 4 * longestLine + 8;
    std::string bytes;
    std::size_t run = 0;  // bytes since the last line end
    bool more = true;
    while (more && bytes.size() <= limit && run <= longestRun) {
        const std::size_t old = bytes.size();
        // One byte past the bound tells that the file goes on; no bound at
        // all (SIZE_MAX) must not wrap round to a piece of nothing.
        const std::size_t room = limit - old;
        bytes.resize(old + (room < (std::size_t(1) << 20) ? room + 1 : std::size_t(1) << 20));
        const ssize_t n = ::read(fd, bytes.data() + old, bytes.size() - old);
        if (n < 0 && errno == EINTR) {
            bytes.resize(old);
            continue;
        }
        if (n < 0) {
            ::close(fd);
            return false;
        }
        more = n > 0;
        bytes.resize(old + std::size_t(n));
        for (std::size_t i = old; i < bytes.size(); ++i) run = bytes[i] == '\n' || bytes[i] == '\r' ? 0 : run + 1;
    }
    ::close(fd);
    cut = bytes.size() > limit || run > longestRun;
    if (bytes.size() > limit) bytes.resize(limit);
    if (cut) DropSplitCharacter(bytes);
    lines = DecodeLines(bytes);
    // The first line too long ends what is shown, on a whole character.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() <= longestLine) continue;
        std::size_t end = longestLine;
        while (end > 0 && (static_cast<unsigned char>(lines[i][end]) & 0xC0) == 0x80) --end;
        lines[i].resize(end);
        lines.resize(i + 1);
        cut = true;
        break;
    }
    return true;
}

std::string FileTooLargeMessage(const std::string& name) {
    return "Tiedosto " + name + " on liian suuri: vain alku näytetään.";
}

bool WriteFileBytes(const std::string& path, std::string_view bytes) {
    PreparedFile file;
    return Prepare(path, bytes, file) && Commit(file);
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    return WriteFileBytes(path, EncodeLines(lines));
}

namespace {

// The earlier content of `target` under a new name beside it, to put back
// with one rename: a second name of the same file where the file system
// takes one, else a flushed copy.
bool KeepEarlier(const std::string& target, std::string& backup) {
    if (CreateBeside(target, backup, [&](const std::string& name) { return ::link(target.c_str(), name.c_str()); }) == 0)
        return true;
    backup.clear();
    std::string bytes;
    PreparedFile copy;
    if (!ReadFileBytes(target, bytes) || !Prepare(target, bytes, copy)) return false;
    backup = std::move(copy.temp);
    return true;
}

// An earlier content that could not be put back gets a name the user can
// see and is told ("inst1.mmo.bak"), not a hidden temporary one.  Gives the
// name it is kept under.
std::string KeepInSight(const std::string& backup, const std::string& target) {
    for (int n = 1; n <= 100; ++n) {
        const std::string name = target + ".bak" + (n == 1 ? "" : std::to_string(n));
        if (::link(backup.c_str(), name.c_str()) == 0) {
            ::unlink(backup.c_str());
            return name;
        }
        if (errno != EEXIST) break;
    }
    return backup;
}

}  // namespace

// Everything that can fail for want of room or rights is done before the
// first file is replaced: the new contents are written and flushed, and the
// earlier ones kept beside their files.  What is left are renames within
// each file's own folder; one that fails is undone by renaming the earlier
// files back.
bool WriteTextFilesTogether(const std::vector<TextFileContent>& files, std::vector<FileLeftReplaced>* leftReplaced) {
    struct Replacement {
        std::string path;  // as given
        PreparedFile file;
        std::string backup;  // the earlier file; empty when there was none
        bool done = false;
        bool kept = false;  // the earlier file could not be put back: its copy stays
    };
    std::vector<Replacement> steps;
    steps.reserve(files.size());
    auto cleanUp = [&] {
        for (const Replacement& r : steps) {
            if (!r.done) ::unlink(r.file.temp.c_str());
            if (!r.backup.empty() && !r.kept) ::unlink(r.backup.c_str());
        }
    };
    for (const TextFileContent& f : files) {
        Replacement& r = steps.emplace_back();
        r.path = f.path;
        if (!Prepare(f.path, EncodeLines(f.lines), r.file)) {
            steps.pop_back();
            cleanUp();
            return false;
        }
        if (FileExists(r.file.target) && !KeepEarlier(r.file.target, r.backup)) {
            cleanUp();
            return false;
        }
    }
    bool replaced = true;
    for (Replacement& r : steps) {
        r.done = ::rename(r.file.temp.c_str(), r.file.target.c_str()) == 0;
        if (!r.done) {
            replaced = false;
            break;
        }
    }
    std::vector<FileLeftReplaced> left;
    if (!replaced) {
        for (Replacement& r : steps) {
            if (!r.done) continue;
            if (r.backup.empty()) {
                if (::unlink(r.file.target.c_str()) != 0) left.push_back({r.path, ""});
            } else {
                r.kept = ::rename(r.backup.c_str(), r.file.target.c_str()) != 0;
                if (r.kept) left.push_back({r.path, KeepInSight(r.backup, r.file.target)});
                else r.backup.clear();
            }
        }
    }
    if (leftReplaced) *leftReplaced = std::move(left);
    for (const Replacement& r : steps) FlushFolder(FolderOf(r.file.target));
    cleanUp();
    return replaced;
}

FileReplacement::FileReplacement(const std::string& path) {
    PreparedFile file;
    const int fd = CreateTemp(path, file);
    if (fd < 0) return;
    ::close(fd);
    target_ = std::move(file.target);
    temp_ = std::move(file.temp);
}

FileReplacement::~FileReplacement() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool FileReplacement::Finish() {
    if (temp_.empty()) return false;
    const PreparedFile file{target_, temp_};
    temp_.clear();
    if (!SyncFile(file.temp)) {
        ::unlink(file.temp.c_str());
        return false;
    }
    return Commit(file);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

PathKind KindOfPath(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? PathKind::Regular : PathKind::NotRegular;
    // A link that leads nowhere names no file either.
    return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unreachable;
}

bool FileExists(const std::string& path) { return KindOfPath(path) == PathKind::Regular; }

std::string UnreadableFileMessage(const std::string& path) {
    switch (KindOfPath(path)) {
    case PathKind::Missing: return "Tiedostoa " + path + " ei ole olemassa.";
    case PathKind::NotRegular: return "Tiedostoa " + path + " ei voi avata: se ei ole tavallinen tiedosto.";
    default: return {};
    }
}

std::string ForceExtension(const std::string& path, const std::string& extension) {
    std::size_t nameStart = path.find_last_of("/\\");
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < nameStart) return path + extension;
    return path.substr(0, dot) + extension;
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace trabol
