#include "output/BetFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BetFileFixture.h"

namespace trabol {
namespace {

using test::AddCoupon;
using test::ExampleCoupon;
using test::LegMask;

std::unique_ptr<SystemData> Fresh() {
    return std::make_unique<SystemData>();  // at its start-up defaults
}

BetFileRequest ExampleRequest() {
    return BetFileRequest{.track = "H", .date = "27.12", .firstLeg = "5", .stakeCents = 20, .syndicate = {}};
}

TEST(BetFileMoney, WholeEurosCommaAndCents) {
    const struct {
        std::int64_t cents;
        const char* text;
    } cases[] = {
        {0, "0,0"},     {5, "0,05"},     {10, "0,10"},   {25, "0,25"},    {50, "0,50"},
        {100, "1,0"},   {105, "1,05"},   {150, "1,50"},  {720, "7,20"},   {1000, "10,0"},
        // every stake box ticked on a million rows: beyond a 32-bit amount
        {2715LL * 1000000, "27150000,0"},
    };
    for (const auto& c : cases) EXPECT_EQ(BetMoney(c.cents), c.text) << c.cents;
}

TEST(BetFileLines, OneCouponInEveryReserveMode) {
    const struct {
        int mode;
        const char* line;
    } cases[] = {
        {1, "H;27.12;5;T75;1,4,7/2/3,5/1/6,8/2/1,2,3;0,20;7,20"},
        {2, "H;27.12;5;T75;1,4,7(2,3)/2(1,3)/3,5(1,2)/1(2,3)/6,8(1,2)/2(1,3)/1,2,3(4,5);0,20;7,20"},
        {3, "H;27.12;5;T75;1,4,7(5,0)/2(1,2)/3,5(1,2)/1(1,2)/6,8(1,2)/2(1,2)/1,2,3(1,2);0,20;7,20"},
        {4, "H;27.12;5;T75;1,4,7(8,9)/2(3,4)/3,5(6,7)/1(2,3)/6,8(9,10)/2(3,4)/1,2,3(4,5);0,20;7,20"},
    };
    for (const auto& c : cases) {
        auto d = Fresh();
        AddCoupon(*d, ExampleCoupon());
        d->ReserveMode = byte(c.mode);
        d->FixedReserves[1][1] = 5;
        d->FixedReserves[1][2] = 0;
        const auto lines = BetFileLines(*d, ExampleRequest());
        ASSERT_EQ(lines.size(), 2u) << c.mode;
        EXPECT_EQ(lines[0], c.line) << c.mode;
        EXPECT_EQ(lines[1], "Yht;1;7,20") << c.mode;
    }
}

TEST(BetFileLines, StakeFieldAndAmountFollowTheStake) {
    const struct {
        int32 stake;
        const char* tail;
        const char* total;
    } cases[] = {
        {0, ";0,0;0,0", "Yht;1;0,0"},        // no stake box ticked
        {5, ";0,05;1,80", "Yht;1;1,80"},
        {25, ";0,25;9,0", "Yht;1;9,0"},
        {100, ";1,0;36,0", "Yht;1;36,0"},
        {1000, ";10,0;360,0", "Yht;1;360,0"},
    };
    for (const auto& c : cases) {
        auto d = Fresh();
        AddCoupon(*d, ExampleCoupon());
        BetFileRequest r = ExampleRequest();
        r.stakeCents = c.stake;
        const auto lines = BetFileLines(*d, r);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].ends_with(c.tail)) << lines[0];
        EXPECT_EQ(lines[1], c.total);
    }
}

TEST(BetFileLines, RangeAndTotal) {
    auto d = Fresh();
    AddCoupon(*d, ExampleCoupon());                       // 36 rows
    AddCoupon(*d, test::SingleRowCoupon(3));              // 1 row
    AddCoupon(*d, std::vector<int32>(7, LegMask({1, 2})));  // 128 rows
    BetFileRequest r = ExampleRequest();
    r.stakeCents = 10;

    auto all = BetFileLines(*d, r);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1], "H;27.12;5;T75;3/3/3/3/3/3/3;0,10;0,10");
    EXPECT_EQ(all[3], "Yht;3;16,50");

    r.allCoupons = false;
    r.first = r.last = 3;
    auto one = BetFileLines(*d, r);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0], "H;27.12;5;T75;1,2/1,2/1,2/1,2/1,2/1,2/1,2;0,10;12,80");
    EXPECT_EQ(one[1], "Yht;1;12,80");

    r.first = 2;
    r.last = 9;  // beyond the coupons of a system computed again meanwhile
    auto held = BetFileLines(*d, r);
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[2], "Yht;2;12,90");
}

TEST(BetFileLines, NoCouponsGiveOnlyTheTotal) {
    auto d = Fresh();
    const auto lines = BetFileLines(*d, ExampleRequest());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Yht;0;0,0");
}

TEST(BetFileLines, SyndicateLine) {
    const struct {
        bool on;
        int32 shares, own;
        bool anyCustomer, nameShown, oneShare;
        const char* line;  // nullptr: no syndicate line
    } cases[] = {
        {true, 10, 2, true, true, false, "JAKO;10;8;K;K;E"},
        {true, 12, 0, true, true, false, "JAKO;12;12;K;K;E"},
        {true, 50, 49, false, false, true, "JAKO;50;1;E;E;K"},
        {false, 10, 2, true, true, false, nullptr},
        {true, 0, 0, true, true, false, nullptr},  // no total chosen: the window shows "Ei"
    };
    for (const auto& c : cases) {
        auto d = Fresh();
        AddCoupon(*d, ExampleCoupon());
        d->SyndicateShares = c.shares;
        d->SyndicateOwnShares = c.own;
        BetFileRequest r = ExampleRequest();
        r.syndicate = {c.on, c.anyCustomer, c.nameShown, c.oneShare};
        const auto lines = BetFileLines(*d, r);
        if (!c.line) {
            EXPECT_EQ(lines.size(), 2u) << c.shares;
            continue;
        }
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "Yht;1;7,20");
        EXPECT_EQ(lines[2], c.line);
    }
}

TEST(BetFilePrepare, SharesForSaleAndDates) {
    auto d = Fresh();
    d->SyndicateShares = 10;
    d->SyndicateOwnShares = 3;
    d->StartListDate = "2024-12-20";
    BetFileRequest r = ExampleRequest();
    PrepareBetFile(*d, r);
    EXPECT_EQ(d->SyndicateSharesForSale, 0);  // syndicate off: left alone
    EXPECT_EQ(d->StartListDate, "2024-12-20");  // the list's, not the file's
    EXPECT_EQ(d->BetFileDate, "27.12");
    r.syndicate.on = true;
    PrepareBetFile(*d, r);
    EXPECT_EQ(d->SyndicateSharesForSale, 7);
}

// A field holding the file's separator, a line break or another control
// character would make another field or line of the file: refused, naming
// the field.
TEST(BetFileFields, ASeparatorALineBreakOrAControlIsRefusedNamingTheField) {
    const std::string semicolon = "on puolipiste (;), joka erottaa tiedoston kentät";
    const std::string lineBreak = "on rivinvaihto";
    const std::string control = "on ohjausmerkki, jota tiedostoon ei voi kirjoittaa";
    const struct {
        std::string date, firstLeg, track;
        const char* field;
        std::string what;
    } cases[] = {
        {"14.12", "5", "SV", nullptr, ""},
        {"14.12;5", "5", "SV", "Ravipäivä", semicolon},
        {"14.12", "5;", "SV", "Lähtö", semicolon},
        {"14.12", "5", ";SV", "Rata", semicolon},
        {"14.12\r\n", "5", "SV", "Ravipäivä", lineBreak},
        {"14.12\n", "5", "SV", "Ravipäivä", lineBreak},
        {"14.12", "5\xE2\x80\xA8", "SV", "Lähtö", lineBreak},   // U+2028
        {"14.12", "5", "SV\xE2\x80\xA9", "Rata", lineBreak},  // U+2029
        {"14.12\xC2\x85", "5", "SV", "Ravipäivä", lineBreak},   // U+0085
        {std::string("14\0.12", 6), "5", "SV", "Ravipäivä", control},
        {"14.12", "5", "SV\t", "Rata", control},
        {"14.12", "\x7F", "SV", "Lähtö", control},
        {"14.12", "5", "S\xC2\x9BV", "Rata", control},     // U+009B
        {"\t14.12;", "5", "SV", "Ravipäivä", semicolon},          // the separator is named first
        {"14.12;", "5;", ";", "Ravipäivä", semicolon},             // the first field first
    };
    for (const auto& c : cases) {
        BetFileRequest r = ExampleRequest();
        r.date = c.date;
        r.firstLeg = c.firstLeg;
        r.track = c.track;
        EXPECT_EQ(BetFileFieldProblem(r), c.field ? test::FieldRefusal(c.field, c.what) : "")
            << c.date << "|" << c.firstLeg << "|" << c.track;
    }
}

// What the tote reads: a race date that is a day of the calendar, day and
// month; a race number 1..99; a track code of capital letters, as the codes
// of the window's tracks.  Blanks at either end are no part of a field, a
// date typed with a year or a closing dot goes as its day and month, and a
// code typed in small letters in capitals.  Anything else is
// refused before anything is written, with the field named and what it
// takes; a character that shows as nothing or as a blank, or one the
// Windows-1252 file can't hold, is named as such.
TEST(BetFileFields, TheToteTakesADayAndMonthARaceNumberAndCapitalLetters) {
    const std::string invisible = "on näkymätön merkki, kuten sitova tai leveydetön välilyönti";
    const struct {
        std::string date, firstLeg, track;
        const char* field;    // refused, or nullptr
        std::string what;     // as the message says it, or the file's line start
    } cases[] = {
        // Written, as the file takes them.
        {"14.12", "5", "SV", nullptr, "SV;14.12;5;T75;"},
        {" 14.12 ", " 6 ", " LP ", nullptr, "LP;14.12;6;T75;"},
        {"2026-12-19", "5", "SV", nullptr, "SV;19.12;5;T75;"},
        {"2024-02-29", "12", "ABY", nullptr, "ABY;29.2;12;T75;"},
        {"29.2", "1", "H", nullptr, "H;29.2;1;T75;"},           // a day of a leap year
        {"07.01", "99", "ORE", nullptr, "ORE;07.01;99;T75;"},
        {"31.12", "05", "TK", nullptr, "TK;31.12;05;T75;"},
        // As a Finn types them: a day with its closing dot or its year, a
        // code in small letters.
        {"14.12.", "5", "lp", nullptr, "LP;14.12;5;T75;"},
        {" 7.1. ", "5", " Sv ", nullptr, "SV;7.1;5;T75;"},
        {"14.12.2026", "5", "aBy", nullptr, "ABY;14.12;5;T75;"},
        {"29.2.2024", "5", "h", nullptr, "H;29.2;5;T75;"},
        {"14.12.26", "5", "SV", nullptr, "SV;14.12;5;T75;"},  // the year short
        {"29.2.24", "5", "SV", nullptr, "SV;29.2;5;T75;"},
        // The measured cases of a V75 system.
        {"14.12\xE2\x80\x8B", "5", "SV", "Ravipäivä", invisible},  // zero-width space
        {"\xE2\x80\x8B", "5", "SV", "Ravipäivä", invisible},
        {"14.12\xC2\xA0", "5", "SV", "Ravipäivä", invisible},      // no-break space
        {"31.2", "5", "SV", "Ravipäivä", "on \"31.2\", joka ei ole päivämäärä"},
        {"14.12", "x9", "SV", "Lähtö", "on \"x9\", joka ei ole lähdön numero"},
        {"14.12", "", "SV", "Lähtö", "on tyhjä"},
        {"14.12", "0", "SV", "Lähtö", "on \"0\", joka ei ole lähdön numero"},
        {"14.12", "5", "S\xE2\x80\x8B", "Rata", invisible},
        {"14.12", "5", "S\xCE\xA9", "Rata", "on merkki \"\xCE\xA9\", jota tiedostoon ei voi kirjoittaa"},
        // No day of the calendar, or not day and month.
        {"2023-02-29", "5", "SV", "Ravipäivä", "on \"2023-02-29\", joka ei ole päivämäärä"},
        {"30.2", "5", "SV", "Ravipäivä", "on \"30.2\", joka ei ole päivämäärä"},
        {"31.4", "5", "SV", "Ravipäivä", "on \"31.4\", joka ei ole päivämäärä"},
        {"0.12", "5", "SV", "Ravipäivä", "on \"0.12\", joka ei ole päivämäärä"},
        {"14.13", "5", "SV", "Ravipäivä", "on \"14.13\", joka ei ole päivämäärä"},
        {"31.2.", "5", "SV", "Ravipäivä", "on \"31.2.\", joka ei ole päivämäärä"},
        {"29.2.2025", "5", "SV", "Ravipäivä", "on \"29.2.2025\", joka ei ole päivämäärä"},
        {"29.2.25", "5", "SV", "Ravipäivä", "on \"29.2.25\", joka ei ole päivämäärä"},
        {"14.12.026", "5", "SV", "Ravipäivä", "on \"14.12.026\", joka ei ole päivämäärä"},
        {"14.12..", "5", "SV", "Ravipäivä", "on \"14.12..\", joka ei ole päivämäärä"},
        {"14.12.2026.", "5", "SV", "Ravipäivä", "on \"14.12.2026.\", joka ei ole päivämäärä"},
        {"014.12", "5", "SV", "Ravipäivä", "on \"014.12\", joka ei ole päivämäärä"},
        {"14", "5", "SV", "Ravipäivä", "on \"14\", joka ei ole päivämäärä"},
        {"14 .12", "5", "SV", "Ravipäivä", "on \"14 .12\", joka ei ole päivämäärä"},
        {"14.12 €", "5", "SV", "Ravipäivä", "on \"14.12 €\", joka ei ole päivämäärä"},
        {"１４.12", "5", "SV", "Ravipäivä", "on merkki \"１\", jota tiedostoon ei voi kirjoittaa"},
        // No race number.
        {"14.12", "100", "SV", "Lähtö", "on \"100\", joka ei ole lähdön numero"},
        {"14.12", "00", "SV", "Lähtö", "on \"00\", joka ei ole lähdön numero"},
        {"14.12", "-5", "SV", "Lähtö", "on \"-5\", joka ei ole lähdön numero"},
        {"14.12", "5 6", "SV", "Lähtö", "on \"5 6\", joka ei ole lähdön numero"},
        {"14.12", "   ", "SV", "Lähtö", "on tyhjä"},
        // No code of capital letters A-Z.
        {"14.12", "5", "s1", "Rata", "on \"s1\", joka ei ole ratatunnus"},
        {"14.12", "5", "ös", "Rata", "on \"ös\", joka ei ole ratatunnus"},
        {"14.12", "5", "ÖS", "Rata", "on \"ÖS\", joka ei ole ratatunnus"},
        {"14.12", "5", "A B", "Rata", "on \"A B\", joka ei ole ratatunnus"},
        {"14.12", "5", "S1", "Rata", "on \"S1\", joka ei ole ratatunnus"},
        // A control outweighs an invisible character, that one a character
        // the file lacks.
        {"14.12", "5", "\xCE\xA9\xE2\x80\x8B\t", "Rata", "on ohjausmerkki, jota tiedostoon ei voi kirjoittaa"},
        {"14.12", "5", "\xCE\xA9\xE2\x80\x8B", "Rata", invisible},
    };
    auto d = Fresh();
    test::AddCoupon(*d, test::SingleRowCoupon(3));
    for (const auto& c : cases) {
        BetFileRequest r = ExampleRequest();
        r.date = c.date;
        r.firstLeg = c.firstLeg;
        r.track = c.track;
        SCOPED_TRACE(c.date + "|" + c.firstLeg + "|" + c.track);
        if (c.field) {
            EXPECT_EQ(BetFileFieldProblem(r), test::FieldRefusal(c.field, c.what));
            continue;
        }
        EXPECT_EQ(BetFileFieldProblem(r), "");
        EXPECT_TRUE(BetFileLines(*d, r).front().starts_with(c.what)) << BetFileLines(*d, r).front();
        PrepareBetFile(*d, r);  // the system's race date is the one written
        const std::size_t date = c.what.find(';') + 1;
        EXPECT_EQ(d->BetFileDate, c.what.substr(date, c.what.find(';', date) - date));
    }
}

// An empty date or track code gets the window's own words.
TEST(BetFileFields, AnEmptyDateOrTrackIsAskedFor) {
    BetFileRequest r = ExampleRequest();
    for (const char* date : {"", "   "}) {
        r.date = date;
        EXPECT_EQ(BetFileFieldProblem(r), "Anna T75/V75/GS75 päivämäärä.");
    }
    r.date = "14.12";
    for (const char* track : {"", "  "}) {
        r.track = track;
        EXPECT_EQ(BetFileFieldProblem(r), "Valitse rata tai kirjoita ratatunnus.");
    }
}

TEST(BetFileReserves, ChosenOrderAndNearestAtTheEndsOfTheOrder) {
    // Reversed order: position p holds horse 17 - p.
    const int32 allBut9 = 0xFFFF & ~LegMask({9});
    const struct {
        int mode;
        int32 mask;
        int a, b;
    } cases[] = {
        {2, allBut9, 9, 2},            // one horse free: it, then O[15]
        {2, 0xFFFF, 3, 2},             // all sixteen: O[14], O[15]
        {2, LegMask({16, 14}), 15, 13},
        {4, LegMask({1}), 2, 1},       // last at position 16: O[15], O[16]
        {4, LegMask({2}), 1, 2},       // last at position 15: O[16], O[15]
        {4, LegMask({16, 10}), 9, 8},  // last at position 7: O[8], O[9]
        {4, 0, 16, 15},                // none in the order: O[1], O[2]
        {3, LegMask({1}), 5, 0},
        {1, LegMask({1}), 0, 0},
    };
    for (const auto& c : cases) {
        auto d = Fresh();
        d->ReserveMode = byte(c.mode);
        for (int p = 1; p <= 16; ++p) d->ReserveOrder[4][p] = byte(17 - p);
        d->FixedReserves[4][1] = 5;
        d->FixedReserves[4][2] = 0;
        const auto pair = BetFileReservePair(*d, 4, c.mask);
        EXPECT_EQ(pair[0], c.a) << c.mode << " " << c.mask;
        EXPECT_EQ(pair[1], c.b) << c.mode << " " << c.mask;
    }
}

TEST(BetFilePath, ExtensionForcedToTxt) {
    const struct {
        const char* chosen;
        const char* path;
    } cases[] = {
        {"/tmp/kupongit.csv", "/tmp/kupongit.txt"},
        {"/tmp/kupongit", "/tmp/kupongit.txt"},
        {"/tmp/kupongit.txt", "/tmp/kupongit.txt"},
        {"/tmp/v.75/kupongit", "/tmp/v.75/kupongit.txt"},
        {"C:\\Pelit\\T75.lauantai.TXT", "C:\\Pelit\\T75.lauantai.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(BetFilePath(c.chosen), c.path);
    // A long path is kept whole: the file goes where the user chose or
    // nowhere, never under a name cut short.
    const std::string longName = "/" + std::string(250, 'a') + ".csv";
    EXPECT_EQ(BetFilePath(longName), "/" + std::string(250, 'a') + ".txt");
}

TEST(BetFileWindowRules, TrackNumberFromTheTrackName) {
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"Mikkeli (12)", 12}, {"Forssa (7)", 6},  {"Vermo", 6}, {"", 6},
        {"15 Kaustinen", 15}, {"Pori (7", 7},     {"(3) (12)", 6},
    };
    for (const auto& c : cases) EXPECT_EQ(TotoTrackNumberOf(c.name), c.number) << c.name;
}

}  // namespace
}  // namespace trabol
