#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "conditions/TChansvillkor.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/TV75x.h"
#include "grading/TEkonomi.h"
#include "grading/TRetta2.h"
#include "gui_support.h"
#include "output/CouponSettings.h"
#include "output/PaperSettings.h"
#include "output/TATGFilform.h"
#include "output/TEgentext.h"
#include "output/TFyllikup.h"
#include "output/TSkriva.h"
#include "output/TTextfil.h"
#include "startlists/TData.h"

using namespace trabol;
using trabol::test::Dialogs;
namespace fs = std::filesystem;

namespace {

// Every road that saves a file: how the user saves, the file it goes to
// (`chosen` the name picked in the save dialog, with the road's extension;
// empty for a file of a fixed name), and the road's message when it cannot.
struct SaveRoad {
    const char* what;
    const char* extension;  // null: a file of a fixed name
    std::function<std::string(const std::string& folder)> fixedPath;
    std::function<void()> save;
    std::function<std::string(const std::string& path)> message;
    // How the road names the file in its messages; null: by its path.
    std::function<std::string(const std::string& path)> name = nullptr;
};

std::string Cannot(const std::string& path) { return "Tiedostoa " + path + " ei voi tallentaa."; }
std::string CouldNot(const std::string& path) { return "Tiedostoa " + path + " ei voitu tallentaa."; }

std::vector<SaveRoad> SaveRoads() {
    return {
        {"system", ".Tr7", nullptr, [] { Forms().V75x->SaveSystemFile(); }, Cannot},
        {"scoring condition", ".str", nullptr, [] { Forms().Chansvillkor->Button6Click(); }, CouldNot},
        {"own order", ".odg", nullptr, [] { Forms().Data->SparaKnappClick(); }, Cannot},
        {"csv", ".csv", nullptr,
         [] {
             Sys().StartListEverImported = 1;
             Forms().Data->Button15Click();
         },
         CouldNot},
        {"ledger", ".eko", nullptr, [] { Forms().Ekonomi->Button3Click(); }, Cannot},
        {"text report", ".txt", nullptr, [] { Forms().Textfil->SparaClick(); }, Cannot},
        {"grading report", ".txt", nullptr,
         [] {
             Sys().RowsGraded = 1;
             Forms().Retta2->Button7Click();
         },
         Cannot},
        {"bet file", ".txt", nullptr, [] { Forms().ATGFilform->WriteUploadFile(); },
         [](const std::string& path) { return CouldNot(FileNameOf(path)); }, FileNameOf},
        {"coupon print settings", nullptr,
         [](const std::string& folder) {
             Sys().ProgramDir = folder + "/";
             return Sys().ProgramDir + kCouponSettingsFileName;
         },
         [] { Forms().Fyllikup->KnappsparaClick(); }, CouldNot},
        {"paper print settings", nullptr,
         [](const std::string& folder) {
             Sys().ProgramDir = folder + "/";
             return Sys().ProgramDir + kPaperSettingsFile;
         },
         [] { Forms().Skriva->SparaKnappClick(); },
         [](const std::string& path) { return "Tiedostoa " + path + " ei voi kirjoittaa."; }},
        {"notes", nullptr,
         [](const std::string& folder) {
             QDir::setCurrent(QString::fromStdString(folder));
             return folder + "/" + kNoteTextFile;
         },
         [] { Forms().Egentext->SparaClick(); },
         [](const std::string&) { return std::string("Muistiinpanoja ei voi tallentaa."); },
         [](const std::string&) { return std::string(kNoteTextFile); }},
    };
}

class SaveRoadsTest : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path().toStdString())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    QTemporaryDir dir;
};

}  // namespace

// A save onto a FIFO, a folder, a device or a socket is refused on every
// road with the reason, as the open roads give it, and the target stays as
// it was: no road puts a plain file in the place of a pipe or a device.
TEST_F(SaveRoadsTest, EverySaveRoadRefusesATargetThatIsNoRegularFile) {
    const std::string folder = dir.path().toStdString();
    const struct {
        const char* what;
        std::function<bool(const std::string& path)> make;
    } targets[] = {
        {"FIFO", [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }},
        {"folder", [](const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }},
        {"link to /dev/null", [](const std::string& path) { return ::symlink("/dev/null", path.c_str()) == 0; }},
        {"socket",
         [](const std::string& path) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
             std::copy(path.begin(), path.end(), address.sun_path);
             const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(fd);  // the name stays
             return bound;
         }},
    };
    const auto kind = [](const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : mode_t(0);
    };
    for (const auto& target : targets) {
        for (const SaveRoad& road : SaveRoads()) {
            SCOPED_TRACE(std::string(road.what) + ", " + target.what);
            const std::string path =
                road.extension ? folder + "/tiedosto" + road.extension : road.fixedPath(folder);
            ASSERT_TRUE(target.make(path));
            const mode_t before = kind(path);
            Dialogs().clear();
            Dialogs().fileNames = {QString::fromStdString(path)};
            road.save();
            EXPECT_EQ(Dialogs().messages.join("|").toStdString(),
                      "Tiedostoa " + (road.name ? road.name(path) : path) +
                          " ei voi tallentaa: se ei ole tavallinen tiedosto.");
            EXPECT_EQ(kind(path), before);
            EXPECT_EQ(Names(), std::vector<std::string>{FileNameOf(path)});
            fs::remove(path);
        }
    }
}

// A path longer than the system takes (a 328-character path, its name past
// 255 characters) is saved under that name or not at all: every road with a
// chosen path refuses it with its message and makes no file under a
// shorter name.
TEST_F(SaveRoadsTest, ALongPathIsSavedWhereChosenOrRefused) {
    const std::string folder = dir.path().toStdString();
    for (const SaveRoad& road : SaveRoads()) {
        if (!road.extension) continue;
        SCOPED_TRACE(road.what);
        const std::string path = folder + "/" + std::string(328 - folder.size() - 1 - 4, 'n') + road.extension;
        ASSERT_EQ(path.size(), 328u);
        Dialogs().clear();
        Dialogs().fileNames = {QString::fromStdString(path)};
        road.save();
        EXPECT_EQ(Dialogs().messages.join("|").toStdString(), road.message(path));
        EXPECT_EQ(Names(), std::vector<std::string>{});
    }
}
