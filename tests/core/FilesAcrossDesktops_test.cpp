// Files cross desktops: what the program writes on a Finnish, a Swedish or
// an English (C) desktop opens on each of the others, whatever the C
// library's locale and the decimal separator of either.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../conditions/ScoringFileExample.h"
#include "SystemFileExample.h"
#include "conditions/ScoringFile.h"
#include "core/FileEncoding.h"
#include "core/NumberText.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "startlists/BoardOrder.h"
#include "test_locale.h"

using namespace trabol;
using trabol::test::CLocale;
using trabol::test::Desktop;
using trabol::test::kDesktops;

namespace {

constexpr int kCondition = 3;

// A graded system with payouts in cents, a scoring condition with real
// limits and an own order.
std::unique_ptr<SystemData> Example(SystemFileWindowState& window) {
    auto d = std::make_unique<SystemData>();
    test::BuildRichSystem(*d, window);
    d->RowPayout[7] = 1234.56;
    d->RowPayout[6] = 12.5;
    d->RowPayout[5] = 0.35;
    test::BuildScoringExample(*d, kCondition);
    d->ScoringProductMax[kCondition] = 1234.5;
    d->ScoringProductMin[kCondition] = 0.35;
    return d;
}

struct FileKind {
    const char* name;
    std::function<std::vector<std::string>(const SystemData&, const SystemFileWindowState&)> write;
    // Reads the lines back and checks them against the system written.
    std::function<void(const std::vector<std::string>&, const SystemData&)> expectRead;
};

const FileKind kFiles[] = {
    {"system (*.Tr7)", [](const SystemData& d, const SystemFileWindowState& w) { return WriteSystemFile(d, w); },
     [](const std::vector<std::string>& lines, const SystemData& d) {
         LoadedSystem loaded;
         const SystemFileError error = ReadSystemFile(lines, SystemData(), loaded);
         ASSERT_TRUE(error.ok()) << SystemFileErrorText(error);
         for (int right = 4; right <= 7; ++right) EXPECT_EQ(loaded.tables->RowPayout[right], d.RowPayout[right]);
     }},
    {"scoring (*.str)", [](const SystemData& d, const SystemFileWindowState&) { return ScoringFileLines(d, kCondition); },
     [](const std::vector<std::string>& lines, const SystemData& d) {
         ScoringFileCondition read;
         std::string error;
         ASSERT_TRUE(ParseScoringFile(lines, read, error)) << error;
         EXPECT_EQ(read.productMax, d.ScoringProductMax[kCondition]);
         EXPECT_EQ(read.productMin, d.ScoringProductMin[kCondition]);
     }},
    {"own order (*.odg)", [](const SystemData& d, const SystemFileWindowState&) { return OwnOrderFileLines(d); },
     [](const std::vector<std::string>& lines, const SystemData& d) {
         Table2<int32, 8, 17> order{};
         std::string error;
         ASSERT_TRUE(ParseOwnOrderFile(lines, order, error)) << error;
         EXPECT_EQ(order, d.OwnOrder);
     }},
};

struct SeparatorGuard {
    char saved = DecimalSeparator();
    ~SeparatorGuard() { SetDecimalSeparator(saved); }
};

// The bytes of a file as the program writes it on `desktop`.
std::string WrittenOn(const Desktop& desktop, const FileKind& file, const SystemData& d,
                      const SystemFileWindowState& window) {
    CLocale locale(desktop.locale);
    EXPECT_TRUE(locale.took()) << desktop.locale << " is missing";
    SetDecimalSeparator(desktop.separator);
    return EncodeLines(file.write(d, window));
}

}  // namespace

TEST(FilesAcrossDesktops, AFileWrittenOnOneDesktopOpensOnEveryOther) {
    SeparatorGuard guard;
    SystemFileWindowState window;
    const auto d = Example(window);
    for (const FileKind& file : kFiles) {
        for (const Desktop& writer : kDesktops) {
            const std::string bytes = WrittenOn(writer, file, *d, window);
            for (const Desktop& reader : kDesktops) {
                SCOPED_TRACE(std::string(file.name) + " written on " + writer.locale + ", opened on " + reader.locale);
                CLocale locale(reader.locale);
                ASSERT_TRUE(locale.took());
                SetDecimalSeparator(reader.separator);
                file.expectRead(DecodeLines(bytes), *d);
            }
        }
    }
}

// The reals are what differs: written with a comma on the Finnish and the
// Swedish desktop, with a point on the English one.
TEST(FilesAcrossDesktops, RealsAreWrittenWithTheDesktopsSeparator) {
    SeparatorGuard guard;
    SystemFileWindowState window;
    const auto d = Example(window);
    for (const Desktop& writer : kDesktops) {
        const std::vector<std::string> system = DecodeLines(WrittenOn(writer, kFiles[0], *d, window));
        const std::vector<std::string> scoring = DecodeLines(WrittenOn(writer, kFiles[1], *d, window));
        const std::string point = std::string(1, writer.separator);
        EXPECT_EQ(system[system.size() - 205], "1234" + point + "56") << writer.locale;
        EXPECT_EQ(system[system.size() - 206], "12" + point + "5") << writer.locale;
        EXPECT_EQ(system[system.size() - 207], "0" + point + "35") << writer.locale;
        EXPECT_EQ(scoring[114], "1234" + point + "5") << writer.locale;
        EXPECT_EQ(scoring[115], "0" + point + "35") << writer.locale;
    }
}
