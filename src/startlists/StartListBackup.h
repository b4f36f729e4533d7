// A copy of everything an import writes, so that an import that meets bad
// input half-way can put the program's data back as they were.
#pragma once

#include <memory>

#include "core/SystemData.h"

namespace trabol {

class StartListBackup {
public:
    explicit StartListBackup(const SystemData& d);
    StartListBackup(StartListBackup&&) noexcept;
    ~StartListBackup();
    void RestoreTo(SystemData& d) const;

private:
    struct Values;
    std::unique_ptr<Values> v_;
};

}  // namespace trabol
