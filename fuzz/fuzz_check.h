// Checks of the fuzz harnesses: a broken promise names itself and aborts,
// which libFuzzer reports as a crash with the input that caused it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileEncoding.h"
#include "platform/RecordingSurface.h"

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace trabol::fuzz {

// A text as a Windows-1252 file holds it: what a write and a read make of it.
inline std::string AsWritten(const std::string& text) { return Cp1252ToUtf8(Utf8ToCp1252(text)); }
inline PrintFont AsWritten(PrintFont font) {
    font.name = AsWritten(font.name);
    return font;
}

// Writing `lines` as a file and reading the file gives the same lines, less
// the characters that Windows-1252 cannot hold.  Returns the lines read.
inline std::vector<std::string> ThroughFile(const std::vector<std::string>& lines) {
    std::vector<std::string> read = DecodeLines(EncodeLines(lines));
    FUZZ_CHECK(read.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) FUZZ_CHECK(read[i] == AsWritten(lines[i]));
    return read;
}

// The input as the lines of a text file.
inline std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
    return DecodeLines(std::string_view(reinterpret_cast<const char*>(data), size));
}

// What every printout promises on any printer: each document it begins it
// ends.  (Texts may run past the margins: the printer clips them.)
inline void CheckPrintout(const RecordingSurface& s) {
    int open = 0;
    for (const PrintOp& op : s.ops) {
        if (op.kind == PrintOp::BeginDoc) ++open;
        if (op.kind == PrintOp::EndDoc) --open;
        FUZZ_CHECK(open == 0 || open == 1);
    }
    FUZZ_CHECK(open == 0);
}

}  // namespace trabol::fuzz
