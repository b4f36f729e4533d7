// The text window's loader: any file, read a piece at a time, gives the
// lines (and the cut) that reading it whole gives, whatever the piece, the
// limit and the longest line.  The first three bytes choose those; the rest
// is the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "core/LineFile.h"
#include "core/LineStore.h"
#include "fuzz_check.h"

using namespace trabol;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::size_t limit = data[1] < 128 ? SIZE_MAX : std::size_t(data[1] - 127);
    const std::size_t longestLine = data[2] < 128 ? SIZE_MAX : std::size_t(data[2] - 127);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);

    // The file in memory, named through the process's descriptors: each
    // input costs no file made and removed on disk.
    static const int fd = memfd_create("loader_fuzz", MFD_CLOEXEC);
    FUZZ_CHECK(fd >= 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    FUZZ_CHECK(::ftruncate(fd, 0) == 0);
    FUZZ_CHECK(::pwrite(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()));

    std::vector<std::string> whole;
    bool wholeCut = false;
    FUZZ_CHECK(ReadTextLinesUpTo(path, limit, whole, wholeCut, longestLine));
    // One empty line is no text, as the store holds it.
    if (whole == std::vector<std::string>{""}) whole.clear();

    LineFileLoader loader;
    FUZZ_CHECK(loader.Open(path, limit, longestLine, piece));
    // Blocks the size of the file: a line or two may go on in the next one.
    LineStore store(bytes.size() + 1);
    for (std::size_t steps = 0; !loader.Done(); ++steps) {
        // A file that begins like a mark may be looked through before it is
        // decoded: two passes of a piece a step at the most.
        FUZZ_CHECK(steps <= 2 * (bytes.size() / piece + 2));
        FUZZ_CHECK(loader.Step(store));
    }
    FUZZ_CHECK(loader.Cut() == wholeCut);
    FUZZ_CHECK(store.Lines() == whole);
    // The joined text is the lines with '\n' between them.
    std::string joined(store.JoinedSize(store.Whole()), '\0');
    store.Join(store.Whole(), joined.data());
    std::string expected;
    for (std::size_t i = 0; i < whole.size(); ++i) expected += (i ? "\n" : "") + whole[i];
    FUZZ_CHECK(joined == expected);
    return 0;
}
