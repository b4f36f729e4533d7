// A file written over as cp -p, touch -r or rsync --inplace -t leave it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

namespace trabol::test {

// Writes other bytes of the same size over the file in place (its first four
// stay, the rest reversed) and puts its access and modification times back.
// Waits a clock tick after the file's last change first, so that even a
// coarse clock gives the write a change time of its own.
inline void WriteOverKeepingTimes(const std::string& path) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    for (struct timespec now {};;) {
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > before.st_ctim.tv_sec ||
            (now.tv_sec == before.st_ctim.tv_sec && now.tv_nsec > before.st_ctim.tv_nsec))
            break;
        ::usleep(1000);
    }
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    ASSERT_TRUE(f);
    std::string bytes(std::size_t(before.st_size), '\0');
    const bool read = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (bytes.size() > 4) std::reverse(bytes.begin() + 4, bytes.end());
    const bool written = read && std::fseek(f, 0, SEEK_SET) == 0 &&
                         std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    ASSERT_TRUE(written);
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

}  // namespace trabol::test
