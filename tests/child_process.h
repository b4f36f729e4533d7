// Tests that need a process of their own: a save or print on a disk that
// fills up, or by a user who is not root.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace trabol::test {

// Exit code of a child that could not be set up as asked.
constexpr int kNoChild = 99;

// Runs `body` in a child process and gives its exit code; `setUp` runs first
// in the child, and kNoChild comes back when it fails.
inline int RunInChild(const std::function<bool()>& setUp, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return kNoChild;
    if (child == 0) ::_exit(setUp() ? body() : kNoChild);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Runs `body` as a user who is not root, who owns `folder`: as "nobody" when
// the tests run as root, else as the user running them.
inline int RunAsUserNotRoot(const std::string& folder, const std::function<int()>& body) {
    if (::geteuid() == 0 && ::chown(folder.c_str(), 65534, 65534) != 0) return kNoChild;
    return RunInChild([] { return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0); }, body);
}

// Runs `body` in a child process that sees `folder` as an empty disk of
// `bytes` bytes (a tmpfs in a mount namespace of its own).
inline int RunOnSmallDisk(const std::string& folder, std::size_t bytes, const std::function<int()>& body) {
    auto setUp = [&] {
        auto write = [](const char* file, const std::string& text) {
            const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
            const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
            if (fd >= 0) ::close(fd);
            return ok;
        };
        if (::geteuid() != 0) {
            const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
            if (::unshare(CLONE_NEWUSER) != 0 || !write("/proc/self/setgroups", "deny") ||
                !write("/proc/self/uid_map", uid + " " + uid + " 1") ||
                !write("/proc/self/gid_map", gid + " " + gid + " 1"))
                return false;
        }
        return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) == 0;
    };
    return RunInChild(setUp, body);
}

// Fills the disk of `folder` up to `free` bytes with the file "täysi".
inline bool FillDisk(const std::string& folder, std::size_t free) {
    const std::string file = folder + "/täysi";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string block(4096, 'x');
    off_t size = 0;
    for (ssize_t n; (n = ::write(fd, block.data(), block.size())) > 0;) size += n;
    const bool ok = ::ftruncate(fd, size > off_t(free) ? size - off_t(free) : 0) == 0;
    ::close(fd);
    return ok;
}

}  // namespace trabol::test
