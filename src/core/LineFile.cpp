#include "core/LineFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileEncoding.h"

namespace trabol {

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
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && std::uintmax_t(st.st_size) > limit) {
        ::close(fd);
        errno = EFBIG;
        return false;
    }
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
    const bool tooLarge = !ok && data.size() > limit;
    ::close(fd);
    if (!ok) {
        if (tooLarge) errno = EFBIG;
        return false;
    }
    bytes = std::move(data);
    return true;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::size_t limit) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes, limit)) return false;
    lines = DecodeLines(bytes);
    return true;
}

bool ReadTextLinesUpTo(const std::string& path, std::size_t limit, std::vector<std::string>& lines, bool& cut,
                       std::size_t longestLine) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    // Read in pieces, so that a large bound costs nothing for a small file,
    // and stop in a line far longer than `longestLine` in any encoding.
    const std::size_t longestRun = longestLine > (SIZE_MAX - 8) / 4 ? SIZE_MAX : 4 * longestLine + 8;
    // A piece is first read only to one byte past the size the file had at
    // the open, so that a small file takes no megabyte of room; a file that
    // has grown since fills the rest of the piece.
    struct stat st {};
    const std::uint64_t size = ::fstat(fd, &st) == 0 ? std::uint64_t(st.st_size) : UINT64_MAX;
    std::string bytes;
    std::size_t run = 0;  // bytes since the last line end
    bool more = true;
    while (more && bytes.size() <= limit && run <= longestRun) {
        const std::size_t old = bytes.size();
        // One byte past the bound tells that the file goes on; no bound at
        // all (SIZE_MAX) must not wrap round to a piece of nothing.
        const std::size_t room = limit - old;
        const std::size_t piece = room < (std::size_t(1) << 20) ? room + 1 : std::size_t(1) << 20;
        std::size_t wanted = old >= size ? 1 : size - old >= piece ? piece : std::size_t(size - old) + 1;
        std::size_t got = 0;
        for (;;) {
            bytes.resize(old + wanted);
            const ssize_t n = ::read(fd, bytes.data() + old + got, wanted - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ::close(fd);
                return false;
            }
            got += std::size_t(n);
            if (got < wanted || wanted == piece) break;
            wanted = piece;
        }
        more = got > 0;
        bytes.resize(old + got);
        for (std::size_t i = old; i < bytes.size(); ++i) run = bytes[i] == '\n' || bytes[i] == '\r' ? 0 : run + 1;
    }
    ::close(fd);
    cut = bytes.size() > limit || run > longestRun;
    if (bytes.size() > limit) bytes.resize(limit);
    lines = DecodeLines(bytes, cut);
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

std::string FileChangedMessage(const std::string& name, bool shown) {
    return "Tiedosto " + name + " muuttui kesken lukemisen: " +
           (shown ? "vain luettu osa näytetään." : "tekstiä ei näytetä.");
}

std::string FileReadFailedMessage(const std::string& name, bool shown) {
    return shown ? "Tiedostoa " + name + " ei voi lukea loppuun: vain alku näytetään."
                 : "Tiedostoa " + name + " ei voi avata.";
}

PathKind KindOfPath(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? PathKind::Regular : PathKind::NotRegular;
    // A link that leads nowhere names no file either.
    return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unreachable;
}

bool FileExists(const std::string& path) { return KindOfPath(path) == PathKind::Regular; }

std::optional<FileId> FileIdOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
}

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
