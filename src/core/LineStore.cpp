#include "core/LineStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileEncoding.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"

namespace trabol {
namespace {

// The lengths come in parts of 64 KB, the groups in parts of 4096; a length
// takes at most ten bytes.
constexpr std::size_t kLengthPart = std::size_t(64) << 10, kGroupPart = 4096, kLongestLength = 10;
// ReadTextLinesUpTo reads a megabyte at a time and looks for a line too long
// after each.
constexpr std::size_t kWholeReadPiece = std::size_t(1) << 20;

std::uint64_t ReadLength(const std::uint8_t*& at) {
    std::uint64_t n = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t b = *at++;
        n |= std::uint64_t(b & 0x7F) << shift;
        if (!(b & 0x80)) return n;
    }
}

std::size_t Characters(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// The first `length` bytes of a line, ending on a whole character.
std::string_view CutLine(std::string_view line, std::size_t length) {
    std::size_t end = length;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    return line.substr(0, end);
}

}  // namespace

void LineStore::Clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    lengths_.clear();
    lengths_.shrink_to_fit();
    groups_.clear();
    groups_.shrink_to_fit();
    lengthsUsed_ = 0;
    next_.line = SIZE_MAX;
    count_ = 0;
    text_ = 0;
    longest_ = longestChars_ = 0;
}

void LineStore::StartGroup() {
    // A group's lengths stay in one part.
    if (lengths_.empty() || kLengthPart - lengthsUsed_ < (kGroupMask + 1) * kLongestLength) {
        lengths_.emplace_back(new std::uint8_t[kLengthPart]);
        lengthsUsed_ = 0;
    }
    const std::size_t g = count_ >> kGroupBits;
    if (g % kGroupPart == 0) groups_.emplace_back(new Group[kGroupPart]);
    groups_.back()[g % kGroupPart] = {text_, std::uint32_t(lengths_.size() - 1), std::uint32_t(lengthsUsed_)};
}

void LineStore::Add(std::string_view line) {
    next_.line = SIZE_MAX;
    if ((count_ & kGroupMask) == 0) StartGroup();
    if (!line.empty()) {
        if (blocks_.empty() || blocks_.back().capacity - blocks_.back().size < line.size()) {
            Block b;
            b.capacity = std::max(blockSize_, line.size());
            b.bytes.reset(new char[b.capacity]);
            b.start = text_;
            blocks_.push_back(std::move(b));
        }
        Block& b = blocks_.back();
        std::memcpy(b.bytes.get() + b.size, line.data(), line.size());
        b.size += line.size();
    }
    std::uint8_t* length = lengths_.back().get() + lengthsUsed_;
    std::uint64_t n = line.size();
    for (; n >= 0x80; n >>= 7) *length++ = std::uint8_t(n | 0x80);
    *length++ = std::uint8_t(n);
    lengthsUsed_ = std::size_t(length - lengths_.back().get());
    text_ += line.size();
    const std::size_t chars = Characters(line);
    if (chars > longestChars_) {
        longestChars_ = chars;
        longest_ = count_;
    }
    ++count_;
}

const LineStore::Group& LineStore::GroupOf(std::size_t line) const {
    const std::size_t g = line >> kGroupBits;
    return groups_[g / kGroupPart][g % kGroupPart];
}

LineStore::Cursor LineStore::CursorAt(std::size_t line) const {
    const Group& g = GroupOf(line);
    Cursor c;
    c.offset = g.start;
    c.length = lengths_[g.chunk].get() + g.at;
    c.line = line & ~kGroupMask;
    for (; c.line < line; ++c.line) c.offset += ReadLength(c.length);
    // The last block that starts at or before the line: no later line lies
    // in an earlier one.
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), c.offset,
                                        [](std::uint64_t offset, const Block& b) { return offset < b.start; });
    c.block = after == blocks_.begin() ? 0 : std::size_t(after - blocks_.begin()) - 1;
    return c;
}

std::string_view LineStore::Next(Cursor& c) const {
    const std::uint64_t offset = c.offset, length = ReadLength(c.length);
    c.offset += length;
    if ((++c.line & kGroupMask) == 0 && c.line < count_) c.length = lengths_[GroupOf(c.line).chunk].get() + GroupOf(c.line).at;
    if (length == 0) return {};
    while (offset + length > blocks_[c.block].start + blocks_[c.block].size) ++c.block;
    const Block& b = blocks_[c.block];
    return {b.bytes.get() + (offset - b.start), std::size_t(length)};
}

std::string_view LineStore::Line(std::size_t i) const {
    if (i >= count_) return {};
    // Lines asked for in turn (a screen drawn, a selection copied) go on
    // from the last one.
    Cursor c = next_.line == i ? next_ : CursorAt(i);
    const std::string_view line = Next(c);
    next_ = c;
    return line;
}

std::size_t LineStore::Held() const {
    std::size_t n = blocks_.capacity() * sizeof(Block) + lengths_.capacity() * sizeof(lengths_[0]) +
                    groups_.capacity() * sizeof(groups_[0]) + lengths_.size() * kLengthPart +
                    groups_.size() * kGroupPart * sizeof(Group);
    for (const Block& b : blocks_) n += b.capacity;
    return n;
}

std::vector<std::string> LineStore::Lines() const {
    std::vector<std::string> lines;
    if (Empty()) return lines;
    lines.reserve(Count());
    ForEachLine(0, Count(), [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

LineStore::Span LineStore::Whole() const {
    return count_ ? Span{0, 0, count_ - 1, Line(count_ - 1).size()} : Span{};
}

bool LineStore::ClampToText(Span& span) const {
    if (span.from >= count_ || span.to < span.from) return false;
    span.to = std::min(span.to, count_ - 1);
    span.toByte = std::min(span.toByte, Line(span.to).size());
    span.fromByte = std::min(span.fromByte, Line(span.from).size());
    if (span.from == span.to) span.fromByte = std::min(span.fromByte, span.toByte);
    return true;
}

std::size_t LineStore::JoinedSize(Span span) const {
    if (!ClampToText(span)) return 0;
    // The lines' own bytes and a '\n' between each two, less what the span
    // leaves of its first and last line.
    std::size_t size = span.to - span.from;
    if (span.from == 0 && span.to == count_ - 1) size += std::size_t(text_);  // known without a walk
    else ForEachLine(span.from, span.to + 1, [&](std::string_view line) { size += line.size(); });
    return size - span.fromByte - (Line(span.to).size() - span.toByte);
}

void LineStore::Join(Span span, char* out) const {
    if (!ClampToText(span)) return;
    std::size_t i = span.from;
    ForEachLine(span.from, span.to + 1, [&](std::string_view line) {
        if (i == span.to) line = line.substr(0, span.toByte);
        if (i == span.from) line = line.substr(span.fromByte);
        if (i++ != span.from) *out++ = '\n';
        if (!line.empty()) std::memcpy(out, line.data(), line.size());
        out += line.size();
    });
}

std::shared_ptr<const LineStore> LineStore::Snapshot() const {
    // What is added later goes after the bytes, lengths and groups shared.
    return std::shared_ptr<const LineStore>(new LineStore(*this));
}

std::size_t LineStore::EncodeForFile(std::size_t& line, char* out, std::size_t room) const {
    static constexpr std::string_view kLineEnds =
        "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
        "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    static_assert(kLineEnds.size() == 2 * (kGroupMask + 1));
    char* const start = out;
    while (line < count_) {
        const std::size_t groupEnd = std::min((line | kGroupMask) + 1, count_);
        const std::uint64_t textEnd = groupEnd < count_ ? GroupOf(groupEnd).start : text_;
        Cursor c = CursorAt(line);
        const std::size_t lines = groupEnd - line;
        const std::uint64_t bytes = textEnd - c.offset;
        if (bytes + 2 * lines > room) break;
        if (bytes == 0) {
            // Empty lines: only their line ends.
            std::memcpy(out, kLineEnds.data(), 2 * lines);
            out += 2 * lines;
        } else {
            for (; c.line < groupEnd;) {
                out = Utf8ToCp1252(Next(c), out);
                *out++ = '\r';
                *out++ = '\n';
            }
        }
        room -= std::size_t(bytes) + 2 * lines;
        line = groupEnd;
    }
    // The rest of a group that does not fit whole, a line at a time.
    for (; line < count_; ++line) {
        const std::string_view text = Line(line);
        if (text.size() + 2 > room) break;
        char* end = Utf8ToCp1252(text, out);
        *end++ = '\r';
        *end++ = '\n';
        room -= text.size() + 2;
        out = end;
    }
    return std::size_t(out - start);
}

LineFileLoader::~LineFileLoader() {
    if (fd_ >= 0) ::close(fd_);
}

bool LineFileLoader::StampNow(Stamp& stamp) const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    stamp = {{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)},
             std::uint64_t(st.st_size),
             std::uint64_t(st.st_nlink),
             std::int64_t(st.st_mtim.tv_sec),
             std::int64_t(st.st_mtim.tv_nsec),
             std::int64_t(st.st_ctim.tv_sec),
             std::int64_t(st.st_ctim.tv_nsec)};
    return true;
}

bool LineFileLoader::Open(const std::string& path, std::size_t limit, std::size_t longestLine, std::size_t piece) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = OpenRegularFile(path);
    if (fd_ < 0) return false;
    // The descriptor's own file: a new file renamed over the name later is
    // no change of this one.
    if (!StampNow(opened_)) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    limit_ = limit;
    longest_ = longestLine;
    longestRun_ = longestLine > (SIZE_MAX - 8) / 4 ? SIZE_MAX : 4 * longestLine + 8;
    piece_ = std::max<std::size_t>(piece, 1);
    skipLineFeed_ = cut_ = done_ = changed_ = false;
    carry_.clear();
    // The mark as a read of `limit` bytes holds it.
    if (!ReadAt(0, std::min<std::size_t>(3, limit))) raw_.clear();
    check_ = MarkCheck();
    check_.Add(raw_);
    checked_ = raw_.size();
    marked_ = check_.Marked();
    markLength_ = check_.MarkLength();
    scanning_ = markLength_ > 0;
    scanned_ = lineStart_ = 0;
    if (!scanning_) StartDecoding(TextEncoding::Cp1252, 0, SIZE_MAX, false);
    return true;
}

// False when the file cannot be read.  A read that ends short of the size
// the file had at the open finds a file cut meanwhile.
bool LineFileLoader::ReadAt(std::size_t at, std::size_t length) {
    raw_.resize(length);
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd_, raw_.data() + got, length - got, off_t(at + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += std::size_t(n);
    }
    raw_.resize(got);
    if (got < length && at + got < opened_.size) changed_ = true;
    return true;
}

// A piece of the look through a file that begins like a byte-order mark, as
// ReadTextLinesUpTo reads: one byte past the limit, or to the end of the
// megabyte that ends inside a line too long.  False when the file could
// not be read.
bool LineFileLoader::Scan() {
    const std::size_t readEnd = limit_ == SIZE_MAX ? SIZE_MAX : limit_ + 1;
    const std::size_t wanted = std::min(piece_, readEnd - scanned_);
    if (!ReadAt(scanned_, wanted)) return false;
    if (changed_) return true;
    std::string_view piece = raw_;
    bool atEnd = piece.size() < wanted || scanned_ + piece.size() == readEnd;
    for (std::size_t mb = (scanned_ / kWholeReadPiece + 1) * kWholeReadPiece;
         mb <= scanned_ + piece.size() && mb <= limit_; mb += kWholeReadPiece) {
        const std::size_t lineEnd = piece.substr(0, mb - scanned_).find_last_of("\r\n");
        const std::size_t lineStart = lineEnd == std::string_view::npos ? lineStart_ : scanned_ + lineEnd + 1;
        if (mb - lineStart > longestRun_) {
            piece = piece.substr(0, mb - scanned_);
            atEnd = true;
            break;
        }
    }
    const std::size_t lineEnd = piece.find_last_of("\r\n");
    if (lineEnd != std::string_view::npos) lineStart_ = scanned_ + lineEnd + 1;
    // The bytes within the limit, as a whole read takes them in.
    const std::size_t from = std::max(scanned_, checked_), to = std::min(scanned_ + piece.size(), limit_);
    if (from < to) {
        check_.Add(piece.substr(from - scanned_, to - from));
        checked_ = to;
    }
    scanned_ += piece.size();
    if (!atEnd) {
        // Past the zero by more than a cut read drops from its end.
        if (marked_ != TextEncoding::Utf8 && check_.FirstZero() != SIZE_MAX && check_.FirstZero() + 3 < scanned_)
            StartDecoding(marked_, markLength_, SIZE_MAX, false);
        return true;
    }
    // All a whole read takes in has been looked at.
    const bool cut = scanned_ > limit_ || scanned_ - lineStart_ > longestRun_;
    const bool holds = check_.Holds(cut);
    StartDecoding(holds ? marked_ : TextEncoding::Cp1252, holds ? markLength_ : 0, check_.Length(cut), cut);
    return true;
}

void LineFileLoader::StartDecoding(TextEncoding encoding, std::size_t from, std::size_t end, bool cut) {
    scanning_ = false;
    decoder_ = TextDecoder(encoding);
    at_ = from;
    end_ = end;
    endCut_ = cut;
}

bool LineFileLoader::AddLine(LineStore& store, std::string_view line) {
    if (line.size() <= longest_) {
        store.Add(line);
        return true;
    }
    store.Add(CutLine(line, longest_));
    cut_ = true;
    done_ = true;
    return false;
}

void LineFileLoader::Finish(LineStore& store) {
    if (fd_ < 0) return;
    if (!done_ && !carry_.empty()) AddLine(store, carry_);
    carry_.clear();
    carry_.shrink_to_fit();
    raw_ = text_ = {};
    check_ = MarkCheck();
    done_ = true;
    Stamp now;
    if (!StampNow(now) || !opened_.SameText(now)) changed_ = true;
    ::close(fd_);
    fd_ = -1;
}

bool LineFileLoader::Step(LineStore& store) {
    if (done_) return true;
    bool read = changed_ || !scanning_ || Scan();
    // A look that has ended goes on to decode in the same step.
    if (read && !changed_ && !scanning_ && !done_) read = DecodePiece(store);
    // What was read before the file changed is all there is.
    if (!read || changed_) Finish(store);
    return read;
}

bool LineFileLoader::DecodePiece(LineStore& store) {
    const std::size_t stop = std::min(end_, limit_), wanted = std::min(piece_, stop - at_);
    text_.clear();
    if (wanted > 0) {
        if (!ReadAt(at_, wanted)) return false;
        if (changed_) return true;
        at_ += raw_.size();
        decoder_.Decode(raw_, text_);
        AddText(store, text_);
        text_.clear();
        if (done_ || (raw_.size() == wanted && at_ < stop)) return true;
        if (raw_.size() < wanted) {
            // The end of the file.
            decoder_.Finish(text_);
            AddText(store, text_);
            Finish(store);
            return true;
        }
    }
    if (end_ != SIZE_MAX) {
        // The look through the file has left a split character out of
        // the text already.
        cut_ = endCut_;
        decoder_.Finish(text_);
    } else {
        // At the limit: does the file go on?
        if (!ReadAt(at_, 1)) return false;
        if (changed_) return true;
        cut_ = !raw_.empty();
        // A read cut short drops a character split at its end: what the
        // decoder waits on is what MarkCheck::Length leaves out.
        if (!cut_) decoder_.Finish(text_);
    }
    AddText(store, text_);
    Finish(store);
    return true;
}

void LineFileLoader::AddText(LineStore& store, std::string_view rest) {
    if (done_ || rest.empty()) return;
    if (skipLineFeed_ && rest.front() == '\n') rest.remove_prefix(1);
    skipLineFeed_ = false;
    for (;;) {
        const std::size_t end = rest.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            carry_ += rest;
            // A line far longer than any report's ends the reading here.
            if (carry_.size() > longest_) AddLine(store, carry_), Finish(store);
            return;
        }
        bool added;
        if (carry_.empty()) {
            added = AddLine(store, rest.substr(0, end));
        } else {
            carry_ += rest.substr(0, end);
            added = AddLine(store, carry_);
            carry_.clear();
        }
        if (!added) {
            Finish(store);
            return;
        }
        const bool cr = rest[end] == '\r';
        rest.remove_prefix(end + 1);
        if (cr && rest.empty()) skipLineFeed_ = true;
        else if (cr && rest.front() == '\n') rest.remove_prefix(1);
    }
}

namespace {

// Writes the lines to `path` in Windows-1252 with CR LF, or as UTF-8 behind
// a mark; a few megabytes at a time, each piece shown to `check` first.
bool WritePieces(const std::string& path, const LineStore& store, bool utf8, MarkCheck* check) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return false;
    std::size_t room = std::size_t(4) << 20;
    std::unique_ptr<char[]> piece(new char[room]);
    std::string marked;
    bool written = !utf8 || WriteAll(fd, "\xEF\xBB\xBF");
    for (std::size_t line = 0; written && line < store.Count();) {
        std::string_view bytes(piece.get(), store.EncodeForFile(line, piece.get(), room));
        if (bytes.empty()) {
            // A line longer than the piece.
            room = store.Line(line).size() + 2;
            piece.reset(new char[room]);
            continue;
        }
        if (utf8) bytes = marked = Cp1252ToUtf8(bytes);
        if (check) check->Add(bytes);
        written = WriteAll(fd, bytes);
    }
    if (::close(fd) != 0) written = false;
    return written;
}

}  // namespace

bool WriteLineStore(const std::string& path, const LineStore& store) {
    if (store.Empty()) return WriteFileBytes(path, {});
    FileReplacement file(path);
    if (!file.Ready()) return false;
    // Text that would read back as one behind a byte-order mark (a first
    // line beginning "ÿþ", say) is written as WriteTextLines writes it, as
    // UTF-8 behind a real mark.  That is clear only at its end: such a text
    // is written a second time, never held whole.
    MarkCheck check;
    bool written = WritePieces(file.TempPath(), store, false, &check);
    if (written && check.Holds()) written = WritePieces(file.TempPath(), store, true, nullptr);
    return written && file.Finish();
}

}  // namespace trabol
