// A named pipe with a writer waiting at its other end, for the tests of
// readers that must not take a pipe for a file.
#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace trabol::test {

// Makes a FIFO at `path` (removed again when it goes) and, while it lives, a writer that gives `bytes` to
// the first reader that opens it, then ends.  A reader that opens the FIFO
// the way a file is opened reads `bytes` and returns; without the writer it
// would wait in its open for ever, and the test would never end.  Whether a
// reader came or not, the writer is let go when the feeder goes.
class FifoFeeder {
public:
    FifoFeeder(std::string path, std::string bytes) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0644) == 0;
        if (!made_) return;
        writer_ = std::thread([this, bytes = std::move(bytes)] {
            // A reader that looks and leaves makes the write fail with
            // EPIPE; the signal that comes with it must not end the test.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            ::pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
            for (std::size_t at = 0; fd >= 0 && at < bytes.size();) {
                const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
                if (n <= 0) break;
                at += std::size_t(n);
            }
            if (fd >= 0) ::close(fd);
            finished_ = true;
        });
    }
    ~FifoFeeder() {
        if (!made_) return;
        // A reader end held open (an open that does not wait) lets a writer
        // that still waits go; what it writes is drained until it is done.
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        char sink[4096];
        while (!finished_) {
            if (fd >= 0) (void)!::read(fd, sink, sizeof sink);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        writer_.join();
        if (fd >= 0) ::close(fd);
        ::unlink(path_.c_str());
    }
    FifoFeeder(const FifoFeeder&) = delete;
    FifoFeeder& operator=(const FifoFeeder&) = delete;

    bool Made() const { return made_; }

private:
    std::string path_;
    bool made_ = false;
    std::atomic<bool> finished_{false};
    std::thread writer_;
};

}  // namespace trabol::test
