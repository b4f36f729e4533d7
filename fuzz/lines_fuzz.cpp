// The Windows-1252 line reader: any bytes decode to lines, and lines that
// came from a file written by the program read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/FileEncoding.h"
#include "core/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto lines = trabol::DecodeLines(bytes);
    // Encoding what was read and reading it again must give the same lines,
    // less the characters Windows-1252 cannot hold.
    std::string encoded = trabol::EncodeLines(lines);
    auto again = trabol::DecodeLines(encoded);
    if (again.size() != lines.size()) std::abort();
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (again[k] != trabol::Cp1252ToUtf8(trabol::Utf8ToCp1252(lines[k]))) std::abort();
    std::int64_t i = 0;
    double r = 0;
    for (const auto& line : lines) {
        trabol::ParseInt(line, i);
        // A real read is written back to a text that reads as the same double.
        if (trabol::ParseReal(line, r)) {
            double again = 0;
            if (!trabol::ParseReal(trabol::FormatReal(r), again) || again != r) std::abort();
        }
    }
    return 0;
}
