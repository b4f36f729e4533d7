// Many lines of text held once: UTF-8 in large blocks and where each line
// starts, four bytes a line.  A report of ten million lines or a text file
// of half a gigabyte is held at about its own size; a list of strings or a
// text document would hold it several times over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trabol {

class LineStore {
public:
    void Clear();
    // Adds one line (without its line end).  No line is ever moved: adding
    // never copies what is held.
    void Add(std::string_view line);
    std::size_t Count() const { return count_; }
    std::string_view Line(std::size_t i) const;
    // No text: no line, or one empty line (as a memo shows both).
    bool Empty() const { return Count() == 0 || (Count() == 1 && Line(0).empty()); }
    // The line with the most characters (0 when there is none).
    std::size_t Longest() const { return longest_; }
    // Bytes held: the blocks and the line starts.
    std::size_t Held() const;
    std::vector<std::string> Lines() const;

private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0, capacity = 0;
        std::size_t firstLine = 0;
    };
    std::size_t BlockOf(std::size_t line) const;
    std::uint32_t& Start(std::size_t line) const { return starts_[line >> kStartBits][line & kStartMask]; }
    std::vector<Block> blocks_;
    // Where each line starts in its block, in fixed parts, so that no
    // growing ever copies them all at once (which held a window 0.1 s).
    static constexpr std::size_t kStartBits = 16, kStartMask = (std::size_t(1) << kStartBits) - 1;
    std::vector<std::unique_ptr<std::uint32_t[]>> starts_;
    std::size_t count_ = 0;
    std::size_t longest_ = 0, longestChars_ = 0;
};

// Reads a text file into a LineStore piece by piece, with the same lines as
// ReadTextLinesUpTo gives: at most `limit` bytes, a line longer than
// `longestLine` bytes cut and the reading ended there.  A file beginning
// with a byte-order mark is read whole at its first piece (the mark holds
// only if the whole file agrees with it); the program never writes one of
// any size.
class LineFileLoader {
public:
    LineFileLoader() = default;
    ~LineFileLoader();
    LineFileLoader(const LineFileLoader&) = delete;
    LineFileLoader& operator=(const LineFileLoader&) = delete;

    // False when the file cannot be opened.
    bool Open(const std::string& path, std::size_t limit, std::size_t longestLine, std::size_t piece = 1 << 20);
    // Adds the lines of the next piece to `store`; false when the file could
    // not be read (the reading ends, what was read stays).
    bool Step(LineStore& store);
    bool Done() const { return done_; }
    // Whether the file went on beyond what was read.
    bool Cut() const { return cut_; }

private:
    void Finish(LineStore& store);
    bool AddLine(LineStore& store, std::string_view line);
    int fd_ = -1;
    std::string path_;
    std::size_t limit_ = 0, longest_ = 0, piece_ = 0, read_ = 0;
    bool wholeFile_ = false, skipLineFeed_ = false, done_ = true, cut_ = false;
    std::string carry_;  // the start of a line that goes on in the next piece
};

// Writes the lines as WriteTextLines writes them (Windows-1252, CR LF), but
// a piece at a time, through the same temporary file and rename.
[[nodiscard]] bool WriteLineStore(const std::string& path, const LineStore& store);

}  // namespace trabol
