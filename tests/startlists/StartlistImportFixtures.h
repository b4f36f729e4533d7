// Small copied pages for the import tests, written after the layouts the
// readers expect.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/SystemData.h"

namespace trabol::test {

// An earlier list with a sixteenth horse in every leg, scratched, with its
// percentage and odds: what a new list of fewer horses has to clear.
inline void SeedStartNumber16(SystemTables& d) {
    for (int leg = 1; leg <= 7; ++leg) {
        d.HorseLabels[leg][16] = "16 Old Horse";
        d.DriverNames[leg][16] = "Old Driver";
        d.PercentTexts[leg][16] = "31";
        d.LegPercentages[leg][16] = 31;
        d.HorsePresent[leg][16] = 1;
        d.HorseScratched[leg][16] = 1;
    }
}

// Whether start number 16 of `leg` is as an import clears it.
inline ::testing::AssertionResult StartNumber16Cleared(const SystemTables& d, int leg) {
    if (d.HorseLabels[leg][16].empty() && d.PercentTexts[leg][16].empty() && d.LegPercentages[leg][16] == 0 &&
        d.HorsePresent[leg][16] == 0 && d.HorseScratched[leg][16] == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "leg " << leg << " start number 16 still holds \"" << d.HorseLabels[leg][16]
                                         << "\", " << d.LegPercentages[leg][16] << " %, present "
                                         << d.HorsePresent[leg][16];
}

// `s` cut or filled with blanks to `width` characters.
inline std::string Pad(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

// A start-list page with two legs side by side; the right column begins at
// character 21.
inline std::string StartListPage(int left, int right, int leftHorses, int rightHorses) {
    std::string t = " Lähtölistat Vermo (15) la 14.12.\n";
    t += "\n";
    t += " " + Pad("T75-" + std::to_string(left) + " 2100 m", 19) + "Lähtö " + std::to_string(right) + " T75-" +
         std::to_string(right) + " 1609 m\n";
    t += "\n";
    t += " " + Pad(" 1 NOT READ", 19) + " 1 NOT READ\n";
    for (int n = 1; n <= std::max(leftHorses, rightHorses); ++n) {
        const std::string num = n < 10 ? " " + std::to_string(n) : std::to_string(n);
        std::string row = " " + Pad(n <= leftHorses ? num + " Left Horse " + std::to_string(n) : "", 19);
        if (n <= rightHorses) row += num + " Right Horse " + std::to_string(n) + "  Kuski";
        t += row + "\n";
    }
    return t;
}

// The line layout: every horse on a name line and a data line.  Leg 1 has
// three horses (the third scratched), the other legs two each.
inline std::string LinePageV75() {
    std::string t =
        "ATG\n"
        "Spel  V75-1 V75-2 V75-3 V75-4 V75-5 V75-6 V75-7\n"
        "V75-1 Solvalla\n"
        "14 dec 2024 16:20:00 uppdaterad\n"
        "Solvalla\n"
        "Lopp 4 Bronsdivisionen 2140 m\n"
        "Häst Kusk Streck V-odds\n"
        "1Ultion Face\n"
        "\tÖrjan Kihlström\t23%\t4,35\n"
        "12Brave Heart\n"
        "\tBjörn Goop\t7,5%\t12,80\n"
        "+ lägg till i spelet\n"
        "3Gone Fishing\n"
        "\tMagnus A Djuse\t2%\tEJ\n";
    for (int leg = 2; leg <= 7; ++leg) {
        const std::string n = std::to_string(leg);
        t += "V75-" + n + "\n";
        t += "x\n";
        t += "y\n";
        t += "Lopp " + n + " Klass II 1640 m\n";
        t += "Häst Kusk Streck V-odds\n";
        t += "1Horse " + n + "A\n";
        t += "\tDriver " + std::string(1, char('a' + leg)) + "\t40%\t2,10\n";
        t += "2Horse " + n + "B\n";
        t += "\tDriver X" + std::string(1, char('a' + leg)) + "\t60%\t1,55\n";
    }
    t += "Omsättning: V75 41 234 567 kr System: 12 345\n";
    return t;
}

// `text` with every `from` replaced by `to`.
inline std::string ReplacedAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The line layout of another game or another date line: the page of
// LinePageV75 with the game's leg markers and `dateLine` under leg 1.
inline std::string LinePage(const std::string& game, const std::string& dateLine) {
    return ReplacedAll(ReplacedAll(LinePageV75(), "V75-", game + "-"), "14 dec 2024 16:20:00 uppdaterad", dateLine);
}

// The tab layout: every leg marker on a line of its own and every horse one
// row of tab-separated fields.
inline std::string TabPage(const std::string& game, const std::string& driverTail) {
    std::string t = "ATG\nSpela " + game + "-1 " + game + "-2 " + game + "-3 " + game + "-4 " + game + "-5 " + game +
                    "-6 " + game + "-7\n";
    for (int leg = 1; leg <= 7; ++leg) {
        const std::string n = std::to_string(leg);
        t += game + "-" + n + "\n";
        t += leg == 1 ? "7 DEC 2024 LÖRDAG\n" : "x\n";
        t += leg == 1 ? "SOLVALLA\n" : "y\n";
        t += "LOPP " + n + " BRONSDIVISIONEN\n";
        t += "HÄST\tKUSK\tSTRECK\tV-ODDS\n";
        if (leg == 1) {
            t += "1Ultion Face\tÖrjan Kihlström" + driverTail + "\t23%\t4,357\t\n";
            t += "2Brave Heart\tBjörn Goop" + driverTail + "\t70%\t4,5\t\n";
            t += "3Gone Fishing\tMagnus A Djuse" + driverTail + "\t7%\tEJ\t\n";
        } else {
            t += "1Horse " + n + "A\tDriver " + n + "A" + driverTail + "\t40%\t2,10\t\n";
            t += "2Horse " + n + "B\tDriver " + n + "B" + driverTail + "\t60%\t1,55\t\n";
        }
    }
    t += "OMSÄTTNING 41 234 567 KR\n";
    return t;
}

// The GS75 tab page of another day, 30 November 2024, none of whose horses
// runs in the other pages here.
inline std::string AnotherDaysTabPage() {
    std::string page = TabPage("GS75", "");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"7 DEC 2024", "30 NOV 2024"}, {"Horse ", "Other "},
                                   {"Ultion Face", "Oslo Face"}, {"Brave Heart", "Bold Heart"}, {"Gone Fishing", "Gone West"}})
        page = ReplacedAll(page, from, to);
    return page;
}

// ---- Teletext pages as the fetch chain loads them -----------------------------------

inline std::string Cell(const std::string& colour, const std::string& text) {
    return "<font color=\"#" + colour + "\">" + text + "</font>";
}

// A start-list row of two legs: name, then the extra text in blue.
inline std::string HorseRow(const std::string& left, const std::string& leftExtra, const std::string& right,
                     const std::string& rightExtra, bool leftRed = false) {
    return "<pre>" + Cell(leftRed ? "FF0000" : "000000", left) + Cell("0080FF", leftExtra) + "   " +
           Cell("000000", right) + Cell("0080FF", rightExtra);
}

// Page lines 0..40: the page's text from line 20 on.
inline std::string TeletextPageSource(bool withStartList) {
    std::string t;
    for (int i = 0; i < 20; ++i) t += "<meta line " + std::to_string(i) + ">\n";
    t += "<big>" + Cell("000000", std::string(withStartList ? "T75" : "TTT") + " L&Auml;HT&Ouml;LISTAT 1-2</big>") + "\n";
    t += "\n\n";
    t += Cell("000000", "L&auml;ht&ouml; 1 2100m  L2 1609m auto" + std::string(12, ' ')) + "\n";
    t += Cell("000000", "ryhm&auml; A  ryhm&auml; B" + std::string(20, ' ')) + "\n";
    for (int h = 1; h <= 16; ++h) {
        const std::string n = (h < 10 ? " " : "") + std::to_string(h);
        if (h <= 12) t += HorseRow(n + " H&auml;st " + n + "      ", "a.12" + std::to_string(h % 10), n + " R " + n + "   ", "b.1" + std::to_string(h % 10), h == 3) + "\n";
        else t += HorseRow("      ", "", "     ", "") + "\n";
    }
    return t;
}

inline std::string StatusRow(int h, const std::vector<std::string>& values) {
    std::string row = Cell("FFFFFF", (h < 10 ? " " : "") + std::to_string(h));
    if (h <= 9) row += Cell("FFFFFF", "--");
    for (const std::string& v : values) row += Cell("FFFF00", v);
    return row;
}

inline std::string StatusSource(const std::vector<std::vector<std::string>>& rows) {
    std::string t;
    for (int i = 0; i < 20; ++i) t += "<x>\n";
    t += "<b>TOTO75 TILANNE 14.12. KLO 18.00</b>\n\n\n";
    for (int h = 1; h <= 16; ++h) {
        if (h == 9) t += "\n";
        t += StatusRow(h, rows[std::size_t(h - 1)]) + "\n";
    }
    return t;
}

}  // namespace trabol::test
