// The note files: "inst1.mmo" (font and memo width) and "inst2.mmo" (the
// notes).  The input holds the bytes of "inst1.mmo", then, after a NUL byte,
// those of "inst2.mmo"; without a NUL there is no "inst2.mmo".
//
// "Avaa" reads the settings in order; when any step fails the font size
// becomes 10 and the memo stays empty.  Any bytes leave a font of at least
// one point and a width of at least one pixel.  Notes read whole, saved and
// read again are the same notes.  Then the paper print prints them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// "Avaa" of the two files; `text` is empty when there is no "inst2.mmo".
bool Open(const std::vector<std::string>& settings, const std::string_view* text, Notes& notes) {
    notes.text.clear();
    bool ok = ReadNoteSettings(settings, notes.font, notes.width) && text;
    if (ok) notes.text = DecodeLines(*text);
    else notes.font.size = 10;
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    const std::string_view text = nul == std::string_view::npos ? std::string_view() : bytes.substr(nul + 1);
    Notes notes;
    const bool ok = Open(DecodeLines(bytes.substr(0, nul)), nul == std::string_view::npos ? nullptr : &text, notes);
    FUZZ_CHECK(notes.font.size >= 1 && notes.width >= 1);
    if (ok) {
        // Saved through the bytes of the files and opened again: the same
        // notes, less the characters Windows-1252 cannot hold.
        const std::vector<std::string> settings = fuzz::ThroughFile(NoteSettingsLines(notes.font, notes.width));
        const std::string saved = EncodeLines(fuzz::ThroughFile(notes.text));
        const std::string_view savedText(saved);
        Notes again;
        FUZZ_CHECK(Open(settings, &savedText, again));
        FUZZ_CHECK(again.font == fuzz::AsWritten(notes.font) && again.width == notes.width);
        FUZZ_CHECK(again.text.size() == notes.text.size());
        for (std::size_t i = 0; i < notes.text.size(); ++i) FUZZ_CHECK(again.text[i] == fuzz::AsWritten(notes.text[i]));
        FUZZ_CHECK(NoteSettingsLines(again.font, again.width) == settings);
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
