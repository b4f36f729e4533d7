// Saves: every file the program writes replaces the earlier one whole or
// not at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trabol {

// Whether the writers refuse `path` because it names no regular file (a
// folder, a FIFO, a device, a socket; through links as a save follows them).
bool SaveRefusesAsNoFile(const std::string& path);
// What a road says of a save that failed: why, when it was refused as no
// regular file, as the open roads say it; else its own message `failed`.
// `name` is how the road names the file (its path when empty).
std::string SaveFailedMessage(const std::string& path, const std::string& failed, const std::string& name = {});

// Every save writes a temporary file beside the target, flushes it to disk
// and renames it over the target, so that a write that fails half-way (a
// full disk, a size limit) leaves the earlier file as it was and no
// temporary file behind.  The target keeps its permissions; a symbolic link
// stays and its file is replaced (made, when the link points at no file
// yet; a chain of links is followed as far as the system follows one, and
// one that leads round in a loop is refused).  A file this user may not
// write is not replaced, nor anything that is no regular file (a folder, a
// FIFO, a device).  False only when the earlier file is still in
// place; true when the new content stands under its name (its folder then
// flushed as far as the system lets this user).
[[nodiscard]] bool WriteFileBytes(const std::string& path, std::string_view bytes);
[[nodiscard]] bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);
// Files that only make sense together: either every one is replaced or none
// is, whichever step fails.
struct TextFileContent {
    std::string path;
    std::vector<std::string> lines;
};
// The one case that cannot keep that promise: a later file could not be
// replaced, and then an earlier one could not be put back either.  That file
// holds its new content, and its earlier content is kept under a name of its
// own beside it ("inst1.mmo.bak"; the temporary name when not even that
// could be made), for the caller to tell the user.
struct FileLeftReplaced {
    std::string path;     // as the caller gave it
    std::string earlier;  // empty when there was no earlier file
};
[[nodiscard]] bool WriteTextFilesTogether(const std::vector<TextFileContent>& files,
                                          std::vector<FileLeftReplaced>* leftReplaced = nullptr);

// The same replacement for a file another writer fills (a printed PDF): it
// writes TempPath(), a new empty file beside `path`, and Finish() puts it in
// place.  A replacement dropped unfinished removes its temporary file and
// leaves the earlier file as it was.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // False when no temporary file could be made (or the target may not be
    // written).
    bool Ready() const { return !temp_.empty(); }
    const std::string& TempPath() const { return temp_; }
    [[nodiscard]] bool Finish();

private:
    std::string target_, temp_;
};

// Writes all of `bytes` to the descriptor; false when the system takes no
// more (a full disk, a size limit).
bool WriteAll(int fd, std::string_view bytes);

// A write past the process's file size limit must fail as a write and be
// told as a failed save, not end the program: the program ignores the
// signal that limit sends.  Called once at start.
void IgnoreFileSizeSignal();

}  // namespace trabol
