/*
 * Turns a name the user typed into the path of one existing .V75 file that lies directly in a
 * given folder, and deletes such a file. SavedFileToDelete gives that path, or empty when it
 * refuses the name, and DeleteSavedFile takes the path it gave.
 */
#include "core/SavedFileDelete.h"

#include <filesystem>
#include <fstream>

namespace trabol {
namespace fs = std::filesystem;

namespace {

bool IsV75Extension(const std::string& ext) {
    return ext.size() == 4 && ext[0] == '.' && (ext[1] == 'V' || ext[1] == 'v') && ext[2] == '7' && ext[3] == '5';
}

// The file name with its extension, from its last dot, made ".V75".
std::string WithV75Extension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return name + ".V75";
    // A name such as "a.v75" is kept as typed, not made "a.V75".
    if (IsV75Extension(name.substr(dot))) return name;
    return name.substr(0, dot) + ".V75";
}

}  // namespace

std::string SavedFileToDelete(const std::string& folder, const std::string& typed) {
    if (folder.empty() || typed.empty()) return {};
    fs::path path(typed);
    if (path.is_relative()) path = fs::path(folder) / path;
    const std::string name = path.filename().string();
    if (name.empty() || name == "." || name == "..") return {};
    std::error_code ec;
    // Both sides are made canonical, so "sub/../x.V75" or a folder reached through a link compares
    // equal to the folder, while a name in a subfolder gives a different parent and is refused.
    const fs::path shown = fs::weakly_canonical(fs::path(folder), ec);
    if (ec) return {};
    const fs::path parent = fs::weakly_canonical(path.parent_path(), ec);
    if (ec || parent != shown) return {};
    const fs::path target = shown / WithV75Extension(name);
    if (!fs::is_regular_file(target, ec)) return {};
    return target.string();
}

bool DeleteSavedFile(const std::string& path) {
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
    }
    std::error_code ec;
    return fs::remove(fs::path(path), ec) && !ec;
}

}  // namespace trabol
