// A folder of a test run's own, empty at start and removed at the end.  The
// run keeps its temporary files (TMPDIR), its current folder and, for the
// windows, its settings there, so that runs side by side (ctest -j, another
// checkout) never meet in a file, and no run reads the developer's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace trabol::test {

class RunFolder {
public:
    RunFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string name = std::string(base && *base ? base : "/tmp") + "/trabol-tests-XXXXXX";
        if (::mkdtemp(name.data())) path_ = name;
    }
    ~RunFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // Makes the run's folders: TMPDIR and the current folder.  False, having
    // said why, when it cannot.
    bool Enter(const char* program) {
        std::error_code error;
        KeepTheReportWhereAskedFor();
        // Open to pass through, as the system's temporary folder is: a test
        // may run a part as another user in a folder of its own there.
        const auto through = std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                             std::filesystem::perms::others_exec;
        if (!path_.empty() && std::filesystem::create_directory(Sub("tmp"), error) &&
            std::filesystem::create_directory(Sub("work"), error)) {
            for (const std::string& folder : {path_, Sub("tmp"), Sub("work")})
                std::filesystem::permissions(folder, through, error);
            std::filesystem::current_path(Sub("work"), error);
            if (!error && ::setenv("TMPDIR", Sub("tmp").c_str(), 1) == 0) return true;
        }
        std::fprintf(stderr, "%s: cannot make a folder of its own under the temporary folder\n", program);
        return false;
    }
    std::string Sub(const char* name) const { return path_ + "/" + name; }

private:
    // A report asked for by a relative path (--gtest_output=xml:report.xml)
    // is written where the run started, not in the folder removed at the end.
    static void KeepTheReportWhereAskedFor() {
        std::string output = GTEST_FLAG_GET(output);
        const std::size_t colon = output.find(':');
        if (colon == std::string::npos || colon + 1 == output.size()) return;
        const std::filesystem::path file = output.substr(colon + 1);
        if (file.is_relative()) GTEST_FLAG_SET(output, output.substr(0, colon + 1) + (std::filesystem::current_path() / file).string());
    }

    std::string path_;
};

}  // namespace trabol::test
