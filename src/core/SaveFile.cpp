#include "core/SaveFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "core/LineFile.h"
#include "core/FileEncoding.h"

namespace trabol {

namespace {

// A save's new content, written and flushed beside the file it replaces.
struct PreparedFile {
    std::string target;  // the file replaced
    std::string temp;    // the complete new content
};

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

// A name that stands for something other than a regular file: a folder, a
// FIFO, a device or a socket.  `target` is what SaveTarget gave, no link.
bool IsNoRegularFile(const std::string& target) {
    struct stat st {};
    return ::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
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
    if (IsNoRegularFile(out.target)) {
        errno = EINVAL;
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
    struct stat st {};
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

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

bool SaveRefusesAsNoFile(const std::string& path) {
    const std::optional<std::string> target = SaveTarget(path);
    return target && IsNoRegularFile(*target);
}

std::string SaveFailedMessage(const std::string& path, const std::string& failed, const std::string& name) {
    if (!SaveRefusesAsNoFile(path)) return failed;
    return "Tiedostoa " + (name.empty() ? path : name) + " ei voi tallentaa: se ei ole tavallinen tiedosto.";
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

}  // namespace trabol
