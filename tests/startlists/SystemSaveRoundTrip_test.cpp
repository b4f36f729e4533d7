// Whatever a reader of the start-list side accepts, a system save holds and
// a load takes back: each reader gets its extreme accepted input, the system
// is saved to a file and read again with the system reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <unistd.h>

#include "StartlistImportFixtures.h"
#include "conditions/AbcdDistributions.h"
#include "conditions/ScoringFile.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "core/SystemFile.h"
#include "startlists/BoardOrder.h"
#include "startlists/ExportFetch.h"
#include "startlists/OperatorPage.h"
#include "startlists/PastedToto.h"
#include "startlists/YlePages.h"

using namespace trabol;

namespace {

// Builds one semicolon-separated export line. The leg, start number, odds, percentage and horse
// name fill fields 9 to 13, and every other field is fixed.
std::string ExportLine(int leg, const std::string& nr, const std::string& odds, const std::string& pct,
                       const std::string& name) {
    return "2024-12-14;V75;Solvalla;S;13.12 18:00;VM;x;y;" + std::to_string(leg) + ";" + nr + ";" + odds + ";" + pct +
           ";" + name + ";Kusk\n";
}

// Line-layout page with one leg of `rows`, the other legs one plain horse.
std::string LinePage(const std::string& rows) {
    // Leg 1 gets a date line, a track name with quotes and a comma, and the caller's rows. Legs 2
    // to 7 each get one horse with driver D, 1% and odds 2,00, and "Omsättning" ends the page.
    std::string t = "x V75-1\nV75-1\n1 jan 2025 10:00:00\nÅby, \"Stor\" bana\nLopp 1\nHäst\n" + rows;
    for (int leg = 2; leg <= 7; ++leg) t += "V75-" + std::to_string(leg) + "\nx\ny\nLopp\nHäst\nA\n\tD\t1%\t2,00\n";
    return t + "Omsättning";
}

// Every line is "7" except the first and the last, which carry the caller's extremes.
std::vector<std::string> OwnOrderLines(const char* first, const char* last) {
    std::vector<std::string> lines(112, "7");
    lines.front() = first;
    lines.back() = last;
    return lines;
}

// Holds 121 lines that are "255" by default. Index 0 is "0", indexes 112 to 119 hold the int and
// double limits and -5, and the last line is a 60-character text with a quote, a comma and
// non-ASCII characters.
std::vector<std::string> ScoringLines() {
    std::vector<std::string> lines(121, "255");
    lines[0] = "0";
    lines[112] = "2147483647";
    lines[113] = "-2147483648";
    lines[114] = "1e300";
    lines[115] = "-1e300";
    lines[116] = "-5";
    lines[117] = "2147483647";
    lines[118] = "-2147483648";
    lines[119] = "2147483647";
    lines[120] = std::string(60, 'x') + " \"ä\", €";
    return lines;
}

// The name labels a failed assertion. A feed that returns false fails the test at once, before
// anything is saved.
struct Reader {
    const char* name;
    std::function<bool(SystemData&)> feed;  // false: the reader refused
};

const Reader kReaders[] = {
    {"own order 0 and 16",
     [](SystemData& d) {
         std::string error;
         return ParseOwnOrderFile(OwnOrderLines("0", "16"), d.OwnOrder, error);
     }},
    {"export: extreme numbers, odd texts, CR inside a line",
     [](SystemData& d) {
         d.GameCode = "v75";
         const std::string body =
             ExportLine(1, "1", "2147483647", "2147483647", "Quote \"Q\" Häst, €") +
             ExportLine(1, "2", "-2147483648", "-2147483648", "Carriage\rReturn") +
             ExportLine(1, "16", "EJ", "-1", "Sexton") + ExportLine(7, "9", "x", "99999999999999", "  ");
         return !ImportStartListExport(d, body, "example.org").refused;
     }},
    {"line layout: seven-digit and decimal percentages, sixteen horses",
     [](SystemData& d) {
         // Start number 99 with a seven-digit percentage, then a decimal-comma percentage, then
         // horses 3 to 16, so leg 1 holds sixteen horses.
         std::string rows = "99Nine\n\tD\t9999999%\t2,00\nDec\n\tD\t99,5%\t2,00\n";
         for (int i = 3; i <= 16; ++i) rows += "H" + std::to_string(i) + "\n\tD\t0%\t1,00\n";
         return !ImportLinePage(d, LinePage(rows), PageGame::V75).refused;
     }},
    {"tab layout: extreme percentages",
     [](SystemData& d) {
         std::string page = test::TabPage("V75", " ↑");
         // Each replace covers exactly the four characters of "\t23%" or "\t70%", so the tab stays
         // in front of the new number.
         page.replace(page.find("\t23%"), 4, "\t2147483647%");
         page.replace(page.find("\t70%"), 4, "\t-2147483648%");
         return !ImportTabPage(d, page, PageGame::V75).refused;
     }},
    {"Toto 75 distribution and start-list page",
     [](SystemData& d) {
         // Row 3 mixes a large number, a negative number and a non-number, and row 15 has only
         // non-numbers. Both pastes have to be accepted.
         const bool a = !PasteTotoDistributionText(d, "TOTO75-PELIN\n  3    99   -9   x\n 15   ab   cd\n").refused;
         const bool b = !PasteTotoStartListText(d,
                                               " Lähtölistat Vermo (15) la 14.12.\n\n"
                                               " T75-7 2100 m\n\n\n"
                                               "  1 \"Quoted\", horse € ä\n 15 Last\n",
                                               7)
                             .refused;
         return a && b;
     }},
    {"teletext pages: extreme percentages",
     [](SystemData& d) {
         std::string message;
         for (int page = 1; page <= 4; ++page)
             if (!ReadTeletextStartListPage(d, page, test::TeletextPageSource(true), message)) return false;
         // All sixteen rows carry the int maximum in all eight values, except row 2, which carries
         // the minimum, and row 3, which carries a quoted text. The result of the status read is
         // not checked.
         std::vector<std::vector<std::string>> rows(16, std::vector<std::string>(8, "2147483647"));
         rows[1] = std::vector<std::string>(8, "-2147483648");
         rows[2] = std::vector<std::string>(8, "\"x\", €");
         ReadTeletextStatusPage(d, test::StatusSource(rows));
         return true;
     }},
    {"scoring file: extreme values",
     [](SystemData& d) {
         ScoringFileCondition f;
         std::string error;
         if (!ParseScoringFile(ScoringLines(), f, error)) return false;
         ApplyScoringFile(d, 100, f);
         return true;
     }},
};

}  // namespace

TEST(SystemSaveRoundTrip, WhatTheReadersAcceptIsSavedAndLoadedAgain) {
    // The process id in the name keeps concurrent runs from sharing the file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("round_trip_" + std::to_string(::getpid()) + ".Tr7")).string();
    for (const Reader& reader : kReaders) {
        auto d = std::make_unique<SystemData>();
        FillAbcdDistributionTexts(*d);
        ASSERT_TRUE(reader.feed(*d)) << reader.name;
        ASSERT_TRUE(WriteTextLines(path, WriteSystemFile(*d, SystemFileWindowState{}))) << reader.name;
        std::vector<std::string> lines;
        // SIZE_MAX puts no limit on the lines read back.
        ASSERT_TRUE(ReadTextLines(path, lines, SIZE_MAX));
        LoadedSystem loaded;
        const SystemFileError error = ReadSystemFile(lines, *d, loaded);
        ASSERT_TRUE(error.ok()) << reader.name << ": " << SystemFileErrorText(error);
        // Only the SystemTables part of the system is compared, so fields outside it are not
        // checked by this round trip.
        EXPECT_TRUE(*loaded.tables == static_cast<const SystemTables&>(*d)) << reader.name;
    }
    std::filesystem::remove(path);
}
