// The note files: "inst1.mmo" (font and memo width) and "inst2.mmo" (the
// notes).  The input holds the bytes of "inst1.mmo", then, after a NUL byte,
// those of "inst2.mmo"; without a NUL there is no "inst2.mmo".
//
// "Avaa" reads at most the first 64 KB of each file, then the settings in
// order; when any step fails the font size becomes 10 and the memo stays
// empty.  Any bytes leave a font of 1..512 points and a width of at least
// one pixel.  Notes read whole, saved and read again are the same notes.
// Then the paper print prints them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "core/FileEncoding.h"
#include "core/LineFile.h"
#include "fuzz_check.h"
#include "output/PaperPrint.h"
#include "output/PaperSettings.h"
#include "paper_program.h"

using namespace trabol;

namespace {

struct Notes {
    PrintFont font{"MS Sans Serif", 8};  // the note window's start state
    int width = 285;
    std::vector<std::string> text;
};

// One of the files as "Avaa" reads it: written to a file of this process,
// then read up to the limit.
std::vector<std::string> ReadNotesFile(const char* name, std::string_view bytes) {
    static const std::string dir = "/tmp/notes_fuzz_" + std::to_string(getpid()) + "_";
    const std::string path = dir + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    std::fclose(f);
    std::vector<std::string> lines;
    bool cut = false;
    FUZZ_CHECK(ReadTextLinesUpTo(path, kNoteFileLimit, lines, cut));
    std::remove(path.c_str());
    FUZZ_CHECK(cut == (bytes.size() > kNoteFileLimit));
    std::size_t held = 0;
    for (const std::string& line : lines) held += Utf8ToCp1252(line).size();
    FUZZ_CHECK(held <= kNoteFileLimit);
    return lines;
}

// "Avaa" of the two files' lines; `text` is null when there is no "inst2.mmo".
bool Open(const std::vector<std::string>& settings, const std::vector<std::string>* text, Notes& notes) {
    notes.text.clear();
    bool ok = ReadNoteSettings(settings, notes.font, notes.width) && text;
    if (ok) notes.text = *text;
    else notes.font.size = 10;
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    const std::vector<std::string> settings = ReadNotesFile(kNoteSettingsFile, bytes.substr(0, nul));
    std::vector<std::string> text;
    if (nul != std::string_view::npos) text = ReadNotesFile(kNoteTextFile, bytes.substr(nul + 1));
    Notes notes;
    const bool ok = Open(settings, nul == std::string_view::npos ? nullptr : &text, notes);
    FUZZ_CHECK(notes.font.size >= 1 && notes.font.size <= kLargestFontSize && notes.width >= 1);
    if (ok) {
        // Saved through the bytes of the files and opened again: the same
        // notes, less the characters Windows-1252 cannot hold.
        const std::vector<std::string> savedSettings = fuzz::ThroughFile(NoteSettingsLines(notes.font, notes.width));
        const std::vector<std::string> savedText = fuzz::ThroughFile(notes.text);
        Notes again;
        FUZZ_CHECK(Open(savedSettings, &savedText, again));
        FUZZ_CHECK(again.font == fuzz::AsWritten(notes.font) && again.width == notes.width);
        FUZZ_CHECK(again.text == savedText);
        FUZZ_CHECK(NoteSettingsLines(again.font, again.width) == savedSettings);
    } else {
        FUZZ_CHECK(notes.text.empty() && notes.font.size == 10);
    }

    PaperPrintJob job;
    job.rank = job.winners = job.abcdConditions = job.horseConditions = job.scoring = job.other = false;
    job.abcdList = job.winShare = job.coupons = false;
    job.ownText = true;
    job.noteLines = notes.text;
    job.noteFont = notes.font;
    fuzz::CheckPaperPrint(job);
    return 0;
}
