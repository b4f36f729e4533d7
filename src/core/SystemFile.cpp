#include "core/SystemFile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/DrawWeights.h"
#include "core/LineFile.h"
#include "core/ListGame.h"
#include "core/MainCommands.h"
#include "core/NumberText.h"
#include "core/SavedResultInputs.h"

namespace trabol {
namespace {

constexpr std::int64_t kByteMax = 255;
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kPayoutLimitMax = 100000000;
constexpr int kCouponCountLine = 11;  // blocks 1..10 are one line each

// Keywords of the boxes the file carries, on and off.
struct Words {
    const char* on;
    const char* off;
};
constexpr Words kReduceBoxWords[6] = {{"VinnareJa", "vinnareej"}, {"VillkorJa", "Villkorej"},
                                      {"ovrigtJa", "ovrigtej"},   {"ABCDJa", "ABCDej"},
                                      {"StartnrJa", "Startnrej"}, {"ChansJa", "Chansej"}};
constexpr Words kGateWords[5] = {{"StartnrJa", "StartnrNej"},
                                 {"VinstchJa", "VinstchNej"},
                                 {"ADListaJa", "ADListaNej"},
                                 {"UtdelningJa", "UtdelningNej"},
                                 {"OvrigtJa", "OvrigtNej"}};

// The value word of a stake box: "cb005euro" gives "005".
std::string StakeWord(std::size_t box) {
    std::string name = kStakeBoxes[box].name;
    return name.substr(2, name.size() - 2 - 4);
}

// A text on one line: the format has no escape, so a line break would shift
// every later value.
std::string OneLine(const std::string& text) {
    std::string line = text;
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

// A scoring condition is in use when it has a point above 0 or one of its
// two tests is on; only such conditions carry their limits and points.
std::array<flag, 101> ScoringConditionsInUse(const SystemTables& t) {
    std::array<flag, 101> inUse{};
    for (int c = 1; c <= kConditions; ++c) {
        bool used = t.ScoringSumActive[c] == 1 || t.ScoringProductActive[c] == 1;
        for (int leg = 1; leg <= kLegs && !used; ++leg)
            for (int h = 1; h <= kHorses && !used; ++h) used = t.ScoringPoints[leg][h][c] > 0;
        inUse[c] = used ? 1 : 0;
    }
    return inUse;
}

void ResetHorseConditions(SystemTables& t) {
    t.HorseCondInUse.fill(0);
    t.HorseCountForbidden = {};
    for (auto& hits : t.HorseCountUnreachable) hits.fill(1);
    t.HorseConditionCells = {};
}

void ResetScoringConditions(SystemTables& t) {
    t.ScoringPoints = {};
    for (int c = 1; c <= kConditions; ++c) {
        t.ScoringSumMax[c] = 700;
        t.ScoringSumMin[c] = 0;
        t.ScoringCondActive[c] = 0;
    }
    t.ScoringCurrent = 1;
    t.ScoringActiveCount = 0;
}

// Writing side of the transfer below: every value becomes one line.
class FileWriter {
public:
    static constexpr bool kReading = false;

    explicit FileWriter(const SystemData& d) : d_(d) { lines.reserve(10500 + 7 * std::size_t(d.CouponCount)); }

    std::vector<std::string> lines;

    void Header() { lines.emplace_back(kSystemFileHeader); }
    void Trailer() { lines.emplace_back(kSystemFileTrailer); }
    template <typename T>
    void Int(const T& v, std::int64_t, std::int64_t) {
        lines.push_back(std::to_string(static_cast<std::int64_t>(v)));
    }
    template <typename T>
    void Flag(const T& v) {
        Int(v, 0, 1);
    }
    void Text(const std::string& s) { lines.push_back(OneLine(s)); }
    // An empty text is written as `placeholder`.
    void TextOr(const std::string& s, const char* placeholder, std::size_t = 0) {
        lines.push_back(s.empty() ? std::string(placeholder) : OneLine(s));
    }
    template <typename T>
    void Keyword(const T& on, const std::string& onWord, const std::string& offWord) {
        lines.push_back(on ? onWord : offWord);
    }
    void Real(const double& v) { lines.push_back(FormatReal(v)); }
    void Filler(const char* text) { lines.emplace_back(text); }
    void SpareText(const TypedBetFields& typed, const std::string& spare) {
        lines.push_back(OneLine(SpareTextLine(typed, spare)));
    }
    void ResultInputsLine(const SystemTables& t) {
        lines.push_back(OneLine(ResultInputsSpareTextLine(t, t.HorseSpareTexts[1][1])));
    }
    void Choice(const int& n, const std::string& prefix, int) { lines.push_back(prefix + std::to_string(n)); }
    void Coupons(std::int32_t n) {
        for (int leg = 1; leg <= kLegs; ++leg)
            for (std::int32_t k = 1; k <= n; ++k) lines.push_back(std::to_string(d_.RowTable[leg][k]));
    }

private:
    const SystemData& d_;
};

// Reading side: every value is taken from the next line and checked.  The
// first fault is kept and every later read does nothing.
class FileReader {
public:
    static constexpr bool kReading = true;

    explicit FileReader(const std::vector<std::string>& lines) : lines_(lines) {}

    SystemFileError error;
    std::array<std::vector<int32>, 8> coupons;

    bool ok() const { return error.ok(); }

    void Header() {
        if (lines_.empty() || lines_[0] != kSystemFileHeader) {
            error = {SystemFileError::Kind::BadHeader, 1};
            return;
        }
        pos_ = 1;
    }
    void Trailer() {
        if (const std::string* line = Next(); line && *line != kSystemFileTrailer)
            Fail(SystemFileError::Kind::BadTrailer);
    }
    template <typename T>
    void Int(T& v, std::int64_t lo, std::int64_t hi) {
        const std::string* line = Next();
        if (!line) return;
        std::int64_t value = 0;
        if (!ParseInt(*line, value)) return Fail(SystemFileError::Kind::NotANumber);
        if (value < lo || value > hi) return Fail(SystemFileError::Kind::OutOfRange);
        v = static_cast<T>(value);
    }
    template <typename T>
    void Flag(T& v) {
        Int(v, 0, 1);
    }
    void Text(std::string& s) {
        if (const std::string* line = Next()) s = *line;
    }
    // `placeholder` reads back as the empty text; a longer text is cut.
    void TextOr(std::string& s, const char* placeholder, std::size_t maxChars = 0) {
        const std::string* line = Next();
        if (!line) return;
        if (*line == placeholder) s.clear();
        else s = maxChars ? CutText(*line, maxChars) : *line;
    }
    template <typename T>
    void Keyword(T& on, const std::string& onWord, const std::string&) {
        if (const std::string* line = Next()) on = *line == onWord ? 1 : 0;
    }
    void Real(double& v) {
        const std::string* line = Next();
        if (line && !ParseReal(*line, v)) Fail(SystemFileError::Kind::NotANumber);
    }
    void Filler(const char*) { Next(); }
    void SpareText(TypedBetFields& typed, std::string& spare) {
        if (const std::string* line = Next()) thisVersion = ReadSpareTextLine(*line, typed, spare);
    }
    bool thisVersion = false;
    // Taken apart once the file's correct row is read (TakeResultInputsOfFile).
    void ResultInputsLine(SystemTables& t) { Text(t.HorseSpareTexts[1][1]); }
    // prefix + one digit 1..count chooses that number; any other text none (0).
    void Choice(int& n, const std::string& prefix, int count) {
        const std::string* line = Next();
        if (!line) return;
        std::size_t len = prefix.size();
        bool chosen = line->size() == len + 1 && line->compare(0, len, prefix) == 0 && (*line)[len] >= '1' &&
                      (*line)[len] <= char('0' + count);
        n = chosen ? (*line)[len] - '0' : 0;
    }
    void Coupons(std::int32_t n) {
        for (int leg = 1; leg <= kLegs; ++leg) {
            coupons[leg].assign(std::size_t(n), 0);
            for (std::int32_t k = 0; k < n && ok(); ++k) Int(coupons[leg][std::size_t(k)], 0, 65535);
        }
    }

private:
    const std::string* Next() {
        if (!ok()) return nullptr;
        if (pos_ >= lines_.size()) {
            error = {SystemFileError::Kind::Truncated, int(pos_) + 1};
            return nullptr;
        }
        return &lines_[pos_++];
    }
    // The fault lies on the line just read.
    void Fail(SystemFileError::Kind kind) { error = {kind, int(pos_)}; }

    const std::vector<std::string>& lines_;
    std::size_t pos_ = 0;
};

// Blocks 2..50 of the file, in file order, for both directions.  `Tables`
// and `Window` are const when writing.  Where writing and reading differ the
// branch says so.
template <class IO, class Tables, class Window>
void Transfer(IO& io, Tables& t, Window& w) {
    io.Text(w.mainCaption);
    io.Int(t.GameKind, 0, kGs75GameKind);
    io.Text(w.boardCaption);
    io.Text(w.graphCaption);
    io.Int(t.PayoutLowerLimit, 0, kPayoutLimitMax);
    io.Int(t.PayoutUpperLimit, 0, kPayoutLimitMax);
    // Repeats the payout box of the gates below; a reader takes it from there.
    io.Keyword(w.gates[3], "Aktiv", "Ej aktiv");
    io.TextOr(t.SystemName, "NN");
    io.TextOr(t.SystemDate, "DD");

    io.Int(t.CouponCount, 0, kRowCapacity);
    io.Coupons(t.CouponCount);
    io.Int(t.RowCount, 0, kRowCapacity);

    for (int leg = 1; leg <= kLegs; ++leg) {
        // The four group counts of a leg hold at most its 16 horses.
        int marked = 0;
        for (int slot = 0; slot <= kGroups; ++slot)
            for (int i = 0; i <= kHorses; ++i) {
                // Slot 0: the group of each horse; slots 1..4: the group's
                // count at 0, member flags at 1..16.
                std::int64_t hi = slot == 0 ? kGroups : i == 0 ? kHorses - marked : 1;
                io.Int(t.Marks[leg][slot][i], 0, hi);
                if (slot > 0 && i == 0) marked += t.Marks[leg][slot][i];
            }
    }
    for (int c = 0; c <= 7; ++c)
        for (int g = 1; g <= kGroups; ++g) {
            io.Flag(t.WinnerCountAllowed[c][g]);
            io.Flag(t.WinnerCountImpossible[c][g]);
        }
    for (int r = 1; r <= kDistributions; ++r) io.Flag(t.AbcdNejFlags[r]);
    for (int leg = 0; leg <= kLegs; ++leg)
        for (int g = 0; g <= kGroups; ++g)
            for (int c = 0; c <= kConditions; ++c) io.Int(t.AbcdConditionCells[leg][g][c], 0, kByteMax);
    for (int k = 0; k <= 7; ++k)
        for (int c = 0; c <= kConditions; ++c) {
            io.Flag(t.AbcdCountForbidden[k][c]);
            // Condition slot 0 has no unreachable flag: a filler line.
            if (c == 0) io.Filler("1");
            else io.Flag(t.AbcdCountUnreachable[k][c]);
        }

    io.Int(t.ReserveMode, 1, 4);
    for (int leg = 1; leg <= kLegs; ++leg) io.Keyword(t.LegMarksChanged[leg], "Ja", "Nej");
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int n = 1; n <= kHorses; ++n) {
            io.Int(t.ReserveLabelSlot[leg][n], 1, kHorses);
            io.Int(t.ReserveOrder[leg][n], 1, kHorses);
        }
        io.Int(t.FixedReserves[leg][1], 0, kHorses);
        io.Int(t.FixedReserves[leg][2], 0, kHorses);
    }

    if constexpr (IO::kReading) ResetHorseConditions(t);
    io.Int(t.HorseCondUsedCount, 0, kConditions);
    if (t.HorseCondUsedCount > 0) {
        for (int c = 1; c <= kConditions; ++c) io.Flag(t.HorseCondInUse[c]);
        for (int c = 1; c <= kConditions; ++c) {
            if (t.HorseCondInUse[c] == 0) continue;
            for (int k = 0; k <= 7; ++k) io.Flag(t.HorseCountForbidden[k][c]);
            for (int k = 0; k <= 7; ++k) io.Flag(t.HorseCountUnreachable[k][c]);
            for (int leg = 0; leg <= kLegs; ++leg)
                for (int h = 0; h <= kHorses; ++h) io.Flag(t.HorseConditionCells[leg][h][c]);
        }
    }

    if constexpr (IO::kReading) ResetScoringConditions(t);
    io.Int(t.ScoringActiveCount, 0, kConditions);
    for (int c = 1; c <= kConditions; ++c) io.Flag(t.ScoringCondActive[c]);
    std::array<flag, 101> scoringInUse{};
    if constexpr (!IO::kReading) scoringInUse = ScoringConditionsInUse(t);
    for (int c = 1; c <= kConditions; ++c) io.Flag(scoringInUse[c]);
    for (int c = 1; c <= kConditions; ++c) {
        if (scoringInUse[c] == 0) continue;
        io.Int(t.ScoringSumMax[c], kInt32Min, kInt32Max);
        io.Int(t.ScoringSumMin[c], kInt32Min, kInt32Max);
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int h = 1; h <= kHorses; ++h) io.Int(t.ScoringPoints[leg][h][c], 0, kByteMax);
    }

    for (int n = 1; n <= kHorses; ++n)
        for (int k = 0; k <= 7; ++k) io.Flag(t.NumberCountForbidden[n][k]);
    for (int n = 1; n <= kHorses; ++n)
        for (int g = 1; g <= kNumberGroups; ++g) io.Flag(t.NumberGroupMember[n][g]);
    for (int g = 1; g <= kNumberGroups; ++g) {
        io.Int(t.NumberGroupMax[g], 0, kByteMax);
        io.Int(t.NumberGroupMin[g], 0, kByteMax);
        io.Flag(t.NumberGroupRequired[g]);
        io.Flag(t.NumberGroupRemoved[g]);
    }
    io.Int(t.NumberGroupUsedCount, 0, kNumberGroups);
    for (int c = 1; c <= kConditions; ++c) {
        io.Int(t.ScoringSumActive[c], kInt32Min, kInt32Max);
        io.Int(t.ScoringProductActive[c], kInt32Min, kInt32Max);
        io.Int(t.ScoringSumMode[c], kInt32Min, kInt32Max);
        io.Int(t.ScoringProductMode[c], kInt32Min, kInt32Max);
        io.Int(t.ScoringProductMinMantissa[c], kInt32Min, kInt32Max);
        io.Int(t.ScoringProductMaxMantissa[c], kInt32Min, kInt32Max);
        io.Int(t.ScoringProductMinZeros[c], kInt32Min, kInt32Max);
        io.Int(t.ScoringProductMaxZeros[c], kInt32Min, kInt32Max);
        io.Flag(t.HorseCondActive[c]);
    }
    for (int k = 1; k <= 7; ++k) io.Flag(t.SameNumberForbidden[k]);
    for (int d = 0; d <= 7; ++d) io.Flag(t.OddCountForbidden[d]);
    for (int p = 1; p <= 3; ++p) io.Int(t.PairModes[p], 0, 2);

    io.Keyword(t.StartListsExist, "startlistorfinns", "startlistorfinnsej");
    io.Keyword(t.PercentagesExist, "procentenfinns", "procentenfinnsej");
    io.Keyword(t.SystemPercentValid, "streckporeducfinns", "streckporeducfinnsej");
    io.Keyword(t.SystemExists, "systemfinnsF", "systemfinnsFej");
    io.Keyword(t.ReducedSystemExists, "reduceratfinnsF", "reduceratfinnsFej");
    for (int i = 0; i < 6; ++i) io.Keyword(w.reduceBoxes[i], kReduceBoxWords[i].on, kReduceBoxWords[i].off);
    io.Choice(w.rowDifference, "R", 5);

    io.Text(t.TrackName);
    io.Text(t.BetFileDate);
    io.SpareText(w.betFields, t.SystemFileSpareText);
    for (int leg = 1; leg <= kLegs; ++leg) {
        io.Text(t.RaceInfoLines[leg][1]);
        io.Text(t.RaceInfoLines[leg][2]);
    }
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) {
            io.Text(t.HorseLabels[leg][h]);
            // Horse 1 of leg 1's spare text carries the grading's inputs.
            if (leg == 1 && h == 1) io.ResultInputsLine(t);
            else io.Text(t.HorseSpareTexts[leg][h]);
            io.Text(t.HorseExtraTexts[leg][h]);
            io.Text(t.PercentTexts[leg][h]);
            io.Int(t.HorsePresent[leg][h], kInt32Min, kInt32Max);
            io.Int(t.LegPercentages[leg][h], kInt32Min, kInt32Max);
            io.Int(t.HorseScratched[leg][h], kInt32Min, kInt32Max);
            io.Int(t.SystemPercent[leg][h], kInt32Min, kInt32Max);
            io.Int(t.BuiltRowPercent[leg][h], 0, kByteMax);
            io.Int(t.WinProbability[leg][h], 0, kByteMax);
        }
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int slot = 1; slot <= kHorses; ++slot) io.Int(t.OwnOrder[leg][slot], 0, kHorses);

    for (int i = 0; i < 5; ++i) io.Keyword(w.gates[i], kGateWords[i].on, kGateWords[i].off);
    for (std::size_t i = 0; i < kStakeBoxes.size(); ++i)
        io.Keyword(w.stakes[i], StakeWord(i) + "Ja", StakeWord(i) + "Nej");
    for (auto& label : w.labels) io.Text(label);

    // The correct row is written from the grading's current row and read
    // into LoadedCorrectRow, which the grading window takes over.
    for (int leg = 1; leg <= kLegs; ++leg) {
        if constexpr (IO::kReading) io.Int(t.LoadedCorrectRow[leg], 0, kHorses);
        else io.Int(t.CorrectRow[leg], 0, kHorses);
    }
    for (int right = 4; right <= 7; ++right) io.Real(t.RowPayout[right]);
    for (auto& text : w.payoutTexts) io.Text(text);
    for (int c = 1; c <= kConditions; ++c) {
        io.TextOr(t.HorseCondComment[c], "0", kCommentLength);
        io.TextOr(t.ScoringComment[c], "0", kCommentLength);
    }
}

// Rows held by the coupons: per coupon the product of its legs' horse counts.
std::int64_t CouponRowCount(const std::array<std::vector<int32>, 8>& coupons, std::size_t n) {
    std::int64_t rows = 0;
    for (std::size_t k = 0; k < n; ++k) {
        std::int64_t product = 1;
        for (int leg = 1; leg <= kLegs; ++leg) product *= std::popcount(std::uint32_t(coupons[leg][k]));
        rows += product;
    }
    return rows;
}

// The single rows of the coupons 1..CouponCount of RowTable, in the row
// engine's order (rising start numbers, leg 7 changing fastest).
void RebuildSingleRowCopy(SystemData& d) {
    d.SingleRowCopy.clear();
    // A row packed as seven 4-bit start numbers minus one, leg 1 highest, so
    // that the numeric order is the row engine's order.
    std::vector<std::uint32_t> rows;
    rows.reserve(std::size_t(std::min(d.RowCount, kRowCapacity)));
    for (std::int32_t k = 1; k <= d.CouponCount; ++k) {
        int horses[8][kHorses];
        int count[8] = {};
        std::int64_t product = 1;
        for (int leg = 1; leg <= kLegs; ++leg) {
            for (int h = 1; h <= kHorses; ++h)
                if (d.RowTable[leg][k] & (1 << (h - 1))) horses[leg][count[leg]++] = h - 1;
            product *= count[leg];
        }
        if (product == 0) continue;
        if (std::int64_t(rows.size()) + product > kRowCapacity) break;
        int at[8] = {};  // odometer over the coupon's horses, leg 7 fastest
        for (;;) {
            std::uint32_t row = 0;
            for (int leg = 1; leg <= kLegs; ++leg) row = (row << 4) | std::uint32_t(horses[leg][at[leg]]);
            rows.push_back(row);
            int leg = kLegs;
            while (leg >= 1 && ++at[leg] == count[leg]) at[leg--] = 0;
            if (leg == 0) break;
        }
    }
    std::sort(rows.begin(), rows.end());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int leg = 1; leg <= kLegs; ++leg)
            d.SingleRowCopy[leg][r + 1] = byte(((rows[r] >> (4 * (kLegs - leg))) & 15) + 1);
}

// Where the loaded start lists came from.  Only the Toto 75 lists' captions
// say so; lists without such a caption are another source's, and a file
// without start lists (percentages alone, say) holds none a Toto 75 page
// would have to clear.
StartListSource LoadedListSource(const SystemTables& t, const std::string& mainCaption) {
    if (CaptionShowsTotoList(mainCaption)) return StartListSource::Toto75;
    return t.StartListsExist == 1 ? StartListSource::Other : StartListSource::None;
}

// Whether every leg's own order places each start number 1..16 once.
bool HoldsWholeOwnOrder(const SystemTables& t) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        std::uint32_t seen = 0;
        for (int slot = 1; slot <= kHorses; ++slot) {
            const int32 h = t.OwnOrder[leg][slot];
            if (h < 1 || h > kHorses) return false;
            seen |= 1u << (h - 1);
        }
        if (seen != 0xFFFFu) return false;
    }
    return true;
}

// The mark that opens the spare text line of this version's files.
constexpr std::string_view kSpareTextMark = "T7-lista;";

// A field of the spare text line: its separator and the escape itself
// written as "%" and two hex digits.
std::string EscapedField(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '%') out += "%25";
        else if (c == ';') out += "%3B";
        else out += c;
    }
    return out;
}

std::string UnescapedField(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 3) == "%25") out += '%', i += 2;
        else if (text.substr(i, 3) == "%3B") out += ';', i += 2;
        else out += text[i];
    }
    return out;
}

// The day of a loaded list.  This version's captions name the list's own
// day.  An earlier version's could name the Saturday it guessed at start,
// always written year-month-day: such a day stands where the bet-file date
// agrees with it; else the bet-file date is the list's day, or there is none
// (a year-month-day bet-file date is the same guess), and the captions are
// made to say so.  A day and a month the captions name are the list's.
std::string LoadedListDay(SystemFileWindowState& w, const std::string& betFileDate, bool thisVersion) {
    const std::string captionDay = CaptionListDay(w.mainCaption);
    if (thisVersion || !IsYearMonthDayDate(captionDay)) return captionDay;
    const std::string betDay = IsYearMonthDayDate(WithoutEndBlanks(betFileDate)) ? std::string() : RaceDayMonth(betFileDate);
    if (RaceDayMonth(captionDay) == betDay) return captionDay;
    w.mainCaption = WithListDay(w.mainCaption, betDay);
    for (std::string* caption : {&w.boardCaption, &w.graphCaption}) *caption = WithCaptionDay(*caption, captionDay, betDay);
    // What they name now, as a file of this version names it.
    return CaptionListDay(w.mainCaption);
}

// The game name the captions of a file's list show.
std::string LoadedListGame(const SystemTables& t, const SystemFileWindowState& w) {
    const int32 kind = t.GameKind != 0 ? t.GameKind : GameKindOfCaptions({w.mainCaption, w.boardCaption, w.graphCaption});
    return ListGameName(kind, CaptionShowsTotoList(w.mainCaption));
}

// The track of a loaded list: the one its captions name; where they name no
// list, none for the Toto 75 pages (which never name one there) and the
// saved track for any other.
std::string LoadedListTrack(const SystemTables& t, const SystemFileWindowState& w) {
    if (auto track = CaptionListTrack(w.mainCaption, LoadedListGame(t, w))) return *track;
    return CaptionShowsTotoList(w.mainCaption) ? std::string() : t.TrackName;
}

}  // namespace

std::string SpareTextLine(const TypedBetFields& typed, const std::string& spareText) {
    return std::string(kSpareTextMark) + EscapedField(typed.firstLeg) + ";" + EscapedField(typed.ownTrackCode) + ";" +
           spareText;
}

bool ReadSpareTextLine(const std::string& line, TypedBetFields& typed, std::string& spareText) {
    typed = {};
    spareText = line;
    if (!line.starts_with(kSpareTextMark)) return false;
    const std::string_view fields = std::string_view(line).substr(kSpareTextMark.size());
    const std::size_t first = fields.find(';');
    const std::size_t second = first == std::string_view::npos ? first : fields.find(';', first + 1);
    if (second == std::string_view::npos) return false;
    typed.firstLeg = UnescapedField(fields.substr(0, first));
    typed.ownTrackCode = UnescapedField(fields.substr(first + 1, second - first - 1));
    spareText = std::string(fields.substr(second + 1));
    return true;
}

bool HoldsSameStartLists(const SystemTables& held, const LoadedSystem& file) {
    const SystemTables& loaded = *file.tables;
    if (RaceDayMonth(held.StartListDate) != RaceDayMonth(file.listDay)) return false;
    for (int leg = 1; leg <= kLegs; ++leg) {
        if (held.RaceInfoLines[leg][1] != loaded.RaceInfoLines[leg][1] ||
            held.RaceInfoLines[leg][2] != loaded.RaceInfoLines[leg][2])
            return false;
        for (int h = 1; h <= kHorses; ++h)
            if (held.HorseLabels[leg][h] != loaded.HorseLabels[leg][h]) return false;
    }
    return true;
}

void ClearListDetailsNotSaved(SystemTables& t) {
    t.DriverNames = {};
    t.OddsTexts = {};
    t.HorseOdds = {};
    t.OddsTextCopies = {};
    t.HorsePoints = {};
    t.PointsFileLoaded = 0;
    for (int leg = 1; leg <= kLegs; ++leg) t.LegHeadings[leg] = t.RaceInfoLines[leg][1];
    t.StartListFetchedAt.clear();
    t.TeletextPageTitle.clear();
    t.TeletextStatus.clear();
    t.TurnoverText.clear();
}

std::vector<std::string> WriteSystemFile(const SystemData& d, const SystemFileWindowState& window) {
    FileWriter writer(d);
    writer.Header();
    Transfer(writer, static_cast<const SystemTables&>(d), window);
    writer.Trailer();
    return std::move(writer.lines);
}

std::string SystemFileErrorText(const SystemFileError& error) {
    const std::string line = std::to_string(error.line);
    switch (error.kind) {
    case SystemFileError::Kind::None: return {};
    case SystemFileError::Kind::BadHeader: return "Tiedostoa ei voi avata.";
    case SystemFileError::Kind::BadTrailer: return "Jotain meni väärin. Keskeytä.";
    case SystemFileError::Kind::Truncated:
        return "Tiedosto loppuu kesken: rivi " + line + " puuttuu. Järjestelmää ei ladattu.";
    case SystemFileError::Kind::NotANumber:
        return "Tiedoston rivillä " + line + " ei ole luku. Järjestelmää ei ladattu.";
    case SystemFileError::Kind::OutOfRange:
        return "Tiedoston rivin " + line + " arvo on sallittujen rajojen ulkopuolella. Järjestelmää ei ladattu.";
    }
    return {};
}

SystemFileError ReadSystemFile(const std::vector<std::string>& lines, const SystemTables& current,
                               LoadedSystem& out, const OwnTrackCodeTest& isOwnTrackCode) {
    auto tables = std::make_unique<SystemTables>(current);
    ResetSystemDataBeforeLoad(*tables);
    SystemFileWindowState window;
    FileReader reader(lines);
    reader.Header();
    Transfer(reader, *tables, window);
    reader.Trailer();
    if (!reader.ok()) return reader.error;
    TakeResultInputsOfFile(*tables);
    // Every single row of the coupons must fit the row tables.
    if (CouponRowCount(reader.coupons, std::size_t(tables->CouponCount)) > kRowCapacity)
        return {SystemFileError::Kind::OutOfRange, kCouponCountLine};
    out.listTrack = LoadedListTrack(*tables, window);
    const std::string trackLine(WithoutEndBlanks(tables->TrackName));
    const bool ownCodeLine = isOwnTrackCode && isOwnTrackCode(trackLine, tables->GameKind) &&
                             trackLine != WithoutEndBlanks(out.listTrack);
    out.thisVersion =
        reader.thisVersion && (!ownCodeLine || WithoutEndBlanks(window.betFields.ownTrackCode) == trackLine);
    if (!out.thisVersion) window.betFields = {};
    if (ownCodeLine) {
        window.betFields.ownTrackCode = trackLine;
        tables->TrackName = out.listTrack;
    }
    out.listDay = LoadedListDay(window, tables->BetFileDate, out.thisVersion);
    out.tables = std::move(tables);
    out.coupons = std::move(reader.coupons);
    out.window = std::move(window);
    return {};
}

void ResetSystemDataBeforeLoad(SystemTables& t) {
    t.SystemExists = 0;
    t.ReducedSystemExists = 0;
    t.RowCount = 0;
    t.CouponCount = 0;
    t.PayoutLowerLimit = 0;
    t.PayoutUpperLimit = 100000000;
    t.Marks = {};
    for (auto& count : t.WinnerCountAllowed) count.fill(1);
    for (auto& count : t.WinnerCountImpossible) count.fill(1);
    t.AbcdConditionCells = {};
    t.AbcdCountForbidden = {};
    for (auto& hits : t.AbcdCountUnreachable) hits.fill(1);
    t.ActiveAbcdConditionCount = 0;
    t.AbcdNejFlags.fill(0);
    t.AbcdNejCount = 0;
    t.FullSystemSize = 0;
    t.SystemPercentValid = 0;
}

void ApplyLoadedSystem(SystemData& d, const LoadedSystem& loaded) {
    const bool sameLists = HoldsSameStartLists(d, loaded);
    static_cast<SystemTables&>(d) = *loaded.tables;
    if (!sameLists) ClearListDetailsNotSaved(d);
    d.ListSource = LoadedListSource(*loaded.tables, loaded.window.mainCaption);
    NumberNewList(d);
    // The list's day is the one its captions name, never the bet-file date.
    d.StartListDate = loaded.listDay;
    ApplyLoadedRaceIdentity(d, loaded);
    // The fields typed for the race come back with it.  A file without them
    // leaves the first leg typed for the same race in this run, and its own
    // track code where the file's track is that code; a race without a day
    // can't be told from another's.
    TypedBetFields typed = loaded.window.betFields;
    if (typed.empty() && !RaceDayMonth(d.StartListDate).empty()) {
        typed = TypedBetFieldsOf(d);
        if (typed.ownTrackCode != d.TrackName) typed.ownTrackCode.clear();
    }
    SetTypedBetFields(d, typed);
    CheckAllLegsHavePercentages(d);
    // The saved own order is the board's own order: the board's next sort by
    // percentage must not seed it afresh.
    d.OwnOrderSeeded = HoldsWholeOwnOrder(d) ? 1 : 0;
    for (std::int32_t k = 1; k <= d.CouponCount; ++k) {
        d.RowTable[0][k] = 1;
        for (int leg = 1; leg <= kLegs; ++leg) d.RowTable[leg][k] = loaded.coupons[leg][std::size_t(k - 1)];
    }
    RebuildSingleRowCopy(d);
    RecountAfterLoad(d);
}

void ApplyLoadedRaceIdentity(SystemData& d, const LoadedSystem& loaded) {
    const SystemFileWindowState& window = loaded.window;
    // A file of an earlier version keeps no game kind; its captions still
    // name a Swedish game.  A system of no list has no list game, whatever
    // list was brought before the load.
    if (d.GameKind == 0) d.GameKind = GameKindOfCaptions({window.mainCaption, window.boardCaption, window.graphCaption});
    d.GameCode = GameCodeOfKind(d.GameKind);
    d.StartListGame = ListGameName(d.GameKind, d.ListSource == StartListSource::Toto75);
    // The race is the saved one, never the race of a list brought before;
    // its track is the one the captions named, never a code the user typed
    // for the bet file nor a track chosen there.
    d.StartListTrack = loaded.listTrack;
    // A day written year-month-day is the Saturday an earlier version
    // guessed at start and saved as the race day, and a text that is no day
    // of the calendar can't go to the tote: the system has no day, and the
    // bet-file window asks for one.
    d.BetFileDate = SavedBetFileDate(d.BetFileDate);
    d.RaceDateDayMonth = d.BetFileDate;
}

void RecountAfterLoad(SystemTables& t) {
    t.FullSystemSize = 1;
    for (int leg = 1; leg <= kLegs; ++leg) {
        int marked = 0;
        for (int g = 1; g <= kGroups; ++g) marked += t.Marks[leg][g][0];
        t.FullSystemSize *= marked;
    }
    int inUse = 0, active = 0;
    for (int c = 1; c <= kConditions; ++c) {
        if (t.AbcdConditionCells[0][0][c] > 0) ++inUse;
        if (t.HorseCondActive[c] == 1) ++active;
    }
    t.ActiveAbcdConditionCount = byte(inUse);
    t.HorseCondActiveCount = active;
    int excluded = 0;
    for (int r = 1; r <= kDistributions; ++r) excluded += t.AbcdNejFlags[r] == 1;
    t.AbcdNejCount = byte(excluded);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int n = 1; n <= kHorses; ++n) t.ReserveLabelHorse[leg][n] = t.ReserveOrder[leg][t.ReserveLabelSlot[leg][n]];
    t.ReserveLayoutLoaded = 1;
    NormaliseWinProbabilities(t);
}

int MarkedHorseCount(const SystemTables& t) {
    int count = 0;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int g = 1; g <= kGroups; ++g) count += t.Marks[leg][g][0];
    return count;
}

std::string ForceSystemFileExtension(const std::string& path) { return ForceExtension(path, kSystemFileExtension); }

}  // namespace trabol
