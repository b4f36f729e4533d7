#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/SavedFileDelete.h"

using namespace trabol;
namespace fs = std::filesystem;

namespace {

// A scratch folder "shown/" with saved files, beside a file outside it.
class SavedFileDeleteTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("trabol_delete_" + std::to_string(::getpid()));
        fs::remove_all(root);
        shown = root / "shown";
        fs::create_directories(shown / "sub");
        fs::create_directories(shown / "dir.V75");
        for (const char* f : {"a.V75", "b.v75", "c.txt", "sub/s.V75"}) Touch(shown / f);
        Touch(root / "outside.V75");
        fs::create_symlink(root / "outside.V75", shown / "link.V75");
        fs::create_symlink(root / "gone.V75", shown / "dangling.V75");
    }
    void TearDown() override { fs::remove_all(root); }
    static void Touch(const fs::path& p) { std::ofstream(p) << "x\r\n"; }
    std::string In(const char* name) const { return (shown / name).string(); }

    fs::path root, shown;
};

}  // namespace

TEST_F(SavedFileDeleteTest, NamesOnlyAnExistingV75FileDirectlyInTheFolder) {
    const std::string folder = shown.string();
    const struct {
        std::string typed;
        std::string target;  // empty: nothing to delete
    } cases[] = {
        {"*.V75", ""},                    // the mask itself: nothing selected
        {"", ""},
        {"a.V75", In("a.V75")},
        {"a", In("a.V75")},               // extension added
        {"a.txt", In("a.V75")},           // extension replaced: a.txt is never the target
        {"c.txt", ""},                    // c.txt exists but c.V75 does not
        {"b.v75", In("b.v75")},           // the V75 extension in any case is kept
        {"b.V75", ""},                    // a different file on this system
        {(shown / "a.V75").string(), In("a.V75")},
        {"./a.V75", In("a.V75")},
        {"sub/s.V75", ""},                // below the folder shown
        {"../outside.V75", ""},           // above it
        {(root / "outside.V75").string(), ""},
        {"dir.V75", ""},                  // a folder, not a file
        {"link.V75", In("link.V75")},     // a link is followed to see that it exists
        {"dangling.V75", ""},
        {"..", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SavedFileToDelete(folder, c.typed), c.target) << c.typed;
}

TEST_F(SavedFileDeleteTest, DeletesTheNamedFileOnlyAndALinkNotItsTarget) {
    EXPECT_TRUE(DeleteSavedFile(In("a.V75")));
    EXPECT_FALSE(fs::exists(shown / "a.V75"));
    EXPECT_TRUE(fs::exists(shown / "c.txt"));

    EXPECT_TRUE(DeleteSavedFile(In("link.V75")));
    EXPECT_FALSE(fs::is_symlink(shown / "link.V75"));
    EXPECT_TRUE(fs::exists(root / "outside.V75"));

    EXPECT_FALSE(DeleteSavedFile(In("a.V75")));  // already gone
}
