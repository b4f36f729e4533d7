#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/syscall.h>
#include <sys/inotify.h>
#include <climits>
#include <unistd.h>

#include "child_process.h"
#include "core/FileEncoding.h"
#include "core/LineFile.h"
#include "core/LineStore.h"
#include "core/SaveFile.h"
#include "core/SystemFile.h"
#include "fifo_feeder.h"
#include "file_size_limit.h"

using namespace trabol;
namespace fs = std::filesystem;

TEST(LineFile, WritesWindows1252WithCrLfAfterEveryLine) {
    EXPECT_EQ(EncodeLines({"Trabol 7", "0,15 €", "äö", ""}), std::string("Trabol 7\r\n0,15 \x80\r\n\xE4\xF6\r\n\r\n"));
    EXPECT_EQ(EncodeLines({"漢"}), "?\r\n");
    // Bytes without a character in Windows-1252 survive a read and a write.
    const std::string undefined = "\x81\x8D\x8F\x90\x9D";
    EXPECT_EQ(EncodeLines(DecodeLines(undefined)), undefined + "\r\n");
    // Lines the program wrote read back as written, whatever they begin with.
    for (std::vector<std::string> lines : {std::vector<std::string>{"ÿþ", ""}, {"ï»¿ä"}, {"þÿ"},
                                           {"ÿþ", std::string("\0\0", 2)}, {"ï»¿Ã¤"}})
        EXPECT_EQ(DecodeLines(EncodeLines(lines)), lines);
}

TEST(LineFile, ReadsAnyLineEndAndHonoursABom) {
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\x80 \xE4", {"€ ä"}},
        {"\xEF\xBB\xBF\xC3\xA4x\r\n", {"äx"}},
        {std::string("\xFF\xFE" "a\0\r\0\n\0", 8), {"a"}},
        {"", {}},
        // Windows-1252 text that merely begins like a byte-order mark.
        {"\xFF\xFE\r\n\r\n", {"ÿþ", ""}},
        {"\xFE\xFF" "ab\r\n", {"þÿab"}},
        {"\xEF\xBB\xBF\xE4\r\n", {"ï»¿ä"}},
        {"\xEF\xBB\xBF\xEF\xBF\xBD\n", {"\uFFFD"}},
        // UTF-16 cut one byte short of a whole unit: the odd byte is U+FFFD,
        // also when it follows a high surrogate.
        {std::string("\xFF\xFE" "R\0i\0v\0i\0\r\0\n\0x", 15), {"Rivi", "\uFFFD"}},
        {std::string("\xFE\xFF" "\0a\0\r\0", 7), {"a", "\uFFFD"}},
        {std::string("\xFF\xFE" "a\0\x3D\xD8\xDE", 7), {"a\uFFFD"}},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeLines(c.bytes), c.lines) << c.bytes;
}

// A UTF-8 byte-order mark holds only over what Qt reads as UTF-8: no
// surrogate, nothing past U+10FFFF, no overlong form (a noncharacter is
// UTF-8).  Else the file is Windows-1252, mark and all, whether read whole
// or a byte at a time.
TEST(LineFile, AUtf8MarkHoldsOnlyOverUtf8AsQtReadsIt) {
    const struct {
        std::string text;
        bool utf8;
    } cases[] = {
        {"\xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBE \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF \xEF\xBF\xBD", true},
        {"a\xED\xA0\x80", false},
        {"\xED\xBF\xBF", false},
        {"\xF4\x90\x80\x80", false},
        {"\xF5\x80\x80\x80", false},
        {"\xC0\x80", false},
        {"\xC1\xBF", false},
        {"\xE0\x9F\xBF", false},
        {"\xF0\x8F\xBF\xBF", false},
    };
    for (const auto& [text, utf8] : cases) {
        const std::string marked = "\xEF\xBB\xBF" + text;
        EXPECT_EQ(DecodeLines(marked + "\r\n"), std::vector<std::string>{utf8 ? text : Cp1252ToUtf8(marked)}) << text;
        TextDecoder decoder(TextEncoding::Utf8);
        std::string out;
        for (const char c : text) decoder.Decode(std::string_view(&c, 1), out);
        decoder.Finish(out);
        EXPECT_EQ(decoder.Valid(), utf8) << text;
    }
}

TEST(LineFile, RoundTripThroughAFile) {
    auto path = (std::filesystem::temp_directory_path() / "trabol_linefile_test.txt").string();
    std::vector<std::string> lines = {"Sist ZQ", "Ääkköset €", ""};
    ASSERT_TRUE(WriteTextLines(path, lines));
    std::vector<std::string> back;
    ASSERT_TRUE(ReadTextLines(path, back, SIZE_MAX));
    EXPECT_EQ(back, lines);
    std::remove(path.c_str());
    std::vector<std::string> untouched = {"x"};
    EXPECT_FALSE(ReadTextLines(path, untouched, SIZE_MAX));
    EXPECT_EQ(untouched, std::vector<std::string>{"x"});
}

// A file that holds more than its size said at the open (the system's own
// files give no size) is read to its end, or to the bound.
TEST(LineFile, ABoundedReadGoesPastTheSizeAtTheOpen) {
    const std::string path = "/proc/version";
    struct stat st {};
    std::string bytes;
    if (::stat(path.c_str(), &st) != 0 || !ReadFileBytes(path, bytes) || bytes.size() <= std::size_t(st.st_size))
        GTEST_SKIP() << path << " holds no more than its size";
    for (const std::size_t limit : {SIZE_MAX, bytes.size(), bytes.size() - 1, std::size_t(10)}) {
        SCOPED_TRACE(limit);
        std::vector<std::string> lines;
        bool cut = false;
        ASSERT_TRUE(ReadTextLinesUpTo(path, limit, lines, cut));
        EXPECT_EQ(cut, limit < bytes.size());
        EXPECT_EQ(lines, DecodeLines(std::string_view(bytes).substr(0, limit), cut));
    }
}

// A Windows-1252 file whose first line begins "ÿþ" is no UTF-16 file: it
// reads as its own two lines and writes back byte for byte.
TEST(LineFile, FileThatBeginsLikeAByteOrderMark) {
    const std::string fixture = std::string(TRABOL_FIXTURES) + "/text_begins_like_utf16_mark.txt";
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(fixture, lines, SIZE_MAX));
    EXPECT_EQ(lines, (std::vector<std::string>{"ÿþ", ""}));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(fixture, bytes));
    EXPECT_EQ(EncodeLines(lines), bytes);
}


namespace {

// An empty folder of its own for each test, removed afterwards.
class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("trabol_save_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directory(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }
    // A socket bound to `path`: its descriptor, -1 when none could be.
    static int BindSocket(const std::string& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || path.size() >= sizeof address.sun_path) return -1;
        std::copy(path.begin(), path.end(), address.sun_path);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
        ::close(fd);
        return -1;
    }
    static std::string Bytes(const std::string& path) {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
        return bytes;
    }
    fs::path dir;
};

// Enough lines to pass the file size limit of the tests below.
std::vector<std::string> ManyLines() { return std::vector<std::string>(500, "Rivi, joka ei mahdu levylle"); }

}  // namespace

// A disk that fills half-way through a save: the earlier file stays byte for
// byte, a new name gets no file, and no temporary file is left behind.
TEST_F(SaveFolder, AFailedWriteKeepsTheEarlierFile) {
    const std::string earlier = "Trabol 7\r\n\xE4\r\nSist ZQ\r\n";
    ASSERT_TRUE(WriteFileBytes(Path("old.Tr7"), earlier));
    ASSERT_EQ(Bytes(Path("old.Tr7")), earlier);
    {
        test::FileSizeLimit fullDisk(1000);
        EXPECT_FALSE(WriteTextLines(Path("old.Tr7"), ManyLines()));
        EXPECT_FALSE(WriteTextLines(Path("new.Tr7"), ManyLines()));
    }
    EXPECT_EQ(Bytes(Path("old.Tr7")), earlier);
    EXPECT_EQ(Names(), std::set<std::string>{"old.Tr7"});
    // A folder that does not exist: nothing to write into.
    EXPECT_FALSE(WriteTextLines(Path("missing/x.txt"), {"x"}));
}

TEST_F(SaveFolder, ASaveKeepsTheFilesPermissionsAndLinks) {
    ASSERT_TRUE(WriteTextLines(Path("notes.txt"), {"vanha"}));
    fs::permissions(Path("notes.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("notes.txt", dir / "link.txt");
    ASSERT_TRUE(WriteTextLines(Path("link.txt"), {"uusi"}));
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(Bytes(Path("notes.txt")), "uusi\r\n");
    EXPECT_EQ(fs::status(Path("notes.txt")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), (std::set<std::string>{"link.txt", "notes.txt"}));
}

// Files saved together: when the second cannot be written or cannot replace
// its file, the first keeps its earlier content too (or stays absent).
TEST_F(SaveFolder, FilesSavedTogetherStayInStep) {
    const struct {
        const char* what;
        bool firstExisted;
        bool secondIsAFolder;  // written, but cannot replace what stands there
    } cases[] = {
        {"disk full on the second", true, false},
        {"second cannot be replaced", true, true},
        {"second cannot be replaced, no earlier first", false, true},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directory(dir);
        const std::string first = Path("inst1.mmo"), second = Path("inst2.mmo");
        if (c.firstExisted) {
            ASSERT_TRUE(WriteTextLines(first, {"Arial", "8"}));
        }
        if (c.secondIsAFolder) {
            fs::create_directory(second);
        } else {
            ASSERT_TRUE(WriteTextLines(second, {"vanha teksti"}));
        }
        const std::set<std::string> before = Names();
        const std::string firstBefore = c.firstExisted ? Bytes(first) : "";
        {
            test::FileSizeLimit fullDisk(c.secondIsAFolder ? RLIM_INFINITY : 1000);
            EXPECT_FALSE(WriteTextFilesTogether({{first, {"Verdana", "12"}}, {second, ManyLines()}})) << c.what;
        }
        EXPECT_EQ(Names(), before) << c.what;
        if (c.firstExisted) {
            EXPECT_EQ(Bytes(first), firstBefore) << c.what;
        }
        if (!c.secondIsAFolder) {
            EXPECT_EQ(Bytes(second), "vanha teksti\r\n") << c.what;
        }
    }
    ASSERT_TRUE(WriteTextFilesTogether({{Path("inst1.mmo"), {"Verdana"}}, {Path("b.txt"), {"uusi"}}}));
    EXPECT_EQ(Bytes(Path("inst1.mmo")), "Verdana\r\n");
    EXPECT_EQ(Bytes(Path("b.txt")), "uusi\r\n");
}

// A bounded read ends on a whole character of the file's encoding, and a
// file within the bound reads as a whole read does.
TEST_F(SaveFolder, ABoundedReadTakesTheBeginningOnly) {
    const struct {
        const char* what;
        std::string bytes;
        std::size_t limit;
        std::vector<std::string> lines;
        bool cut;
    } cases[] = {
        {"within the bound", "a\r\nb\r\n", 6, {"a", "b"}, false},
        {"no bound at all", "a\r\nb\r\n", SIZE_MAX, {"a", "b"}, false},
        {"one long line", std::string(100, 'x'), 10, {std::string(10, 'x')}, true},
        {"windows-1252", "\xE4\xE4\xE4\xE4", 3, {"äää"}, true},
        {"lines, then a cut", "yksi\r\nkaksi\r\n", 8, {"yksi", "ka"}, true},
        {"utf-8 split after a lead byte", "\xEF\xBB\xBF" "a\xC3\xA4\xC3\xA4", 7, {"aä"}, true},
        {"utf-8 split in a 3-byte character", "\xEF\xBB\xBF" "\xE2\x82\xAC\xE2\x82\xAC", 8, {"€"}, true},
        {"utf-8 cut on a boundary", "\xEF\xBB\xBF" "\xE2\x82\xAC\xE2\x82\xAC", 6, {"€"}, true},
        {"utf-16 split in a unit", std::string("\xFF\xFE" "a\0b\0\r\0\n\0", 10), 5, {"a"}, true},
        {"utf-16 split in a pair", std::string("\xFF\xFE" "\n\0\x3D\xD8\x00\xDE" "b\0", 10), 6, {""}, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileBytes(Path("f.mmo"), c.bytes));
        std::vector<std::string> lines{"ennen"};
        bool cut = !c.cut;
        ASSERT_TRUE(ReadTextLinesUpTo(Path("f.mmo"), c.limit, lines, cut)) << c.what;
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(cut, c.cut) << c.what;
    }
    std::vector<std::string> untouched{"x"};
    bool cut = false;
    EXPECT_FALSE(ReadTextLinesUpTo(Path("puuttuu.mmo"), 10, untouched, cut));
    EXPECT_EQ(untouched, std::vector<std::string>{"x"});
}

// Any name the file system takes can be saved, the longest too: the
// temporary file does not lengthen it.
TEST_F(SaveFolder, TheLongestNameCanBeSaved) {
    for (std::size_t length : {240u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".Tr7";
        ASSERT_TRUE(WriteTextLines(Path(name.c_str()), {"Trabol 7"})) << length;
        ASSERT_TRUE(WriteTextLines(Path(name.c_str()), {"uusi"})) << length;
        EXPECT_EQ(Bytes(Path(name.c_str())), "uusi\r\n") << length;
        EXPECT_EQ(Names(), std::set<std::string>{name}) << length;
        fs::remove(Path(name.c_str()));
    }
}

namespace {

// A save by a user who is not root, in a folder that user may write: a file
// made read-only (or one in a read-only folder) is refused and stays as it
// was, mode and all.  The exit code tells what went wrong.
int ReadOnlySave(const fs::path& dir) {
    const std::string file = (dir / "lukittu.Tr7").string();
    if (!WriteTextLines(file, {"vanha"})) return 11;
    ::chmod(file.c_str(), 0444);
    if (WriteTextLines(file, {"uusi"})) return 12;
    std::string bytes;
    if (!ReadFileBytes(file, bytes) || bytes != "vanha\r\n") return 13;
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || (st.st_mode & 07777) != 0444) return 14;
    const fs::path folder = dir / "lukittu";
    fs::create_directory(folder);
    const std::string inside = (folder / "x.Tr7").string();
    if (!WriteTextLines(inside, {"vanha"})) return 15;
    ::chmod(folder.c_str(), 0555);
    const bool saved = WriteTextLines(inside, {"uusi"});
    ::chmod(folder.c_str(), 0755);
    if (saved) return 16;
    if (!ReadFileBytes(inside, bytes) || bytes != "vanha\r\n") return 17;
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++names;
    if (names != 2) return 18;
    return 0;
}

}  // namespace

TEST_F(SaveFolder, AReadOnlyFileIsNotReplaced) {
    const int failed = test::RunAsUserNotRoot(dir.string(), [&] { return ReadOnlySave(dir); });
    if (failed == test::kNoChild) GTEST_SKIP() << "cannot run as a user who is not root";
    EXPECT_EQ(failed, 0);
}

namespace {

// Every fsync, rename and write of the test program passes here on its way
// to the system, so that a test can make one of them fail.  A folder flushed
// is noted with what the watched file held at that moment.
struct FolderSync {
    ino_t folder;
    std::string content;
};
std::vector<FolderSync> g_folderSyncs;
std::string g_watchedFile;

struct Faults {
    int fileFlushFailing = 0;  // the n-th flush of a file fails (0: none)
    bool folderFlushFails = false;
    int renameFailing = 0;         // the n-th rename fails (0: none)
    int renameAlsoFailing = 0;     // and so does this one
    bool noRoomAfterAFailure = false;  // once a rename failed, every write to a file fails
    int fileFlushes = 0, renames = 0;
    bool renameFailed = false;
};
Faults g_faults;

// Sets the faults for its lifetime.
struct InjectedFaults {
    explicit InjectedFaults(const Faults& f) { g_faults = f; }
    ~InjectedFaults() { g_faults = Faults{}; }
};

bool IsFolder(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

extern "C" int fsync(int fd) {
    if (IsFolder(fd)) {
        if (!g_watchedFile.empty()) {
            struct stat st {};
            ::fstat(fd, &st);
            std::string bytes;
            ReadFileBytes(g_watchedFile, bytes);
            g_folderSyncs.push_back({st.st_ino, bytes});
        }
        if (g_faults.folderFlushFails) {
            errno = EIO;
            return -1;
        }
    } else if (++g_faults.fileFlushes == g_faults.fileFlushFailing) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) {
    ++g_faults.renames;
    if (g_faults.renames == g_faults.renameFailing || g_faults.renames == g_faults.renameAlsoFailing) {
        g_faults.renameFailed = true;
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    struct stat st {};
    if (g_faults.noRoomAfterAFailure && g_faults.renameFailed && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        errno = ENOSPC;
        return -1;
    }
    return ::syscall(SYS_write, fd, data, size);
}

// A save is on disk when it says so: after the rename the folder is flushed
// too, so that a power cut cannot bring the earlier file back.  Once the
// rename is done the save is done: a folder that cannot be flushed leaves
// the new file in place, and the save says so.
TEST_F(SaveFolder, TheFolderIsFlushedAfterTheRename) {
    const std::string file = Path("lauantai.Tr7");
    ASSERT_TRUE(WriteTextLines(file, {"vanha"}));
    g_watchedFile = file;
    g_folderSyncs.clear();
    const bool saved = WriteTextLines(file, {"uusi"});
    const bool together = WriteTextFilesTogether({{file, {"kolmas"}}});
    g_watchedFile.clear();
    EXPECT_TRUE(saved && together);
    struct stat folder {};
    ASSERT_EQ(::stat(dir.c_str(), &folder), 0);
    std::vector<std::string> seen;
    for (const FolderSync& s : g_folderSyncs)
        if (s.folder == folder.st_ino) seen.push_back(s.content);
    EXPECT_EQ(seen, (std::vector<std::string>{"uusi\r\n", "kolmas\r\n"}));

    InjectedFaults folderFails({.folderFlushFails = true});
    EXPECT_TRUE(WriteTextLines(file, {"neljäs"}));
    EXPECT_EQ(Bytes(file), "nelj\xE4s\r\n");
    EXPECT_TRUE(WriteTextFilesTogether({{file, {"viides"}}, {Path("toinen.mmo"), {"x"}}}));
    EXPECT_EQ(Bytes(file), "viides\r\n");
    EXPECT_EQ(Names(), (std::set<std::string>{"lauantai.Tr7", "toinen.mmo"}));
}

// Files saved together, whichever step fails: none is replaced, and no
// temporary file stays.  A failed folder flush after the renames is no
// failure: both are replaced.
TEST_F(SaveFolder, FilesSavedTogetherStayInStepAtEveryFailurePoint) {
    const struct {
        const char* what;
        Faults faults;
        bool firstExisted = true;
        bool saved = false;
    } cases[] = {
        {"the first new file cannot be flushed", {.fileFlushFailing = 1}},
        {"the second new file cannot be flushed", {.fileFlushFailing = 2}},
        {"the first rename fails", {.renameFailing = 1}},
        {"the second rename fails", {.renameFailing = 2}},
        {"the second rename fails, no earlier first", {.renameFailing = 2}, false},
        {"the second rename fails on a full disk", {.renameFailing = 2, .noRoomAfterAFailure = true}},
        {"the folder cannot be flushed", {.folderFlushFails = true}, true, true},
    };
    const std::string first = Path("inst1.mmo"), second = Path("inst2.mmo");
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directory(dir);
        if (c.firstExisted) {
            ASSERT_TRUE(WriteTextLines(first, {"Arial", "8"}));
        }
        ASSERT_TRUE(WriteTextLines(second, {"vanha teksti"}));
        const std::set<std::string> before = Names();
        bool saved = false;
        {
            InjectedFaults faults(c.faults);
            saved = WriteTextFilesTogether({{first, {"Verdana", "12"}}, {second, {"uusi teksti"}}});
        }
        EXPECT_EQ(saved, c.saved) << c.what;
        const std::set<std::string> both{"inst1.mmo", "inst2.mmo"};
        EXPECT_EQ(Names(), c.saved ? both : before) << c.what;
        if (c.saved) {
            EXPECT_EQ(Bytes(first), "Verdana\r\n12\r\n") << c.what;
            EXPECT_EQ(Bytes(second), "uusi teksti\r\n") << c.what;
        } else {
            if (c.firstExisted) {
                EXPECT_EQ(Bytes(first), "Arial\r\n8\r\n") << c.what;
            }
            EXPECT_EQ(Bytes(second), "vanha teksti\r\n") << c.what;
        }
    }
}

// The one failure files saved together cannot undo: the second rename fails
// and the first file cannot be put back.  The save says which file is new
// and where its earlier content is, under a name the user sees, and leaves
// no hidden file behind.
TEST_F(SaveFolder, ASaveTogetherThatCannotBeUndoneSaysWhatIsOnDisk) {
    const std::string first = Path("inst1.mmo"), second = Path("inst2.mmo");
    for (const bool bakTaken : {false, true}) {
        fs::remove_all(dir);
        fs::create_directory(dir);
        ASSERT_TRUE(WriteTextLines(first, {"Arial", "8"}));
        ASSERT_TRUE(WriteTextLines(second, {"vanha teksti"}));
        if (bakTaken) {
            ASSERT_TRUE(WriteTextLines(first + ".bak", {"varmuuskopio"}));
        }
        std::vector<FileLeftReplaced> left;
        bool saved = true;
        {
            InjectedFaults faults({.renameFailing = 2, .renameAlsoFailing = 3});
            saved = WriteTextFilesTogether({{first, {"Verdana", "12"}}, {second, {"uusi teksti"}}}, &left);
        }
        EXPECT_FALSE(saved);
        const std::string kept = first + (bakTaken ? ".bak2" : ".bak");
        ASSERT_EQ(left.size(), 1u) << bakTaken;
        EXPECT_EQ(left[0].path, first);
        EXPECT_EQ(left[0].earlier, kept);
        EXPECT_EQ(Bytes(first), "Verdana\r\n12\r\n");
        EXPECT_EQ(Bytes(second), "vanha teksti\r\n");
        EXPECT_EQ(Bytes(kept), "Arial\r\n8\r\n");
        std::set<std::string> names{"inst1.mmo", "inst2.mmo", "inst1.mmo.bak"};
        if (bakTaken) {
            names.insert("inst1.mmo.bak2");
            EXPECT_EQ(Bytes(first + ".bak"), "varmuuskopio\r\n");
        }
        EXPECT_EQ(Names(), names) << bakTaken;
    }
    // Any other failure leaves every file as it was, and names none.
    std::vector<FileLeftReplaced> left{{"x", "y"}};
    {
        InjectedFaults faults({.renameFailing = 2});
        EXPECT_FALSE(WriteTextFilesTogether({{first, {"a"}}, {second, {"b"}}}, &left));
    }
    EXPECT_TRUE(left.empty());
}

namespace {

// Saves by a user who is not root in a folder that user may write but not
// read: the folder cannot be flushed, and every save is done all the same.
// A read-only second file of a pair keeps the first as it was.
int SavesInAFolderNotReadable(const fs::path& dir) {
    const fs::path folder = dir / "kirjoitus";
    fs::create_directory(folder);
    const std::string file = (folder / "a.Tr7").string(), other = (folder / "b.mmo").string();
    if (!WriteTextLines(file, {"vanha"})) return 11;
    ::chmod(folder.c_str(), 0300);
    std::string bytes;
    int failed = 0;
    if (!WriteTextLines(file, {"uusi"})) failed = 12;
    else if (!ReadFileBytes(file, bytes) || bytes != "uusi\r\n") failed = 13;
    else if (!WriteTextFilesTogether({{file, {"yhdessä"}}, {other, {"toinen"}}})) failed = 14;
    else if (!ReadFileBytes(file, bytes) || bytes != "yhdess\xE4\r\n") failed = 15;
    else if (::chmod(other.c_str(), 0444) != 0) failed = 16;
    else if (WriteTextFilesTogether({{file, {"kolmas"}}, {other, {"kolmas"}}})) failed = 17;
    else if (!ReadFileBytes(file, bytes) || bytes != "yhdess\xE4\r\n") failed = 18;
    ::chmod(folder.c_str(), 0700);
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++names;
    if (!failed && names != 2) failed = 19;
    return failed;
}

}  // namespace

TEST_F(SaveFolder, SavesInAFolderThatMayNotBeReadAreDone) {
    const int failed = test::RunAsUserNotRoot(dir.string(), [&] { return SavesInAFolderNotReadable(dir); });
    if (failed == test::kNoChild) GTEST_SKIP() << "cannot run as a user who is not root";
    EXPECT_EQ(failed, 0);
}

// A symbolic link stays, and its file is replaced, also one that does not
// exist yet; a link that leads round in a loop is refused.
TEST_F(SaveFolder, ASaveThroughALinkWritesItsFile) {
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> links;  // name, where it points
        const char* saved;    // what is saved
        const char* written;  // the file that gets the text; null: refused
    } cases[] = {
        {"a dangling link", {{"link.txt", "notes.txt"}}, "link.txt", "notes.txt"},
        {"a dangling link into a folder", {{"link.txt", "sub/notes.txt"}}, "link.txt", "sub/notes.txt"},
        {"a link from a folder back up", {{"sub/link.txt", "../notes.txt"}}, "sub/link.txt", "notes.txt"},
        {"a chain of links", {{"a.txt", "b.txt"}, {"b.txt", "sub/c.txt"}}, "a.txt", "sub/c.txt"},
        {"a loop", {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}}, "a.txt", nullptr},
        {"a link to itself", {{"a.txt", "a.txt"}}, "a.txt", nullptr},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        for (const auto& [name, to] : c.links) fs::create_symlink(to, dir / name);
        const std::set<std::string> before = Names();
        EXPECT_EQ(WriteTextLines(Path(c.saved), {"uusi"}), c.written != nullptr) << c.what;
        for (const auto& [name, to] : c.links) EXPECT_TRUE(fs::is_symlink(dir / name)) << c.what;
        if (c.written) {
            EXPECT_EQ(Bytes(Path(c.written)), "uusi\r\n") << c.what;
            EXPECT_EQ(Bytes(Path(c.saved)), "uusi\r\n") << c.what;
            // Files saved together take the same way.
            EXPECT_TRUE(WriteTextFilesTogether({{Path(c.saved), {"yhdessä"}}, {Path("pari.mmo"), {"x"}}})) << c.what;
            EXPECT_EQ(Bytes(Path(c.written)), "yhdess\xE4\r\n") << c.what;
        } else {
            EXPECT_EQ(Names(), before) << c.what;
            EXPECT_FALSE(WriteTextFilesTogether({{Path("pari.mmo"), {"x"}}, {Path(c.saved), {"x"}}})) << c.what;
            EXPECT_EQ(Names(), before) << c.what;
        }
    }
}

// A chain of links is followed as far as the system follows one (40 on
// Linux): a save through it goes where a read through it comes from, and
// one link more is refused as the system refuses it, with nothing made.
TEST_F(SaveFolder, AChainOfLinksIsFollowedAsFarAsTheSystemFollowsIt) {
    for (const int links : {39, 40, 41}) {
        fs::remove_all(dir);
        fs::create_directory(dir);
        ASSERT_TRUE(WriteTextLines(Path("loppu.txt"), {"vanha"}));
        for (int i = 0; i < links; ++i)
            fs::create_symlink(i + 1 == links ? "loppu.txt" : "l" + std::to_string(i + 1), dir / ("l" + std::to_string(i)));
        const std::string chain = Path("l0");
        const int fd = ::open(chain.c_str(), O_RDONLY);
        const bool systemFollows = fd >= 0;
        if (fd >= 0) ::close(fd);
        EXPECT_EQ(systemFollows, links <= 40) << links;
        const std::set<std::string> before = Names();
        EXPECT_EQ(WriteTextLines(chain, {"uusi"}), systemFollows) << links;
        EXPECT_EQ(Bytes(Path("loppu.txt")), systemFollows ? "uusi\r\n" : "vanha\r\n") << links;
        EXPECT_EQ(Names(), before) << links;
        for (int i = 0; i < links; ++i) EXPECT_TRUE(fs::is_symlink(dir / ("l" + std::to_string(i)))) << links;
    }
}

// Nothing but a regular file (or a link to one) is replaced: a save onto a
// FIFO, a device or a folder, by every writer, is refused and leaves it as
// it was.  The device is made here where the tests may make one (as root);
// else it is a link to /dev/null, which a user who is not root could not
// replace anyway.
TEST_F(SaveFolder, NothingButARegularFileIsReplaced) {
    ASSERT_EQ(::mkfifo(Path("putki").c_str(), 0644), 0);
    fs::create_symlink("putki", dir / "linkki");
    fs::create_directory(dir / "kansio");
    if (::mknod(Path("laite").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) fs::create_symlink("/dev/null", dir / "laite");
    auto kind = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? std::pair{st.st_mode & S_IFMT, st.st_rdev} : std::pair{mode_t(0), dev_t(0)};
    };
    const std::string other = Path("toinen.mmo");
    const struct {
        const char* what;
        std::function<bool(const std::string& path)> save;
    } writers[] = {
        {"lines", [](const std::string& path) { return WriteTextLines(path, {"uusi"}); }},
        {"bytes", [](const std::string& path) { return WriteFileBytes(path, "uusi"); }},
        {"together, first", [&](const std::string& path) { return WriteTextFilesTogether({{path, {"a"}}, {other, {"b"}}}); }},
        {"together, second", [&](const std::string& path) { return WriteTextFilesTogether({{other, {"a"}}, {path, {"b"}}}); }},
        {"filled by another writer", [](const std::string& path) {
             FileReplacement file(path);
             return file.Ready() && file.Finish();
         }},
    };
    for (const auto& w : writers) {
        for (const char* node : {"putki", "linkki", "laite", "kansio"}) {
            const std::string path = Path(node);
            const auto before = kind(path);
            const std::set<std::string> names = Names();
            EXPECT_FALSE(w.save(path)) << w.what << ", " << node;
            EXPECT_EQ(kind(path), before) << w.what << ", " << node;
            EXPECT_EQ(Names(), names) << w.what << ", " << node;
        }
    }
    EXPECT_TRUE(fs::is_symlink(dir / "linkki"));
}

namespace {

// A save past the file size limit in a process with the signal's own
// action, as the program starts: the exit code, or 100 + the signal that
// ended it.
int SaveOverTheSizeLimit(const fs::path& dir, bool startUp) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCore{0, 0}, small{1000, RLIM_INFINITY};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (startUp) IgnoreFileSizeSignal();
        ::setrlimit(RLIMIT_FSIZE, &small);
        const std::string file = (dir / "iso.Tr7").string();
        ::_exit(WriteTextLines(file, ManyLines()) ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFSIGNALED(status) ? 100 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace

// A file size limit makes the save fail, and the program lives on to say so.
TEST_F(SaveFolder, AFileSizeLimitFailsTheSaveAndTheProgramLives) {
    ASSERT_EQ(SaveOverTheSizeLimit(dir, false), 100 + SIGXFSZ) << "the limit sends its signal";
    for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    EXPECT_EQ(SaveOverTheSizeLimit(dir, true), 0);
    EXPECT_EQ(Names(), std::set<std::string>{});
}

// A whole-file read past its bound is refused before the file is read, and
// changes nothing; a file as long as the bound is read.  The files are
// sparse: they take no room on the disk.
TEST_F(SaveFolder, AReadPastItsBoundIsRefusedUnread) {
    const struct {
        const char* what;
        std::size_t limit;
        std::uintmax_t size;
        bool read;
    } cases[] = {
        {"as long as the bound", kSmallFileLimit, kSmallFileLimit, true},
        {"one byte past the bound", kSmallFileLimit, kSmallFileLimit + 1, false},
        {"far past the bound", kSmallFileLimit, std::uintmax_t(64) << 30, false},
        {"a system file one byte past its bound", kSystemFileLimit, kSystemFileLimit + 1, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteTextLines(Path("f.txt"), {"Trabol 7"}));
        fs::resize_file(Path("f.txt"), c.size);
        std::vector<std::string> lines{"ennen"};
        EXPECT_EQ(ReadTextLines(Path("f.txt"), lines, c.limit), c.read) << c.what;
        if (c.read) {
            ASSERT_EQ(lines.size(), 2u) << c.what;
            EXPECT_EQ(lines[0], "Trabol 7") << c.what;
            EXPECT_EQ(lines[1].size(), c.size - 10) << c.what;
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{"ennen"}) << c.what;
        }
    }
}

namespace {

// Every way a file is read, each true when it took anything from `path`.
struct FileReader {
    const char* what;
    std::function<bool(const std::string& path)> read;
};
const FileReader kFileReaders[] = {
    {"bytes", [](const std::string& path) {
         std::string bytes = "ennen";
         return ReadFileBytes(path, bytes, kSmallFileLimit) || bytes != "ennen";
     }},
    {"lines", [](const std::string& path) {
         std::vector<std::string> lines{"ennen"};
         return ReadTextLines(path, lines, kSmallFileLimit) || lines != std::vector<std::string>{"ennen"};
     }},
    {"the beginning", [](const std::string& path) {
         std::vector<std::string> lines{"ennen"};
         bool cut = false;
         return ReadTextLinesUpTo(path, 1000, lines, cut) || lines != std::vector<std::string>{"ennen"};
     }},
    {"in pieces", [](const std::string& path) { return LineFileLoader().Open(path, 1000, 1000, 100); }},
};

}  // namespace

// A save refused because its target is no regular file gives that reason,
// in the open roads' words, for a FIFO, a folder, a device, a socket and a
// link to one; a save that fails otherwise (no such folder, a file made read
// only), or one that goes on to succeed, keeps the road's own message.
TEST_F(SaveFolder, ASaveRefusedAsNoFileSaysWhy) {
    ASSERT_EQ(::mkfifo(Path("putki").c_str(), 0644), 0);
    fs::create_directory(dir / "kansio");
    fs::create_symlink("putki", dir / "linkki");
    const int socketFd = BindSocket(Path("pistoke"));
    ASSERT_GE(socketFd, 0);
    ASSERT_TRUE(WriteTextLines(Path("lukittu.txt"), {"vanha"}));
    ::chmod(Path("lukittu.txt").c_str(), 0444);
    const bool root = ::geteuid() == 0;
    const std::string failed = "Tiedostoa ei voi tallentaa.";
    const struct {
        std::string path;
        bool noFile;
        bool saves;
    } cases[] = {
        {Path("putki"), true, false},
        {Path("kansio"), true, false},
        {"/dev/null", true, false},
        {Path("pistoke"), true, false},
        {Path("linkki"), true, false},
        {Path("ei/uusi.txt"), false, false},
        {Path("lukittu.txt"), false, root},
        {Path("uusi.txt"), false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveRefusesAsNoFile(c.path), c.noFile) << c.path;
        EXPECT_EQ(WriteTextLines(c.path, {"uusi"}), c.saves) << c.path;
        if (c.saves) continue;
        EXPECT_EQ(SaveFailedMessage(c.path, failed),
                  c.noFile ? "Tiedostoa " + c.path + " ei voi tallentaa: se ei ole tavallinen tiedosto." : failed);
        // A road that names the file by its name alone.
        if (c.noFile) {
            EXPECT_EQ(SaveFailedMessage(c.path, failed, "nimi.txt"),
                      "Tiedostoa nimi.txt ei voi tallentaa: se ei ole tavallinen tiedosto.");
        }
    }
    ::close(socketFd);
}

// A FIFO, a device or a socket is no file to read: every reader takes it as
// a file that cannot be read, at once, and changes nothing.  Each FIFO has a
// writer waiting, so that a reader that opens it as a file gets a whole text
// (and, without the writer, would wait in its open for ever).
TEST_F(SaveFolder, ReadersTakeNothingButARegularFile) {
    const std::string fed = "Trabol 7\r\n";
    const int socketFd = BindSocket(Path("pistoke"));
    ASSERT_GE(socketFd, 0);
    fs::create_symlink("putki", dir / "linkki");
    for (const FileReader& r : kFileReaders) {
        for (const char* node : {"putki", "linkki", "/dev/null", "/dev/zero", "pistoke"}) {
            const std::string path = node[0] == '/' ? node : Path(node);
            std::optional<test::FifoFeeder> fifo;
            if (node == std::string("putki") || node == std::string("linkki")) {
                fifo.emplace(Path("putki"), fed);
                ASSERT_TRUE(fifo->Made());
            }
            EXPECT_FALSE(r.read(path)) << r.what << ", " << node;
        }
    }
    ::close(socketFd);
}

// A reader looks at what a name is before it opens it, so that something
// that is no file is never opened: opening a device can have effects of its
// own, as opening a FIFO has (it lets a writer waiting there go), which the
// system notes as an open of the FIFO.
TEST_F(SaveFolder, ReadersLookBeforeTheyOpen) {
    ASSERT_EQ(::mkfifo(Path("putki").c_str(), 0644), 0);
    fs::create_symlink("putki", dir / "linkki");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, Path("putki").c_str(), IN_OPEN), 0);
    for (const FileReader& r : kFileReaders) {
        for (const char* node : {"putki", "linkki"}) {
            EXPECT_FALSE(r.read(Path(node))) << r.what << ", " << node;
            char event[sizeof(inotify_event) + NAME_MAX + 1];
            EXPECT_LT(::read(watch, event, sizeof event), 0) << r.what << " opened " << node;
        }
    }
    ::close(watch);
}

// A UTF-16 file one byte longer than whole units (a download cut short) is
// UTF-16 all the same, its last byte U+FFFD, whether read whole, from its
// beginning or in pieces of any size.
TEST_F(SaveFolder, AUtf16FileOfAnOddLengthIsReadAsUtf16) {
    const std::vector<std::string> lines{"R\xC3\xA4ivi 1", "Rivi 2", "\uFFFD"};
    ASSERT_TRUE(WriteFileBytes(Path("f.txt"), std::string("\xFF\xFE" "R\0\xE4\0i\0v\0i\0 \0" "1\0\r\0\n\0"
                                                          "R\0i\0v\0i\0 \0" "2\0\r\0\n\0" "x", 37)));
    std::vector<std::string> whole;
    ASSERT_TRUE(ReadTextLines(Path("f.txt"), whole, SIZE_MAX));
    EXPECT_EQ(whole, lines);
    bool cut = true;
    ASSERT_TRUE(ReadTextLinesUpTo(Path("f.txt"), 1000, whole, cut));
    EXPECT_EQ(whole, lines);
    EXPECT_FALSE(cut);
    for (std::size_t piece : {1, 3, 16, 1000}) {
        LineFileLoader loader;
        ASSERT_TRUE(loader.Open(Path("f.txt"), 1000, 1000, piece));
        LineStore store;
        while (!loader.Done()) ASSERT_TRUE(loader.Step(store)) << piece;
        EXPECT_EQ(store.Lines(), lines) << piece;
    }
}

// A file that begins with a byte-order mark and is cut to nothing while the
// loader looks through its first part changed while it was read: the loader
// says so rather than show it as an empty file.
TEST_F(SaveFolder, AFileCutWhileItsMarkIsJudgedIsAFileThatChanged) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        // No zero byte in the first piece.
        {"utf-16", "\xFF\xFE" + std::string(200, 'a') + std::string("\r\0\n\0", 4)},
        // Valid UTF-8 so far.
        {"utf-8", "\xEF\xBB\xBF" + std::string(200, 'a') + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileBytes(Path("f.txt"), c.bytes));
        LineFileLoader loader;
        ASSERT_TRUE(loader.Open(Path("f.txt"), SIZE_MAX, SIZE_MAX, 64));
        LineStore store;
        ASSERT_TRUE(loader.Step(store));
        ASSERT_EQ(store.Count(), 0u);
        fs::resize_file(Path("f.txt"), 0);
        for (int steps = 0; !loader.Done() && steps < 100; ++steps) ASSERT_TRUE(loader.Step(store));
        EXPECT_TRUE(loader.Done());
        EXPECT_TRUE(loader.Changed());
        EXPECT_EQ(store.Count(), 0u);
    }
}
