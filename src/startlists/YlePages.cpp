#include "startlists/YlePages.h"

#include <array>

#include "core/NumberText.h"

namespace trabol {

namespace {

constexpr int kBufferFirstLine = 20;
constexpr int kBufferLines = 21;
// At most nine values of a status row are kept; the first is not a percentage, so up to eight legs
// can receive one.
constexpr int kStatusValues = 9;

PageString TrimBlanks(const PageString& s) { return TrimTrailingBlanks(TrimLeadingBlanks(s)); }

// Characters `start` .. `end` - 1, blanks at the end trimmed.
PageString Between(const PageString& s, std::size_t start, std::size_t end) {
    // Copy takes a 1-based start and a count, so end minus start characters are taken: start 9 and
    // end 15 give characters 9 to 14.
    return TrimTrailingBlanks(Copy(s, (long long)start, (long long)end - (long long)start));
}

// The left or right half of a start-list row; `extraLength` characters of
// extra text.
TeletextHorse ReadHorse(PageString& row, int extraLength, bool dropAfterExtra) {
    TeletextHorse horse;
    // Only a marker within the first 49 characters of what is left of the row counts; one further
    // along is ignored.
    const std::size_t red = Pos(U"FF0000", row);
    horse.red = red >= 1 && red <= 49 ? 1 : 0;
    const std::size_t zeros = Pos(U"0000", row);
    const std::size_t close = Pos(U"</font", row);
    // The name starts 8 characters after the position of the first "0000" and ends before
    // "</font"; an empty name leaves the start number free.
    horse.name = Between(row, zeros + 8, close);
    horse.present = horse.name.empty() ? 0 : 1;
    // Removes the row through one character past "</font", so the following searches, here and in
    // the right-hand call, start after this horse.
    Delete(row, 1, (long long)close + 6);
    const std::size_t colour = Pos(U"80FF", row);
    // Extra text is read only when its marker lies within the first 19 characters left; otherwise
    // extra stays empty.
    if (colour >= 1 && colour <= 19) {
        Delete(row, 1, (long long)colour + 5);
        horse.extra = Copy(row, 1, extraLength);
        // Only the left-half call drops 8 more characters after its extra, before the right half
        // is read from what remains.
        if (dropAfterExtra) Delete(row, 1, 8);
    }
    return horse;
}

void StoreHorse(SystemData& d, int leg, int h, const TeletextHorse& horse) {
    d.HorsePresent[leg][h] = horse.present;
    d.HorseLabels[leg][h] = FromPage(horse.name);
    d.HorseScratched[leg][h] = horse.red;
    d.HorseExtraTexts[leg][h] = FromPage(horse.extra);
    // The status page gives percentages to present horses only: a free
    // start number must not keep the one of an earlier list.
    if (horse.present == 0) {
        d.PercentTexts[leg][h].clear();
        d.LegPercentages[leg][h] = 0;
    }
}

}  // namespace

const char* TeletextPagePath(int page) {
    static const char* const paths[kTeletextPages + 1] = {
        "", "/tekstitv/txt/P463_01.html", "/tekstitv/txt/P463_02.html", "/tekstitv/txt/P463_03.html",
        "/tekstitv/txt/P463_04.html", "/tekstitv/txt/P462_01.html"};
    // Index 0 is unused, and any page outside 1 to 5 gives an empty path.
    return page >= 1 && page <= kTeletextPages ? paths[page] : "";
}

PageString DecodeHtmlEntities(PageString text) {
    struct Entity {
        const char32_t* name;
        const char32_t* letter;
    };
    static const Entity entities[] = {{U"&auml;", U"ä"}, {U"&Auml;", U"Ä"}, {U"&ouml;", U"ö"}, {U"&Ouml;", U"Ö"},
                                      {U"&aring;", U"å"}, {U"&Aring;", U"Å"}, {U"&#39;", U""}};
    for (const Entity& e : entities) {
        const PageString name = e.name;
        const PageString letter = e.letter;
        std::size_t at = 0;
        // The search resumes after the inserted letter, so a replacement is never rescanned. An
        // empty letter removes the entity and resumes at the same place. For example,
        // "K&auml;&auml;" becomes "Kää".
        while ((at = text.find(name, at)) != PageString::npos) {
            text.replace(at, name.size(), letter);
            at += letter.size();
        }
    }
    return text;
}

PageLines TeletextBuffer(const PageLines& pageLines) {
    PageLines buffer;
    buffer.reserve(kBufferLines);
    // Always 21 lines, whatever the source's length.
    for (int n = 0; n < kBufferLines; ++n) buffer.push_back(DecodeHtmlEntities(LineAt(pageLines, n + kBufferFirstLine)));
    return buffer;
}

void ParseTeletextTitle(SystemData& d, const PageLines& buffer) {
    const PageString& line = LineAt(buffer, 0);
    // The title starts 9 characters after the position of "#000000", two past its end, and runs up
    // to "</big".
    const long long from = (long long)Pos(U"#000000", line) + 9;
    d.TeletextPageTitle = FromPage(Copy(line, from, (long long)Pos(U"</big", line) - from));
}

LegHeadingPair ParseTeletextLegHeadings(const PageString& line) {
    // Text before the first double blank is the left heading, and the 24 characters from that
    // blank on are the right one. The left heading also loses its markup through the first ">".
    const std::size_t d = Pos(U"  ", line);
    PageString left = Copy(line, 1, (long long)d);
    const PageString right = Copy(line, (long long)d, 24);
    Delete(left, 1, (long long)Pos(U">", left));
    return {TrimBlanks(left), TrimBlanks(right)};
}

TeletextHorseRow ParseTeletextHorseRow(PageString row) {
    // The code treats a Pos of 0 as absent. Only a row holding "><" loses its leading markup,
    // through 7 characters after that position.
    if (const std::size_t tags = Pos(U"><", row)) Delete(row, 1, (long long)tags + 7);
    TeletextHorseRow result;
    // The left horse must be read first: ReadHorse consumes the row, so the right horse is read
    // from what the left call leaves.
    result.left = ReadHorse(row, 5, true);
    result.right = ReadHorse(row, 4, false);
    return result;
}

void ParseTeletextStatusPage(SystemData& d, const PageLines& buffer) {
    const PageString& first = LineAt(buffer, 0);
    // The status is the 13 characters starting at "TILANNE".
    d.TeletextStatus = FromPage(Copy(first, (long long)Pos(U"TILANNE", first), 13));
    for (int h = 1; h <= kHorses; ++h) {
        PageString row = LineAt(buffer, h <= 8 ? h + 2 : h + 3);
        if (h <= 9) Delete(row, 1, (long long)Pos(U"</font", row));
        std::array<PageString, kStatusValues> values{};
        int count = 0;
        for (;;) {
            const std::size_t open = Pos(U"<font", row);
            const std::size_t close = Pos(U"</font", row);
            // The loop ends when no "<font" comes before the next "</font"; each value starts 22
            // characters after "<font".
            if (!(open < close)) break;
            const PageString value = Between(row, open + 22, close);
            // Values beyond the ninth are counted but dropped.
            if (count < kStatusValues) values[std::size_t(count)] = value;
            ++count;
            Delete(row, 1, (long long)close + 5);
        }
        // Value 0 is skipped, and the rest go in leg order to the legs where this start number is
        // present. If horse 4 runs only in legs 1 and 3, value 1 becomes leg 1's text and value 2
        // becomes leg 3's. A present leg without a value gets an empty text.
        std::size_t next = 1;
        for (int leg = 1; leg <= kLegs; ++leg) {
            if (d.HorsePresent[leg][h] != 1) continue;
            d.PercentTexts[leg][h] = next < values.size() ? FromPage(values[next]) : std::string();
            ++next;
        }
    }
}

bool ReadTeletextStartListPage(SystemData& d, int page, std::string_view source, std::string& message) {
    message.clear();
    // Whatever the page, a source over kPageTextLimit stops the chain with the not-available
    // message.
    if (source.size() > kPageTextLimit) {
        message = kTeletextNotAvailable;
        return false;
    }
    const PageLines lines = SplitPageLines(ToPage(source));
    if (page == 1) {
        ++d.FirstPageLoadCount;
        bool found = false;
        for (int i = 15; i <= 30 && !found; ++i) found = Pos(U"T75", LineAt(lines, i)) > 0;
        if (!found) {
            // No start list on the page: the lists loaded before stay usable.
            if (d.FirstPageLoadCount == 1) message = kTeletextNotAvailable;
            return false;
        }
        d.StartListsExist = 1;
        // The pages name neither the track nor the day in a form the
        // captions or the bet file take: nothing of the list before stands
        // for them.
        d.TrackName.clear();
        d.StartListTrack.clear();
        d.StartListDate.clear();
        SetListRaceDate(d, std::string());
        NumberNewList(d);
    }
    const PageLines buffer = TeletextBuffer(lines);
    ParseTeletextTitle(d, buffer);
    // Page p fills legs 2p-1 and 2p. Page 1 gives legs 1 and 2 and page 3 gives legs 5 and 6,
    // while page 4 gives only leg 7, since its right leg is 0 and is skipped.
    const int left = 2 * page - 1;
    const int right = page < 4 ? left + 1 : 0;
    for (int line = 1; line <= 2; ++line) {
        const LegHeadingPair h = ParseTeletextLegHeadings(LineAt(buffer, line + 2));
        d.RaceInfoLines[left][line] = FromPage(h.left);
        if (right) d.RaceInfoLines[right][line] = FromPage(h.right);
    }
    for (int h = 1; h <= kHorses; ++h) {
        // Start number h is on buffer line h + 4.
        const TeletextHorseRow row = ParseTeletextHorseRow(LineAt(buffer, h + 4));
        StoreHorse(d, left, h, row.left);
        if (right) StoreHorse(d, right, h, row.right);
    }
    if (page == 3) d.StartListsExist = 1;
    // The Toto 75 teletext pages: a pasted page of them adds to this list.
    d.ListSource = StartListSource::Toto75;
    return true;
}

bool ReadTeletextStatusPage(SystemData& d, std::string_view source) {
    if (source.size() > kPageTextLimit) return false;
    ParseTeletextStatusPage(d, TeletextBuffer(SplitPageLines(ToPage(source))));
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            // A text that does not parse as a number leaves the earlier percentage in place;
            // absent horses keep the zero StoreHorse gave them.
            std::int32_t v = 0;
            if (d.HorsePresent[leg][h] == 1 && ParseInt32(d.PercentTexts[leg][h], v)) d.LegPercentages[leg][h] = v;
        }
    }
    d.BoardReloadPending = 1;
    d.PercentagesExist = 1;
    SetListGame(d, kFinnishGameCode);
    return true;
}

ImportCaptions TeletextCaptions(const SystemData& d) {
    // The title and status are joined by five blanks: title "A" and status "B" give "A     B",
    // which ends all three captions.
    const std::string tail = d.TeletextPageTitle + std::string(5, ' ') + d.TeletextStatus;
    ImportCaptions c;
    c.main = std::string(kTeletextCaptionStart) + d.VersionText + std::string(5, ' ') + tail;
    c.board = "Lähtölistat     " + tail;
    c.graph = "Grafiikka     " + tail;
    return c;
}

}  // namespace trabol
