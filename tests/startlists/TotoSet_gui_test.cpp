// A Toto 75 set pasted on the board, page by page, as a player copies the
// teletext pages from the browser: the board and the estimates belong to the
// race day of those pages, whatever list was there before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "another_race.h"
#include "StartlistImportFixtures.h"
#include "core/FormsUi.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "race_view.h"
#include "reduction/TUtdelningen.h"
#include "startlists/BoardOrder.h"
#include "startlists/PastedToto.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

constexpr int kTotoHorses = 8;    // every leg of the Toto 75 pages
constexpr int kSwedishHorses = 12;

// The public percentage of start number n in a leg of the Toto 75 pages: the
// same eight values in every leg, shifted, so that every leg has another
// favourite; each leg adds up to 100.
// `later`: the same values a step on, as the page shows them later in the day.
int TotoPercent(int leg, int n, int later = 0) {
    static const int kValues[kTotoHorses] = {5, 22, 9, 14, 30, 3, 11, 6};
    return kValues[(n - 1 + leg + later) % kTotoHorses];
}

// `s` filled with blanks to `width` characters (not bytes: the names hold
// "ä" and "ö").
std::string Pad(std::string s, std::size_t width) {
    const auto chars = std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (std::size_t(chars) < width) s.append(width - std::size_t(chars), ' ');
    return s;
}

std::string TwoDigits(int v) { return v < 10 ? " " + std::to_string(v) : std::to_string(v); }

std::string TotoName(int leg, int n) {
    static const char* const kNames[kTotoHorses] = {"Aatos Salama", "Bellan Tähti", "Callela",   "Diivan Poika",
                                                    "Eetu Kulta",   "Frans Veikko", "Gigolo Hu", "Hurja Heppa"};
    return kNames[n - 1] + std::string(" ") + std::to_string(leg);
}

// The distribution page as the browser copies it: two lines of the page
// head, the marker line, the column heading, a row per start number.
std::string TotoDistributionPage(int later = 0) {
    std::string t = " YLE TEKSTI-TV 462  la 14.12. 18:05\n\n TOTO75-PELIN PELIJAKAUMA (%)  la 14.12.\n";
    t += "  Nro   1.   2.   3.   4.   5.   6.   7.\n";
    for (int n = 1; n <= kTotoHorses; ++n) {
        std::string row = " " + TwoDigits(n) + "    ";
        for (int leg = 1; leg <= 7; ++leg) row += TwoDigits(TotoPercent(leg, n, later)) + "   ";
        t += row + "\n";
    }
    t += "\n Vaihto 1 234 567 e\n";
    return t;
}

// The left column of a start-list row: characters 2 to 22.
std::string TotoRowPart(int leg, int n) { return Pad(TwoDigits(n) + " " + TotoName(leg, n), 21); }

// A start-list page of legs `left` and left + 1 side by side (page "L 7":
// leg 7 alone).
std::string TotoStartListPage(int left) {
    const bool two = left < 7;
    std::string t = " YLE TEKSTI-TV 463\n Lähtölistat Vermo (lauantai) la 14.12.\n\n";
    std::string heading = " " + Pad("Lähtö " + std::to_string(left) + " T75-" + std::to_string(left), 21);
    if (two) heading += "Lähtö " + std::to_string(left + 1) + " T75-" + std::to_string(left + 1) + " 2100 m";
    t += heading + "\n";
    t += " " + Pad("2100 m auto", 21) + (two ? "2100 m volt" : "") + "\n";
    t += "\n";
    for (int n = 1; n <= kTotoHorses; ++n) {
        std::string row = " " + TotoRowPart(left, n);
        if (two) row += TotoRowPart(left + 1, n);
        t += row + "\n";
    }
    return t;
}

// A GS75 list of the tab layout: twelve horses a leg, the fifth scratched.
std::string SwedishTabList() {
    std::string t = "ATG\nSpela GS75-1 GS75-2 GS75-3 GS75-4 GS75-5 GS75-6 GS75-7\n";
    for (int leg = 1; leg <= 7; ++leg) {
        const std::string l = std::to_string(leg);
        t += "GS75-" + l + "\n";
        t += leg == 1 ? "7 DEC 2024 LÖRDAG\n" : "x\n";
        t += leg == 1 ? "SOLVALLA\n" : "y\n";
        t += "LOPP " + std::to_string(leg + 3) + " BRONSDIVISIONEN\n";
        t += "HÄST\tKUSK\tSTRECK\tV-ODDS\n";
        for (int h = 1; h <= kSwedishHorses; ++h) {
            const std::string n = std::to_string(h);
            t += n + "Svensk Häst " + l + "-" + n + "\tKusk " + l + "-" + n + "\t" + std::to_string(20 - h) + "%\t" +
                 (h == 5 ? "EJ" : n + ",35") + "\t\n";
        }
    }
    t += "OMSÄTTNING 41 234 567 KR\n";
    return t;
}

class TotoSetTest : public test::FreshProgramTest {
protected:
    static void Copy(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }
    static void PasteDistribution(int later = 0) {
        Copy(TotoDistributionPage(later));
        Forms().Data->Button28Click();
    }
    static void PasteStartLists() {
        const struct {
            int left;
            void (TData::*button)();
        } pages[] = {{1, &TData::Button24Click}, {3, &TData::Button25Click}, {5, &TData::Button26Click},
                     {7, &TData::Button27Click}};
        for (const auto& p : pages) {
            Copy(TotoStartListPage(p.left));
            (Forms().Data->*p.button)();
        }
    }
    static void ImportSwedishList() {
        Copy(SwedishTabList());
        test::Press(Forms().ATGBrowser->KnGS75);
        ASSERT_EQ(Sys().HorsePresent[7][kSwedishHorses], 1);
        ASSERT_EQ(Sys().StartListGame, "GS75");
    }
    static int HorseAt(int leg, int slot) {
        for (int h = 1; h <= kHorses; ++h)
            if (Forms().Data->HorsePanel[leg][h]->isVisible() && SlotAt(Forms().Data->HorsePanel[leg][h]->y()) == slot)
                return h;
        return 0;
    }
    // The payout window's shares of the public ("LFP") after "Laske".
    static std::string PublicPayoutShares() {
        test::Press(Find<QPushButton>(Forms().V75x, "Button46"));
        TUtdelningen* u = Forms().Utdelningen;
        EXPECT_TRUE(u->isVisible());
        EXPECT_EQ(u->Label7->caption(), QStringLiteral("Jakauma 7 oikein [€]"));
        u->Button1->click();
        QStringList shares;
        for (int k = 1; k <= 15; ++k) shares << u->LFP[k]->caption();
        u->Close();
        return shares.join(" | ").toStdString();
    }
};

}  // namespace

TEST_F(TotoSetTest, TheBoardAndTheEstimatesFollowTheTotoPagesAlone) {
    const struct Case {
        const char* name;
        std::function<void()> before;
        bool distributionFirst;
    } cases[] = {
        {"on a fresh start", [] {}, true},
        {"after a GS75 list, distribution first", [] { ImportSwedishList(); }, true},
        {"after a GS75 list, distribution last", [] { ImportSwedishList(); }, false},
    };
    std::string firstShares;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FreshProgram(',');
        c.before();
        Forms().Data->Show();
        if (c.distributionFirst) PasteDistribution();
        PasteStartLists();
        if (!c.distributionFirst) PasteDistribution();
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();

        // The tables hold the Toto pages and nothing else.
        const SystemData& d = Sys();
        for (int leg = 1; leg <= 7; ++leg) {
            for (int h = 1; h <= kHorses; ++h) {
                const bool named = h <= kTotoHorses;
                SCOPED_TRACE("leg " + std::to_string(leg) + " start number " + std::to_string(h));
                EXPECT_EQ(d.HorseLabels[leg][h], named ? TotoRowPart(leg, h) : "");
                EXPECT_EQ(d.HorsePresent[leg][h], named ? 1 : 0);
                EXPECT_EQ(d.LegPercentages[leg][h], named ? TotoPercent(leg, h) : 0);
                EXPECT_EQ(d.DriverNames[leg][h], "");
                EXPECT_EQ(d.OddsTextCopies[leg][h], "");
                EXPECT_EQ(d.HorseOdds[leg][h], 0);
                EXPECT_EQ(d.HorseScratched[leg][h], 0);
                EXPECT_EQ(d.HorseExtraTexts[leg][h], "");
            }
            for (int line = 1; line <= 10; ++line) EXPECT_EQ(d.RaceInfoLines[leg][line], "");
        }
        EXPECT_EQ(d.StartListTrack, "");
        EXPECT_EQ(d.TrackName, "Vermo ");
        EXPECT_EQ(d.StartListsExist, 1);
        EXPECT_EQ(d.PercentagesExist, 1);
        EXPECT_EQ(d.AllLegsHavePercentages, 1);

        // The board shows them, and "Prosentti" orders every leg by them.
        TData* board = Forms().Data;
        EXPECT_FALSE(board->caption().contains(QStringLiteral("GS75"))) << board->caption().toStdString();
        EXPECT_FALSE(board->caption().contains(QStringLiteral("SOLVALLA"))) << board->caption().toStdString();
        test::Press(Find<QPushButton>(board, "Button2"));
        EXPECT_EQ(board->Lordning->text(), QStringLiteral("prosentti"));
        for (int leg = 1; leg <= 7; ++leg) {
            SCOPED_TRACE("leg " + std::to_string(leg));
            EXPECT_EQ(board->S[leg]->text(), QString());
            for (int h = 1; h <= kHorses; ++h) {
                const bool named = h <= kTotoHorses;
                EXPECT_EQ(board->HorsePanel[leg][h]->isVisible(), named) << h;
                EXPECT_EQ(board->HLabel[leg][h]->text().toStdString(), named ? TotoRowPart(leg, h) : "") << h;
                EXPECT_FALSE(board->HLabel[leg][h]->font().strikeOut()) << h;
                if (named) {
                    EXPECT_EQ(board->PLabel[leg][h]->text().toStdString(), TwoDigits(TotoPercent(leg, h))) << h;
                }
                if (h <= 15) {
                    EXPECT_EQ(board->KLabel[leg][h]->text(), QString()) << h;
                    EXPECT_EQ(board->OLabel[leg][h]->text(), QString()) << h;
                }
            }
            std::vector<int> byPercent;
            for (int n = 1; n <= kTotoHorses; ++n) byPercent.push_back(n);
            std::stable_sort(byPercent.begin(), byPercent.end(),
                             [leg](int a, int b) { return TotoPercent(leg, a) > TotoPercent(leg, b); });
            for (int slot = 1; slot <= kTotoHorses; ++slot)
                EXPECT_EQ(HorseAt(leg, slot), byPercent[std::size_t(slot - 1)]) << "slot " << slot;
        }

        // The payout window reckons with the Toto pages: the same shares
        // whatever list stood on the board before them.
        const std::string shares = PublicPayoutShares();
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        EXPECT_NE(shares, QStringList(15, QStringLiteral("0 %")).join(" | ").toStdString());
        if (firstShares.empty()) firstShares = shares;
        else EXPECT_EQ(shares, firstShares);
    }
}

// A Toto 75 set saved and opened again in a fresh program belongs to the
// same race day: the percentages pasted later update it and leave the rest of
// the list, so that a save afterwards changes the percentages alone.
TEST_F(TotoSetTest, ALoadedSetTakesTheLaterPercentagesAndKeepsItsList) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::FreshProgram(',');
    Forms().Data->Show();
    PasteStartLists();
    PasteDistribution();
    test::SaveSystemAs(dir.filePath("lauantai.Tr7"));

    test::FreshProgram(',');
    test::LoadSystemFrom(dir.filePath("lauantai.Tr7"));
    Forms().Data->Show();
    test::SaveSystemAs(dir.filePath("avattu.Tr7"));
    PasteDistribution(1);
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    const SystemData& d = Sys();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= kTotoHorses; ++h) {
            SCOPED_TRACE("leg " + std::to_string(leg) + " start number " + std::to_string(h));
            EXPECT_EQ(d.HorseLabels[leg][h], TotoRowPart(leg, h));
            EXPECT_EQ(d.HorsePresent[leg][h], 1);
            EXPECT_EQ(d.LegPercentages[leg][h], TotoPercent(leg, h, 1));
        }
    EXPECT_EQ(d.TrackName, "Vermo ");

    // Each changed percentage changes its two lines (text and value), and no
    // other line changes.
    test::SaveSystemAs(dir.filePath("myohemmin.Tr7"));
    const QList<QByteArray> opened = test::Bytes(dir.filePath("avattu.Tr7")).split('\n');
    const QList<QByteArray> again = test::Bytes(dir.filePath("myohemmin.Tr7")).split('\n');
    ASSERT_EQ(again.size(), opened.size());
    std::vector<std::string> changed, expected;
    for (qsizetype i = 0; i < opened.size(); ++i)
        if (opened[i] != again[i])
            changed.push_back(opened[i].trimmed().toStdString() + " -> " + again[i].trimmed().toStdString());
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= kTotoHorses; ++h) {
            const int was = TotoPercent(leg, h), now = TotoPercent(leg, h, 1);
            if (was != now) expected.insert(expected.end(), 2, std::to_string(was) + " -> " + std::to_string(now));
        }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(changed, expected);
}

// ---- Pages of another day than the set held ------------------------------------------

namespace {

// The set held before the pages of 14.12: Saturday 21.12's, three horses a
// leg, pasted in a program started afresh or left by another race.
void HoldSetOf2112(const QString& folder, bool afresh) {
    if (afresh) {
        test::PasteTotoSet(test::AnotherDaysTotoPage);
    } else {
        test::ShowAnotherRace(folder, test::AnotherRace::Toto75);
    }
    ASSERT_NE(Sys().HorseLabels[7][3].find("Varsa"), std::string::npos);
    ASSERT_TRUE(Forms().V75x->caption().contains(QStringLiteral("21.12")));
}

void PastePage(int left) {
    QApplication::clipboard()->setText(QString::fromStdString(TotoStartListPage(left)));
    TData* board = Forms().Data;
    if (left == 1) board->Button24Click();
    if (left == 3) board->Button25Click();
    if (left == 5) board->Button26Click();
    if (left == 7) board->Button27Click();
}

// The tables and the board hold the horses of the pages of 14.12 pasted
// (`pages`: their left legs) and no other; `distribution`: with its
// percentages.
void ExpectOnlyTheHorsesOf1412(const std::vector<int>& pages, bool distribution) {
    const SystemData& d = Sys();
    for (int leg = 1; leg <= 7; ++leg) {
        const bool pasted = std::find(pages.begin(), pages.end(), leg % 2 == 0 ? leg - 1 : leg) != pages.end();
        for (int h = 1; h <= kHorses; ++h) {
            SCOPED_TRACE("leg " + std::to_string(leg) + " start number " + std::to_string(h));
            const bool named = pasted && h <= kTotoHorses;
            EXPECT_EQ(d.HorseLabels[leg][h], named ? TotoRowPart(leg, h) : "");
            EXPECT_EQ(d.HorsePresent[leg][h], named ? 1 : 0);
            EXPECT_EQ(Forms().Data->HorsePanel[leg][h]->isHidden(), !named);
            if (distribution) {
                EXPECT_EQ(d.LegPercentages[leg][h], h <= kTotoHorses ? TotoPercent(leg, h) : 0);
            }
        }
    }
}

// Whether the three captions name 14.12 and not 21.12.
::testing::AssertionResult CaptionsName1412() {
    for (Form* w : std::initializer_list<Form*>{Forms().V75x, Forms().Data, Forms().Grafik}) {
        const QString c = w->caption();
        if (!c.contains(QStringLiteral(" 14.12")) || c.contains(QStringLiteral("21.12")))
            return ::testing::AssertionFailure() << w->objectName().toStdString() << ": " << c.toStdString();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// Runs `bring` on the set of 21.12 held in a program started afresh and in
// one left by another race.  The first page of 14.12 asks once before the
// set of 21.12 goes, and is answered yes.
static void OnTheSetOf2112(const std::function<void()>& bring) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool afresh : {true, false}) {
        SCOPED_TRACE(afresh ? "afresh" : "after another race");
        test::FreshProgram();
        HoldSetOf2112(dir.path(), afresh);
        Dialogs().messages.clear();
        bring();
        EXPECT_EQ(Dialogs().messages, QStringList{QString::fromStdString(AnotherDaysSetQuestion("21.12", "14.12"))});
    }
}

// The pages of 14.12 pasted on the set of 21.12 begin a set of their own:
// the legs they do not name hold no horse of 21.12, and the captions name
// 14.12.
TEST_F(TotoSetTest, PagesOfAnotherDayBeginASetOfTheirOwn) {
    for (const std::vector<int>& pages : {std::vector<int>{3, 5, 7}, std::vector<int>{1}}) {
        SCOPED_TRACE(pages.size() == 1 ? "L 1-2" : "L 3-4 .. L 7");
        OnTheSetOf2112([&pages] {
            for (int left : pages) PastePage(left);
            ExpectOnlyTheHorsesOf1412(pages, false);
            EXPECT_TRUE(CaptionsName1412());
        });
    }
}

// The first page of another day names the set's track and day, whichever
// page it is; the later pages of that day are added to it.
TEST_F(TotoSetTest, TheFirstPageOfAnotherDayNamesTheSetsDay) {
    OnTheSetOf2112([] {
        PastePage(3);
        EXPECT_TRUE(CaptionsName1412());
        EXPECT_EQ(Sys().TrackName, "Vermo ");
        EXPECT_EQ(Sys().BetFileDate, "14.12");
        PastePage(5);
        EXPECT_EQ(Sys().HorseLabels[3][1], TotoRowPart(3, 1));
        EXPECT_EQ(Sys().HorseLabels[6][8], TotoRowPart(6, 8));
        EXPECT_TRUE(CaptionsName1412());
    });
}

// The distribution of another day begins a set of that day too: its
// percentages are given to no horse of 21.12.
TEST_F(TotoSetTest, ADistributionOfAnotherDayBeginsASetOfItsOwn) {
    OnTheSetOf2112([] {
        PasteDistribution();
        ExpectOnlyTheHorsesOf1412({}, true);
        EXPECT_TRUE(CaptionsName1412());
    });
}

// ---- The day of a set, whichever page names it -------------------------------------------

namespace {

// A page of the fixtures' set as the site gives it on another day: `day`
// ("19.12") in place of 14.12, or no day at all where `day` is empty.
std::string OnDay(const std::string& page, const std::string& day) {
    return day.empty() ? test::ReplacedAll(page, " la 14.12.", "") : test::ReplacedAll(page, "14.12.", day + ".");
}

// `text` pasted with the button of "Pros." (`left` 0) or of the start-list
// page with left leg `left`, with `yes` as the answer to any question; what
// it showed.
QStringList PasteAsPage(int left, const std::string& text, bool yes = true) {
    Dialogs().messages.clear();
    Dialogs().defaultAnswer = yes;
    QApplication::clipboard()->setText(QString::fromStdString(text));
    TData* board = Forms().Data;
    if (left == 0) board->Button28Click();
    if (left == 1) board->Button24Click();
    if (left == 3) board->Button25Click();
    if (left == 5) board->Button26Click();
    if (left == 7) board->Button27Click();
    Dialogs().defaultAnswer = true;
    const QStringList shown = Dialogs().messages;
    Dialogs().messages.clear();
    return shown;
}

// "Pros." (`left` 0) or the start-list page with left leg `left`, of `day`,
// pasted with `yes` as the answer to any question; what it showed.
QStringList PasteOfDay(int left, const std::string& day, bool yes = true, int later = 0) {
    return PasteAsPage(left, OnDay(left == 0 ? TotoDistributionPage(later) : TotoStartListPage(left), day), yes);
}

// The whole set of `day` pasted, pages first, as the README tells; a
// question about the set held before is answered yes.
void HoldWholeSetOf(const std::string& day) {
    for (int left : {1, 3, 5, 7, 0}) PasteOfDay(left, day);
    ASSERT_EQ(Sys().HorseLabels[7][kTotoHorses], TotoRowPart(7, kTotoHorses));
    ASSERT_EQ(Sys().LegPercentages[7][1], TotoPercent(7, 1));
}

// The one question before a page of `pageDay` replaces the set of `heldDay`.
QStringList QuestionOf(const std::string& heldDay, const std::string& pageDay) {
    return {QString::fromStdString(AnotherDaysSetQuestion(heldDay, pageDay))};
}

// Whether the three captions name `day` and not `notDay`.
::testing::AssertionResult CaptionsName(const std::string& day, const std::string& notDay = "") {
    for (Form* w : std::initializer_list<Form*>{Forms().V75x, Forms().Data, Forms().Grafik}) {
        const std::string c = w->caption().toStdString();
        if (c.find(" " + day + " ") == std::string::npos || (!notDay.empty() && c.find(notDay) != std::string::npos))
            return ::testing::AssertionFailure() << w->objectName().toStdString() << ": " << c;
    }
    return ::testing::AssertionSuccess();
}

// The bet-file window's date, first leg and track code as it opens.
std::string BetFileFieldsShown() {
    TATGFilform* w = Forms().ATGFilform;
    w->Show();
    const QString shown = w->Edit1->text() + u'|' + w->Editforstaavdelning->text() + u'|' + w->Edit3->text();
    w->Close();
    return shown.toStdString();
}

void TypeBetFileFields(const QString& date, const QString& firstLeg, const QString& code) {
    TATGFilform* w = Forms().ATGFilform;
    w->Show();
    test::TypeBetFileFields(w, date, firstLeg, code);
    w->Close();
}

// The start numbers of a leg from the largest percentage down.
std::vector<int> ByPercent(int leg, int later = 0) {
    std::vector<int> order;
    for (int n = 1; n <= kTotoHorses; ++n) order.push_back(n);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return TotoPercent(leg, a, later) > TotoPercent(leg, b, later); });
    return order;
}

// Runs `check` in a program started afresh and after each other race.
void InEveryStartState(const std::function<void(const QString& folder)>& check) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (test::StartState start : test::kEveryStartState) {
        SCOPED_TRACE(test::Describe(start));
        test::StartIn(start, dir.path());
        Forms().Data->Show();
        Dialogs().messages.clear();
        check(dir.path());
    }
}

}  // namespace

// "Pros." names its set's day as the start-list pages do: a set of "Pros."
// alone is the race of its day, and next week's "Pros." shows none of what
// was typed for it.
TEST_F(TotoSetTest, TheDistributionNamesItsSetsDay) {
    InEveryStartState([](const QString&) {
        PasteOfDay(0, "14.12");
        EXPECT_EQ(Sys().StartListDate, "14.12");
        EXPECT_TRUE(CaptionsName("14.12"));
        EXPECT_EQ(BetFileFieldsShown(), "14.12|5|");
        TypeBetFileFields(QStringLiteral("14.12"), QStringLiteral("3"), QStringLiteral("QX"));
        EXPECT_EQ(BetFileFieldsShown(), "14.12|3|QX");

        EXPECT_EQ(PasteOfDay(0, "28.12"), QuestionOf("14.12", "28.12"));
        EXPECT_TRUE(CaptionsName("28.12", "14.12"));
        EXPECT_EQ(BetFileFieldsShown(), "28.12|5|");
    });
}

// A list of no day is a race of its own: a new one shows no first leg, own
// code or date typed for another; its own come back with its file, and stay
// while it is held.
TEST_F(TotoSetTest, AListOfNoDayIsARaceOfItsOwn) {
    InEveryStartState([](const QString& folder) {
        const QString saved = QDir(folder).filePath(QStringLiteral("ei_paivaa.Tr7"));
        QFile::remove(saved);
        ImportSwedishList();
        EXPECT_TRUE(PasteOfDay(0, "").isEmpty());
        ASSERT_EQ(Sys().StartListDate, "");
        EXPECT_EQ(BetFileFieldsShown(), "|5|");
        TypeBetFileFields(QStringLiteral("14.12"), QStringLiteral("3"), QStringLiteral("QX"));
        test::SaveSystemAs(saved);
        EXPECT_TRUE(PasteOfDay(0, "", true, 1).isEmpty());
        EXPECT_EQ(BetFileFieldsShown(), "14.12|3|QX") << "the same list, held";

        ImportSwedishList();
        EXPECT_TRUE(PasteOfDay(0, "").isEmpty());
        EXPECT_EQ(BetFileFieldsShown(), "|5|") << "another list of no day";

        test::LoadSystemFrom(saved);
        EXPECT_EQ(BetFileFieldsShown(), "14.12|3|QX") << "its own, loaded";
    });
}

// A page of another day than the set held asks first, naming both days:
// "Ei" leaves the set, the windows and the page unpasted; "Kyllä" begins the
// set of the page's day.
TEST_F(TotoSetTest, APageOfAnotherDayAsksBeforeTheSetIsReplaced) {
    EXPECT_EQ(QuestionOf("12.12", "19.12").front().toStdString(),
              "Sivu on toisen päivän listasta. Aloitetaanko uusi lista 19.12 listan 12.12 tilalle? "
              "Listan 12.12 hevoset ja pelijakauma poistetaan.");
    for (const int page : {3, 0}) {
        SCOPED_TRACE(page == 0 ? "Pros." : "L 3-4");
        InEveryStartState([page](const QString&) {
            HoldWholeSetOf("14.12");
            auto seen = [] {
                std::string s = Forms().V75x->caption().toStdString() + "\n" + Forms().Data->caption().toStdString() +
                                "\n" + Forms().Grafik->caption().toStdString() + "\n" +
                                Forms().Data->Lordning->text().toStdString() + "\n";
                for (int leg = 1; leg <= 7; ++leg)
                    for (int slot = 1; slot <= kTotoHorses; ++slot) {
                        const int h = HorseAt(leg, slot);
                        if (h == 0) continue;
                        s += std::to_string(h) + " " + Forms().Data->HLabel[leg][h]->text().toStdString() + " " +
                             Forms().Data->PLabel[leg][h]->text().toStdString() + "\n";
                    }
                return s;
            };
            const auto before = std::make_unique<SystemTables>(Sys());
            const std::string shownBefore = seen();

            EXPECT_EQ(PasteOfDay(page, "19.12", false), QuestionOf("14.12", "19.12"));
            before->PastePageCode = Sys().PastePageCode;  // the button's own record of its page
            EXPECT_TRUE(static_cast<const SystemTables&>(Sys()) == *before);
            EXPECT_EQ(seen(), shownBefore);

            EXPECT_EQ(PasteOfDay(page, "19.12", true), QuestionOf("14.12", "19.12"));
            EXPECT_TRUE(CaptionsName("19.12", "14.12"));
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= kTotoHorses; ++h) {
                    SCOPED_TRACE("leg " + std::to_string(leg) + " start number " + std::to_string(h));
                    const bool named = page != 0 && (leg == page || leg == page + 1);
                    EXPECT_EQ(Sys().HorseLabels[leg][h], named ? TotoRowPart(leg, h) : "");
                    EXPECT_EQ(Sys().LegPercentages[leg][h], page == 0 ? TotoPercent(leg, h) : 0);
                }
        });
    }
}

// Pages in another order keep their days apart: a page names its set's day
// whichever comes first, and a later page of another day asks.
TEST_F(TotoSetTest, PagesInAnotherOrderKeepTheirDaysApart) {
    InEveryStartState([](const QString&) {
        PasteOfDay(3, "14.12");
        EXPECT_EQ(PasteOfDay(5, "21.12", false), QuestionOf("14.12", "21.12"));
        EXPECT_TRUE(CaptionsName("14.12", "21.12"));
        EXPECT_EQ(Sys().HorseLabels[3][1], TotoRowPart(3, 1));
        EXPECT_EQ(Sys().HorseLabels[5][1], "");

        PasteOfDay(0, "28.11");
        EXPECT_TRUE(CaptionsName("28.11"));
        EXPECT_EQ(PasteOfDay(1, "14.12"), QuestionOf("28.11", "14.12"));
        EXPECT_TRUE(CaptionsName("14.12", "28.11"));
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= kHorses; ++h) EXPECT_EQ(Sys().LegPercentages[leg][h], 0) << leg << "," << h;
    });
}

// A clock time in a heading is no day, though Finnish writes it with a point
// ("klo 18.05", "klo. 18.05", the Swedish "kl. 18.05"): a page whose heading gives only a time adds to the set held
// without a question, and alone begins a set of no day; a time beside the
// day leaves the day the page's.
TEST_F(TotoSetTest, AClockTimeInAHeadingIsNoDay) {
    const std::string distribution = "PELIJAKAUMA (%)  la 14.12.", startList = "Vermo (lauantai) la 14.12.";
    const struct Case {
        int left;  // 0: "Pros."
        std::string heading, day;
    } cases[] = {
        {0, "PELIJAKAUMA (%) klo 18.05", ""},
        {0, "PELIJAKAUMA (%) klo 9.30", ""},
        {3, "Vermo (lauantai) klo 18.05", ""},
        {3, "Vermo (lauantai) klo 18.05 la 14.12", "14.12"},
        {0, "PELIJAKAUMA (%) 14.12 klo 18.05", "14.12"},
        {0, "PELIJAKAUMA (%) klo. 18.05", ""},
        {3, "Vermo (lauantai) kl. 9.30", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const std::string page = c.left == 0 ? test::ReplacedAll(TotoDistributionPage(), distribution, c.heading)
                                             : test::ReplacedAll(TotoStartListPage(c.left), startList, c.heading);
        InEveryStartState([&](const QString&) {
            HoldWholeSetOf("14.12");
            EXPECT_EQ(PasteAsPage(c.left, page, false), QStringList());
            EXPECT_TRUE(CaptionsName("14.12"));
            EXPECT_EQ(Sys().HorseLabels[1][1], TotoRowPart(1, 1));
            EXPECT_EQ(BetFileFieldsShown(), "14.12|1|H");  // "L 1-2" names race 1 and Vermo
        });
        // Alone, in a program started afresh: the set has the page's day or
        // none, never the time's.
        test::FreshProgram();
        EXPECT_EQ(PasteAsPage(c.left, page), QStringList());
        EXPECT_EQ(Sys().StartListDate, c.day);
        for (const QString& caption : {Forms().V75x->caption(), Forms().Data->caption(), Forms().Grafik->caption()}) {
            EXPECT_FALSE(caption.contains(QStringLiteral("18.5")) || caption.contains(QStringLiteral("9.3"))) << caption.toStdString();
        }
        EXPECT_EQ(BetFileFieldsShown(), c.day + "|5|");
    }
}

// A heading whose day cannot be read adds its page to the set held and
// keeps the set's day: a later page of another day still asks.
TEST_F(TotoSetTest, AHeadingOfNoDayKeepsTheSetsDay) {
    for (const std::string& noDay : {std::string(), std::string("31.2")}) {
        SCOPED_TRACE(noDay.empty() ? "no day" : noDay);
        InEveryStartState([&noDay](const QString&) {
            HoldWholeSetOf("14.12");
            EXPECT_TRUE(PasteOfDay(1, noDay).isEmpty());
            EXPECT_EQ(Sys().StartListDate, "14.12");
            EXPECT_EQ(Sys().BetFileDate, "14.12");
            EXPECT_TRUE(CaptionsName("14.12"));
            EXPECT_EQ(Sys().HorseLabels[3][1], TotoRowPart(3, 1));
            EXPECT_EQ(PasteOfDay(3, "21.12", false), QuestionOf("14.12", "21.12"));
        });
    }
}

// Percentages that arrive while the board is ordered by "prosentti" order
// it: the label tells the order shown, and the own order seeded from a set of
// no percentages takes their order as its first.  A set of no day held
// (percentages alone) takes the pages as its own, and its own order stays the
// one its percentages gave.
TEST_F(TotoSetTest, PercentagesThatArriveUnderProsenttiOrderTheBoard) {
    InEveryStartState([](const QString&) {
        TData* board = Forms().Data;
        const bool joinsASetOfNoDay = Sys().ListSource == StartListSource::Toto75 && Sys().StartListDate.empty();
        const auto ownBefore = Sys().OwnOrder;
        auto expectOrder = [](int later) {
            for (int leg = 1; leg <= 7; ++leg) {
                const std::vector<int> order = ByPercent(leg, later);
                for (int slot = 1; slot <= kTotoHorses; ++slot)
                    EXPECT_EQ(HorseAt(leg, slot), order[std::size_t(slot - 1)]) << "leg " << leg << " slot " << slot;
            }
        };
        for (int left : {1, 3, 5, 7}) PasteOfDay(left, "14.12");
        PasteOfDay(0, "14.12");
        EXPECT_EQ(board->Lordning->text(), QStringLiteral("prosentti"));
        expectOrder(0);

        // Later in the day: the board follows, the own order stays.
        PasteOfDay(0, "14.12", true, 1);
        EXPECT_EQ(board->Lordning->text(), QStringLiteral("prosentti"));
        expectOrder(1);
        test::Press(Find<QPushButton>(board, "Button5"));  // "Oma"
        EXPECT_EQ(board->Lordning->text(), QStringLiteral("oma"));
        if (!joinsASetOfNoDay) {
            expectOrder(0);
            return;
        }
        for (int leg = 1; leg <= 7; ++leg)
            for (int slot = 1; slot <= kTotoHorses; ++slot)
                EXPECT_EQ(HorseAt(leg, slot), ownBefore[std::size_t(leg)][std::size_t(slot)]) << "leg " << leg << " slot " << slot;
    });
}
