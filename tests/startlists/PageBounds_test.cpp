#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "StartlistImportFixtures.h"
#include "core/FileEncoding.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "startlists/OperatorPage.h"
#include "startlists/PastedToto.h"
#include "startlists/YlePages.h"

using namespace trabol;

namespace {

// A text the reader takes, lengthened to `size` bytes with lines of blanks
// after it, as a page copied whole may end.
std::string Lengthened(std::string text, std::size_t size) {
    const std::string blanks = std::string(99, ' ') + "\n";
    while (text.size() + blanks.size() <= size) text += blanks;
    text.append(size - text.size(), ' ');
    return text;
}

struct Outcome {
    bool refused = false;
    std::string message;
};

// Everything a reader may change that a system file carries, and the count
// of the teletext's first-page loads.
std::string Snapshot(const SystemData& d) {
    return EncodeLines(WriteSystemFile(d, SystemFileWindowState{})) + std::to_string(d.FirstPageLoadCount);
}

}  // namespace

// Every reader of a paste or a page refuses a text longer than its bound
// before it reads it, with its own message, and changes nothing; a text as
// long as the bound is read.
TEST(PageBounds, EveryPasteAndPageReaderRefusesATextPastItsBound) {
    auto teletext = [](int page) {
        return [page](SystemData& d, std::string_view text) {
            Outcome o;
            o.refused = !ReadTeletextStartListPage(d, page, text, o.message);
            return o;
        };
    };
    auto import = [](std::function<ImportReport(SystemData&, std::string_view)> read) {
        return [read](SystemData& d, std::string_view text) {
            const ImportReport r = read(d, text);
            return Outcome{r.refused, r.refusal};
        };
    };
    const struct {
        const char* what;
        std::string text;  // a text the reader takes
        std::function<Outcome(SystemData&, std::string_view)> read;
        std::string refusal;
    } readers[] = {
        {"Toto 75 distribution paste", "TOTO75-PELIN\n  3    12   40\n",
         import([](SystemData& d, std::string_view t) { return PasteTotoDistributionText(d, t); }),
         "Fel i kopieringen."},
        {"Toto 75 start-list paste", "Teksti-TV\n" + test::StartListPage(1, 2, 12, 14),
         import([](SystemData& d, std::string_view t) { return PasteTotoStartListText(d, t, 12); }), "Fel i listan."},
        {"operator page, lines", test::LinePageV75(),
         import([](SystemData& d, std::string_view t) { return ImportLinePage(d, t, PageGame::V75); }),
         "Tämä on V75 peliä varten. Noudata ohjeita 1-5."},
        {"operator page, tabs", test::TabPage("V75", " ↑"),
         import([](SystemData& d, std::string_view t) { return ImportTabPage(d, t, PageGame::V75); }),
         "Den här delen är för V75. Följ ordningen 1-4."},
        {"teletext first page", test::TeletextPageSource(true), teletext(1), kTeletextNotAvailable},
        {"teletext third page", test::TeletextPageSource(true), teletext(3), kTeletextNotAvailable},
        {"teletext status page", test::StatusSource(std::vector<std::vector<std::string>>(16, {"12", "3"})),
         [](SystemData& d, std::string_view text) {
             return Outcome{!ReadTeletextStatusPage(d, text), ""};
         },
         ""},
    };
    for (const auto& r : readers) {
        auto d = std::make_unique<SystemData>();
        const std::string before = Snapshot(*d);
        const Outcome tooLong = r.read(*d, Lengthened(r.text, kPageTextLimit + 1));
        EXPECT_TRUE(tooLong.refused) << r.what;
        EXPECT_EQ(tooLong.message, r.refusal) << r.what;
        EXPECT_EQ(Snapshot(*d), before) << r.what;

        const Outcome longest = r.read(*d, Lengthened(r.text, kPageTextLimit));
        EXPECT_FALSE(longest.refused) << r.what << ": " << longest.message;
        EXPECT_NE(Snapshot(*d), before) << r.what;
    }
}
