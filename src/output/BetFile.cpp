#include "output/BetFile.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

#include "core/Cp1252Text.h"
#include "core/LineFile.h"
#include "core/ListGame.h"
#include "core/NumberText.h"
#include "core/Utf8.h"
#include "output/ReservePairs.h"

namespace trabol {
namespace {

std::string HorseList(int32 mask) {
    std::string text;
    for (int h = 1; h <= kHorses; ++h) {
        if (!HorseInMask(mask, h)) continue;
        if (!text.empty()) text += ',';
        text += std::to_string(h);
    }
    return text;
}

}  // namespace

std::string BetMoney(std::int64_t cents) {
    const std::int64_t euros = cents / 100;
    const std::int64_t rest = cents - 100 * euros;
    return std::to_string(euros) + "," + (rest == 5 ? std::string("05") : std::to_string(rest));
}

std::array<int, 2> BetFileReservePair(const SystemTables& d, int leg, int32 mask) {
    return ReservePair(d, leg, mask, {.oneFound = 15, .noneFirst = 14, .noneSecond = 15});
}

std::string BetFileLegs(const SystemData& d, int coupon) {
    const bool reserves = ModeGivesReserves(d.ReserveMode);
    std::string text;
    for (int leg = 1; leg <= kLegs; ++leg) {
        const int32 mask = d.RowTable[leg][coupon];
        if (leg > 1) text += '/';
        text += HorseList(mask);
        if (reserves) {
            const auto pair = BetFileReservePair(d, leg, mask);
            text += '(';
            text += std::to_string(pair[0]);
            text += ',';
            text += std::to_string(pair[1]);
            text += ')';
        }
    }
    return text;
}

std::int64_t CouponRowCount(const SystemData& d, int coupon) {
    std::int64_t rows = 1;
    for (int leg = 1; leg <= kLegs; ++leg)
        rows *= std::popcount(static_cast<std::uint32_t>(d.RowTable[leg][coupon]) & 0xFFFFu);
    return rows;
}

std::array<int32, 2> BetFileRange(const SystemData& d, const BetFileRequest& r) {
    if (r.allCoupons) return {1, d.CouponCount};
    // The window bounds its spin fields by the coupon count, but the system
    // may have been recomputed behind the open window: never read past it.
    return {std::max<int32>(r.first, 1), std::min<int32>(r.last, d.CouponCount)};
}

bool WritesSyndicateLine(const SystemTables& d, const SyndicateChoice& s) { return s.on && d.SyndicateShares > 0; }

void PrepareBetFile(SystemTables& d, const BetFileRequest& r) {
    if (r.syndicate.on) d.SyndicateSharesForSale = d.SyndicateShares - d.SyndicateOwnShares;
    d.BetFileDate = WrittenBetFileFields(r).date;
}

namespace {

// Characters that show as nothing or as a blank: the no-break and other
// spaces of Unicode, the zero-width ones, the soft hyphen, direction marks,
// the byte-order mark, variation selectors and tags.  A field that looks
// right but holds one reads as another field to the tote.
bool IsInvisible(char32_t c) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
        {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F}, {0x202A, 0x202F}, {0x205F, 0x206F},
        {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
        {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const auto& [first, last] : kRanges)
        if (c >= first && c <= last) return true;
    return false;
}

// What of a field's text the file can't carry, as the message says it;
// empty when nothing.  The separator and a line break are named before the
// rest, wherever they stand: they would make another field or line.
std::string UnwritableInField(std::string_view text) {
    std::string found;
    int rank = 0;  // of `found`: 3 control, 2 invisible, 1 a character Windows-1252 lacks
    auto note = [&](int r, std::string what) {
        if (r <= rank) return;
        rank = r;
        found = std::move(what);
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(text, i);
        if (length == 0) {
            note(3, "merkki, jota tiedostoon ei voi kirjoittaa");
            ++i;
            continue;
        }
        const char32_t c = Utf8CodePoint(text, i, length);
        if (c == ';') return "puolipiste (;), joka erottaa tiedoston kentät";
        if (c == '\r' || c == '\n' || c == 0x85 || c == 0x2028 || c == 0x2029) return "rivinvaihto";
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) note(3, "ohjausmerkki, jota tiedostoon ei voi kirjoittaa");
        else if (IsInvisible(c)) note(2, "näkymätön merkki, kuten sitova tai leveydetön välilyönti");
        else if (c >= 0x80 && !CharactersCp1252Lacks(text.substr(i, length), 1).empty())
            note(1, "merkki \"" + std::string(text.substr(i, length)) + "\", jota tiedostoon ei voi kirjoittaa");
        i += length;
    }
    return found;
}

// A race number: one or two digits, 1 and up.
bool IsRaceNumber(std::string_view text) {
    return !text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string_view::npos &&
           text.find_first_not_of('0') != std::string_view::npos;
}

// A track code as the tote's are: capital letters A-Z.
bool IsTrackCode(std::string_view text) {
    return !text.empty() && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos;
}

struct FieldRule {
    const char* name;   // as the window labels it, a text the user sees
    const char* takes;  // what the field takes, as the message says it
    const char* isNot;  // what a text of another form is not
    std::string BetFileRequest::*field;
    bool (*sound)(std::string_view written);
};

bool IsBetFileDate(std::string_view written) { return !written.empty() && BetFileDayMonth(written) == written; }

constexpr FieldRule kFieldRules[] = {
    {"Ravipäivä", "päivä ja kuukausi muodossa pv.kk, esimerkiksi 14.12", "päivämäärä", &BetFileRequest::date,
     IsBetFileDate},
    {"Lähtö", "lähdön numero 1–99, esimerkiksi 5", "lähdön numero", &BetFileRequest::firstLeg, IsRaceNumber},
    // The code field has no label of its own: it stands in the frame " Rata ".
    {"Rata", "radan tunnus isoin kirjaimin A–Z, esimerkiksi H tai SV", "ratatunnus", &BetFileRequest::track,
     IsTrackCode},
};

}  // namespace

BetFileRequest WrittenBetFileFields(BetFileRequest r) {
    for (std::string* field : {&r.date, &r.firstLeg, &r.track}) *field = std::string(WithoutEndBlanks(*field));
    if (const std::string dayMonth = BetFileDayMonth(r.date); !dayMonth.empty()) r.date = dayMonth;
    // A code typed in small letters is that code ("lp" -> "LP").
    std::string capitals = r.track;
    for (char& c : capitals)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (IsTrackCode(capitals)) r.track = capitals;
    return r;
}

std::string BetFileFieldProblem(const BetFileRequest& request) {
    const BetFileRequest r = WrittenBetFileFields(request);
    // The window's own words for a field left empty.
    if (r.date.empty()) return "Anna T75/V75/GS75 päivämäärä.";
    for (const FieldRule& rule : kFieldRules) {
        const std::string& text = r.*rule.field;
        if (rule.field == &BetFileRequest::track && text.empty()) return "Valitse rata tai kirjoita ratatunnus.";
        std::string problem;
        if (const std::string what = UnwritableInField(text); !what.empty())
            problem = std::string("Kentässä \"") + rule.name + "\" on " + what + ".";
        else if (text.empty())
            problem = std::string("Kenttä \"") + rule.name + "\" on tyhjä.";
        else if (!rule.sound(text))
            problem = std::string("Kentässä \"") + rule.name + "\" on \"" + text + "\", joka ei ole " + rule.isNot + ".";
        if (!problem.empty())
            return problem + " Kenttään käy " + rule.takes + ". Korjaa kenttä ennen tallennusta.";
    }
    return {};
}

std::vector<std::string> BetFileLines(const SystemData& d, const BetFileRequest& r) {
    std::vector<std::string> lines;
    const auto [first, last] = BetFileRange(d, r);
    const BetFileRequest fields = WrittenBetFileFields(r);
    const std::string fixed = fields.track + ";" + fields.date + ";" + fields.firstLeg + ";T75;";
    const std::string stake = BetMoney(r.stakeCents);
    std::int64_t rows = 0;
    for (int32 c = first; c <= last; ++c) {
        const std::int64_t couponRows = CouponRowCount(d, c);
        rows += couponRows;
        lines.push_back(fixed + BetFileLegs(d, c) + ";" + stake + ";" + BetMoney(r.stakeCents * couponRows));
    }
    const int32 written = std::max<int32>(last - first + 1, 0);
    lines.push_back("Yht;" + std::to_string(written) + ";" + BetMoney(r.stakeCents * rows));
    if (WritesSyndicateLine(d, r.syndicate)) {
        auto option = [](bool on) { return on ? "K" : "E"; };
        lines.push_back("JAKO;" + std::to_string(d.SyndicateShares) + ";" +
                        std::to_string(d.SyndicateShares - d.SyndicateOwnShares) + ";" +
                        option(r.syndicate.anyCustomer) + ";" + option(r.syndicate.nameShown) + ";" +
                        option(r.syndicate.oneSharePerBuyer));
    }
    return lines;
}

std::string BetFilePath(const std::string& chosen) { return ForceExtension(chosen, ".txt"); }

namespace {

// The radios column by column, ten to a column: two Finnish columns (the
// window's captionless radio with the code field ends the second), two
// Swedish ones.
constexpr BetTrack kTracks[] = {
    {"cbf", "Forssa", "F", 6},          {"cbjo", "Joensuu", "JO", 14},
    {"cbl", "Jokimaa", "L", 3},         {"cbj", "Jyväskylä", "J", 8},
    {"cbk", "Kouvola", "K", 4},         {"cbku", "Kuopio", "KU", 13},
    {"cbla", "Lappeenranta", "LA", 9},  {"cbm", "Mikkeli", "M", 12},
    {"cbo", "Oulu", "O", 17},           {"cbp", "Pori", "P", 7},
    {"cbro", "Rovaniemi", "RO", 19},    {"cbs", "Seinäjoki", "S", 10},
    {"cbt", "Teivo", "T", 2},           {"cbto", "Tornio", "TO", 18},
    {"cbtk", "Turku", "TK", 5},         {"cbv", "Vaasa", "V", 11},
    {"cbh", "Vermo", "H", 1},           {"cbkt", "Kaustinen", "KT", 15},
    {"cby", "Ylivieska", "Y", 16},      {"cbsolvalla", "Solvalla", "SV", 0},
    {"cbaby", "Åby", "ABY", 0},         {"cbjagersro", "Jägersro", "JAG", 0},
    {"cbaxevalla", "Axevalla", "AX", 0}, {"cbbergsaker", "Bergsåker", "BER", 0},
    {"cbboden", "Boden", "BO", 0},      {"cbbollnas", "Bollnäs", "BS", 0},
    {"cbdannero", "Dannero", "DA", 0},  {"cbeskilstuna", "Eskilstuna", "ES", 0},
    {"cbfarjestad", "Färjestad", "FAR", 0}, {"cbgavle", "Gävle", "GAV", 0},
    {"cbhagmyren", "Hagmyren", "HM", 0}, {"cbhalmstad", "Halmstad", "HD", 0},
    {"cbkalmar", "Kalmar", "KX", 0},    {"cbmantorp", "Mantorp", "MP", 0},
    {"cbromme", "Romme", "RS", 0},      {"cbumea", "Umeå", "UM", 0},
    {"cbarjang", "Årjäng", "ARJ", 0},   {"cborebro", "Örebro", "ORE", 0},
    {"cbostersund", "Östersund", "OSS", 0},
};

// UTF-8 text in lower case as far as track names need: A-Z and the Latin-1
// capitals (Å, Ä, Ö, É, ...).
std::string Lowered(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') out[i] = char(c - 'A' + 'a');
        if (c == 0xC3 && i + 1 < out.size()) {
            const unsigned char next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = char(next + 0x20);  // U+00D7 is no letter
            ++i;
        }
    }
    return out;
}

// The track a name names: its text before any "(", without the blanks
// around it, in any case.
const BetTrack* TrackNamed(std::string_view name) {
    name = WithoutEndBlanks(name.substr(0, name.find('(')));
    if (name.empty()) return nullptr;
    const std::string wanted = Lowered(name);
    for (const BetTrack& t : kTracks)
        if (Lowered(t.caption) == wanted) return &t;
    return nullptr;
}

// The number a track name writes: the two characters after its first "("
// (its first two characters when it has none) read as a number.
bool WrittenTrackNumber(const std::string& trackName, std::int32_t& number) {
    const std::size_t paren = trackName.find('(');
    const std::string after = paren == std::string::npos ? trackName : trackName.substr(paren + 1);
    return ParseInt32(CutText(after, 2), number);
}

// The track a track name names by itself: by its name, or with the Finnish
// game by the number it writes.
const BetTrack* BetTrackNamed(const std::string& trackName, int32 gameKind) {
    if (const BetTrack* t = TrackNamed(trackName)) return t;
    // Only a number that stands in the name chooses a track: Forssa is not
    // the track of a name that holds none.
    std::int32_t number = 0;
    if (gameKind == kFinnishGameKind && WrittenTrackNumber(trackName, number))
        for (const BetTrack& t : kTracks)
            if (t.number != 0 && t.number == number) return &t;
    return nullptr;
}

}  // namespace

std::span<const BetTrack> BetTracks() { return kTracks; }

bool IsOwnTrackCode(const std::string& trackLine, int32 gameKind) {
    std::size_t longest = 0;
    for (const BetTrack& t : kTracks) longest = std::max(longest, std::string_view(t.code).size());
    return IsTrackCode(trackLine) && trackLine.size() <= longest && !BetTrackNamed(trackLine, gameKind);
}

const BetTrack* BetFileTrackOf(const SystemTables& d) {
    if (const BetTrack* t = BetTrackNamed(d.TrackName, d.GameKind)) return t;
    return TrackNamed(d.StartListTrack);
}

int TotoTrackNumberOf(const std::string& trackName) {
    std::int32_t number = 0;
    return WrittenTrackNumber(trackName, number) ? number : 6;
}

}  // namespace trabol
