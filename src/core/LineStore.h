// Many lines of text held once: UTF-8 in large blocks, each line's length
// in one byte when it is shorter than 128 bytes, and where every 64th line
// starts.  A report of ten million lines or a text file of half a gigabyte
// is held at about its own size, a file of the shortest lines at no more
// than twice it; a list of strings or a text document would hold it
// several times over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileEncoding.h"
#include "core/LineFile.h"

namespace trabol {

class LineStore {
public:
    LineStore() = default;
    // A store whose blocks hold `blockSize` bytes (a longer line takes one
    // of its own), for a store that is known to stay small.
    explicit LineStore(std::size_t blockSize) : blockSize_(blockSize) {}
    LineStore(LineStore&&) noexcept = default;
    LineStore& operator=(LineStore&&) noexcept = default;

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
    // Bytes held: the blocks and the index.
    std::size_t Held() const;
    std::vector<std::string> Lines() const;
    // Lines first..end-1 in turn, quicker than asking for each by number.
    template <typename Use>
    void ForEachLine(std::size_t first, std::size_t end, Use use) const {
        if (first >= end || first >= count_) return;
        Cursor c = CursorAt(first);
        for (std::size_t i = first; i < end && i < count_; ++i) use(Next(c));
    }
    // A part of the text: from byte `fromByte` of line `from` up to byte
    // `toByte` of line `to`, lines from..to taken.
    struct Span {
        std::size_t from = 0, fromByte = 0, to = 0, toByte = 0;
    };
    Span Whole() const;
    // Cuts the span to the text: its lines to those held, its bytes to their
    // lines, its end not before its start.  False when nothing of it is held.
    bool ClampToText(Span& span) const;
    // A span as a text area copies it, its lines joined by '\n': the
    // length, and the bytes written to `out` (which has room for them).
    std::size_t JoinedSize(Span span) const;
    void Join(Span span, char* out) const;
    // The lines held now, sharing their bytes with this store, which may go
    // on adding lines or be cleared: a copy of the text that costs nothing.
    std::shared_ptr<const LineStore> Snapshot() const;
    // Lines from `line` on as a file holds them, in Windows-1252 and each
    // followed by CR LF, written to out[0..room) as long as the next one
    // fits (in its UTF-8 length and two, the most it can take); gives the
    // bytes written and moves `line` past the lines written.
    // A group of lines at a time, for a save to keep up with the disk.
    std::size_t EncodeForFile(std::size_t& line, char* out, std::size_t room) const;

private:
    LineStore(const LineStore&) = default;
    static constexpr std::size_t kGroupBits = 6, kGroupMask = (std::size_t(1) << kGroupBits) - 1;
    struct Block {
        std::shared_ptr<char[]> bytes;
        std::size_t size = 0, capacity = 0;
        std::uint64_t start = 0;  // where in the text its first byte is
    };
    // Where a group of 64 lines starts in the text, and where their lengths
    // are.  Left unset until its group starts: a part of them is not
    // cleared when it is made.
    struct Group {
        std::uint64_t start;
        std::uint32_t chunk, at;
    };
    struct Cursor {
        std::uint64_t offset = 0;  // where the next line starts in the text
        const std::uint8_t* length = nullptr;
        std::size_t line = 0, block = 0;
    };
    Cursor CursorAt(std::size_t line) const;
    std::string_view Next(Cursor& c) const;
    const Group& GroupOf(std::size_t line) const;
    void StartGroup();

    // Large enough that a block holds thousands of lines, small enough that
    // the last block's unused room is no matter.
    std::size_t blockSize_ = std::size_t(4) << 20;
    std::vector<Block> blocks_;
    // The lengths and the groups in fixed parts, so that no growing ever
    // copies them all at once (which held a window 0.1 s).
    std::vector<std::shared_ptr<std::uint8_t[]>> lengths_;
    std::size_t lengthsUsed_ = 0;  // in the last part
    std::vector<std::shared_ptr<Group[]>> groups_;
    std::size_t count_ = 0;
    std::uint64_t text_ = 0;  // the bytes of all lines
    std::size_t longest_ = 0, longestChars_ = 0;
    // Where the line after the one last asked for is (SIZE_MAX: nowhere).
    // The store is read from one thread.
    mutable Cursor next_{0, nullptr, SIZE_MAX, 0};
};

// Reads a text file into a LineStore piece by piece, with the same lines as
// ReadTextLinesUpTo gives: at most `limit` bytes, a line longer than
// `longestLine` bytes cut and the reading ended there.  A byte-order mark
// and a cut are judged by MarkCheck, on all that a whole read takes in: a
// file that begins like a mark is first looked through (a piece a step)
// until that is clear, which for UTF-16 is its first zero byte, and then
// read in pieces.  A file that changes while it is read (its identity, size,
// modification or change time, or a read that ends short of its size at the
// open) ends the reading there: what was read is no longer the file.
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
    // Whether the file changed while it was read; the lines are then only
    // what was read of it.
    bool Changed() const { return changed_; }
    // The file opened.
    const FileId& File() const { return opened_.id; }

private:
    // What tells that the file opened is still as it was.
    struct Stamp {
        FileId id;
        std::uint64_t size = 0, links = 0;
        std::int64_t seconds = 0, nanoseconds = 0;
        // The change time, which no program can set back: a write that puts
        // the modification time back (cp -p, touch -r) still moves it.  So
        // does a name given or taken (a new file renamed over this one's),
        // which changes the count of links and no byte.
        std::int64_t changeSeconds = 0, changeNanoseconds = 0;
        bool SameText(const Stamp& now) const {
            const bool changeTime = changeSeconds == now.changeSeconds && changeNanoseconds == now.changeNanoseconds;
            return id == now.id && size == now.size && seconds == now.seconds && nanoseconds == now.nanoseconds &&
                   (changeTime || links != now.links);
        }
    };
    bool StampNow(Stamp& stamp) const;
    bool ReadAt(std::size_t at, std::size_t length);
    bool Scan();
    void StartDecoding(TextEncoding encoding, std::size_t from, std::size_t end, bool cut);
    bool DecodePiece(LineStore& store);
    void AddText(LineStore& store, std::string_view text);
    void Finish(LineStore& store);
    bool AddLine(LineStore& store, std::string_view line);
    int fd_ = -1;
    Stamp opened_;
    std::size_t limit_ = 0, longest_ = 0, longestRun_ = 0, piece_ = 0;
    // The look through a file that begins like a byte-order mark.
    bool scanning_ = false;
    TextEncoding marked_ = TextEncoding::Cp1252;
    std::size_t markLength_ = 0, scanned_ = 0;
    std::size_t checked_ = 0;  // the bytes given to `check_`
    std::size_t lineStart_ = 0;  // after the last CR or LF byte looked at
    MarkCheck check_;
    // The decoding, from `at_` to `end_` (the limit when not known).
    TextDecoder decoder_;
    std::size_t at_ = 0, end_ = 0;
    bool endCut_ = false;
    bool skipLineFeed_ = false, done_ = true, cut_ = false, changed_ = false;
    std::string raw_, text_;
    std::string carry_;  // the start of a line that goes on in the next piece
};

// Writes the lines as WriteTextLines writes them (Windows-1252, CR LF), but
// a piece at a time, through the same temporary file and rename.
[[nodiscard]] bool WriteLineStore(const std::string& path, const LineStore& store);

}  // namespace trabol
