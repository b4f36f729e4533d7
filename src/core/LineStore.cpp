#include "core/LineStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "core/LineFile.h"

namespace trabol {
namespace {

// Large enough that a block holds thousands of lines, small enough that the
// last block's unused room is no matter.
constexpr std::size_t kBlockSize = std::size_t(4) << 20;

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
    starts_.clear();
    starts_.shrink_to_fit();
    count_ = 0;
    longest_ = longestChars_ = 0;
}

void LineStore::Add(std::string_view line) {
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().size < line.size()) {
        Block b;
        b.capacity = std::max(kBlockSize, line.size());
        b.bytes.reset(new char[b.capacity]);
        b.firstLine = count_;
        blocks_.push_back(std::move(b));
    }
    Block& b = blocks_.back();
    if (!line.empty()) std::memcpy(b.bytes.get() + b.size, line.data(), line.size());
    if ((count_ & kStartMask) == 0) starts_.emplace_back(new std::uint32_t[kStartMask + 1]);
    Start(count_) = std::uint32_t(b.size);
    b.size += line.size();
    const std::size_t chars = Characters(line);
    if (chars > longestChars_) {
        longestChars_ = chars;
        longest_ = count_;
    }
    ++count_;
}

std::size_t LineStore::BlockOf(std::size_t line) const {
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), line,
                                        [](std::size_t l, const Block& b) { return l < b.firstLine; });
    return std::size_t(after - blocks_.begin()) - 1;
}

std::string_view LineStore::Line(std::size_t i) const {
    if (i >= count_) return {};
    const std::size_t k = BlockOf(i);
    const Block& b = blocks_[k];
    const bool lastOfBlock = i + 1 == count_ || (k + 1 < blocks_.size() && blocks_[k + 1].firstLine == i + 1);
    const std::size_t end = lastOfBlock ? b.size : Start(i + 1);
    return {b.bytes.get() + Start(i), end - Start(i)};
}

std::size_t LineStore::Held() const {
    std::size_t n = starts_.size() * (kStartMask + 1) * sizeof(std::uint32_t) + blocks_.capacity() * sizeof(Block);
    for (const Block& b : blocks_) n += b.capacity;
    return n;
}

std::vector<std::string> LineStore::Lines() const {
    std::vector<std::string> lines;
    if (Empty()) return lines;
    lines.reserve(Count());
    for (std::size_t i = 0; i < Count(); ++i) lines.emplace_back(Line(i));
    return lines;
}

LineFileLoader::~LineFileLoader() {
    if (fd_ >= 0) ::close(fd_);
}

bool LineFileLoader::Open(const std::string& path, std::size_t limit, std::size_t longestLine, std::size_t piece) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = OpenRegularFile(path);
    if (fd_ < 0) return false;
    path_ = path;
    limit_ = limit;
    longest_ = longestLine;
    piece_ = std::max<std::size_t>(piece, 1);
    read_ = 0;
    skipLineFeed_ = cut_ = done_ = false;
    carry_.clear();
    char mark[3] = {};
    const ssize_t n = ::pread(fd_, mark, sizeof mark, 0);
    wholeFile_ = BeginsLikeByteOrderMark(std::string_view(mark, std::size_t(std::max<ssize_t>(n, 0))));
    return true;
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
    if (!done_ && !carry_.empty()) AddLine(store, carry_);
    carry_.clear();
    carry_.shrink_to_fit();
    done_ = true;
    ::close(fd_);
    fd_ = -1;
}

bool LineFileLoader::Step(LineStore& store) {
    if (done_) return true;
    if (wholeFile_) {
        std::vector<std::string> lines;
        const bool read = ReadTextLinesUpTo(path_, limit_, lines, cut_, longest_);
        for (const std::string& line : lines) store.Add(line);
        Finish(store);
        return read;
    }
    std::string raw(std::min(piece_, limit_ - read_), '\0');
    ssize_t n;
    if (raw.empty()) {
        // At the limit: does the file go on?
        char probe;
        do n = ::read(fd_, &probe, 1);
        while (n < 0 && errno == EINTR);
        cut_ = n > 0;
    } else {
        do n = ::read(fd_, raw.data(), raw.size());
        while (n < 0 && errno == EINTR);
    }
    if (n < 0) {
        Finish(store);
        return false;
    }
    if (raw.empty() || n == 0) {
        Finish(store);
        return true;
    }
    read_ += std::size_t(n);
    raw.resize(std::size_t(n));
    // Windows-1252 keeps CR and LF as they are: the piece decodes alone.
    const std::string text = Cp1252ToUtf8(raw);
    std::string_view rest = text;
    if (skipLineFeed_ && rest.front() == '\n') rest.remove_prefix(1);
    skipLineFeed_ = false;
    for (;;) {
        const std::size_t end = rest.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            carry_ += rest;
            // A line far longer than any report's ends the reading here.
            if (carry_.size() > longest_) AddLine(store, carry_), Finish(store);
            return true;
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
            return true;
        }
        const bool cr = rest[end] == '\r';
        rest.remove_prefix(end + 1);
        if (cr && rest.empty()) skipLineFeed_ = true;
        else if (cr && rest.front() == '\n') rest.remove_prefix(1);
    }
}

bool WriteLineStore(const std::string& path, const LineStore& store) {
    if (store.Empty()) return WriteFileBytes(path, {});
    // A first line that would read back as a byte-order mark is written as
    // WriteTextLines writes it, behind a real mark.
    if (BeginsLikeByteOrderMark(Utf8ToCp1252(store.Line(0)) + "\r\n")) return WriteTextLines(path, store.Lines());

    FileReplacement file(path);
    if (!file.Ready()) return false;
    std::FILE* out = std::fopen(file.TempPath().c_str(), "wb");
    if (!out) return false;
    constexpr std::size_t kPiece = std::size_t(1) << 20;
    std::string piece;
    piece.reserve(kPiece + 4096);
    bool written = true;
    for (std::size_t i = 0; i < store.Count() && written; ++i) {
        const std::string_view line = store.Line(i);
        const bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; });
        if (ascii) piece += line;
        else piece += Utf8ToCp1252(line);
        piece += "\r\n";
        if (piece.size() >= kPiece) {
            written = std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
            piece.clear();
        }
    }
    written = written && std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
    if (std::fclose(out) != 0) written = false;
    return written && file.Finish();
}

}  // namespace trabol
