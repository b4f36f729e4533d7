#include "output/BetFile.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

#include "core/LineFile.h"
#include "core/ListGame.h"
#include "core/NumberText.h"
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
    d.BetFileDate = r.date;
}

namespace {

// What of a field's text the file can't carry, as the message says it; null
// when nothing.  The text is UTF-8: C1 controls are U+0080..U+009F, the
// line and paragraph separators U+2028 and U+2029.
const char* UnwritableInField(std::string_view text) {
    const char* control = nullptr;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const unsigned char third = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0;
        if (c == ';') return "puolipiste (;), joka erottaa tiedoston kentät";
        if (c == '\r' || c == '\n' || (c == 0xC2 && next == 0x85) || (c == 0xE2 && next == 0x80 && (third == 0xA8 || third == 0xA9)))
            return "rivinvaihto";
        if (c < 0x20 || c == 0x7F || (c == 0xC2 && next >= 0x80 && next <= 0x9F))
            control = "ohjausmerkki, jota tiedostoon ei voi kirjoittaa";
    }
    return control;
}

}  // namespace

std::string BetFileFieldProblem(const BetFileRequest& r) {
    for (const auto& [name, text] : {std::pair{"Ravipäivä", &r.date}, std::pair{"Lähtö", &r.firstLeg},
                                     std::pair{"Ratatunnus", &r.track}}) {
        if (const char* what = UnwritableInField(*text))
            return std::string("Kentässä \"") + name + "\" on " + what + ". Korjaa kenttä ennen tallennusta.";
    }
    return {};
}

std::vector<std::string> BetFileLines(const SystemData& d, const BetFileRequest& r) {
    std::vector<std::string> lines;
    const auto [first, last] = BetFileRange(d, r);
    const std::string fixed = r.track + ";" + r.date + ";" + r.firstLeg + ";T75;";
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
    name = name.substr(0, name.find('('));
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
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

}  // namespace

std::span<const BetTrack> BetTracks() { return kTracks; }

const BetTrack* BetFileTrackOf(const SystemTables& d) {
    if (const BetTrack* t = TrackNamed(d.TrackName)) return t;
    // Only a number that stands in the name chooses a track: Forssa is not
    // the track of a name that holds none.
    std::int32_t number = 0;
    if (d.GameKind == kFinnishGameKind && WrittenTrackNumber(d.TrackName, number))
        for (const BetTrack& t : kTracks)
            if (t.number != 0 && t.number == number) return &t;
    return TrackNamed(d.StartListTrack);
}

int TotoTrackNumberOf(const std::string& trackName) {
    std::int32_t number = 0;
    return WrittenTrackNumber(trackName, number) ? number : 6;
}

}  // namespace trabol
