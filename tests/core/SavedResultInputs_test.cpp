// The horses marked absent for the grading and the operator's reserve order
// go with the saved result and come back with it; a file that keeps none
// for its own result loads with none, whatever the program held before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SystemFileExample.h"
#include "core/SavedResultInputs.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"

using namespace trabol;

namespace {

// A program that graded another system: horse 9 of leg 1 absent, the
// reserve order of leg 7 begun with 3.
std::unique_ptr<SystemData> ProgramAfterAnotherGrading() {
    auto d = test::FreshSystemData();
    d->Scratched[1][9] = 1;
    d->ResultReserveOrder[7][1] = 3;
    d->ResultReserveOrder[7][3] = 1;
    return d;
}

// The index of the first line that begins with `begin`.
std::size_t LineBeginning(const std::vector<std::string>& lines, const std::string& begin) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with(begin)) return i;
    ADD_FAILURE() << "no line begins with " << begin;
    return 0;
}

// The line of horse 1 of leg 1's spare text: the one after its label.
std::size_t SpareTextOfFirstHorse(const std::vector<std::string>& lines) {
    return LineBeginning(lines, " 1 Pikku-Jussi") + 1;
}

std::string StartOrder() {
    std::string order;
    for (int p = 1; p <= kHorses; ++p) order += (p > 1 ? "," : "") + std::to_string(p);
    return order;
}

// The grading's inputs of `t` in short: each absent horse, and each leg
// whose reserve order is not at its start values.  Empty: none.
std::string InputsOf(const SystemTables& t) {
    std::string text;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            if (t.Scratched[leg][h] != 0) text += "absent " + std::to_string(leg) + "/" + std::to_string(h) + "; ";
    for (int leg = 1; leg <= kLegs; ++leg) {
        std::string order;
        bool moved = false;
        for (int p = 1; p <= kHorses; ++p) {
            order += " " + std::to_string(t.ResultReserveOrder[leg][p]);
            moved = moved || t.ResultReserveOrder[leg][p] != p;
        }
        if (moved) text += "order of leg " + std::to_string(leg) + ":" + order + "; ";
    }
    return text;
}

struct Saved {
    std::unique_ptr<SystemData> system;
    SystemFileWindowState window;
    std::vector<std::string> lines;
};

// The rich example graded with horse 3 of leg 2 absent and its own reserve
// order of leg 4, saved.
Saved SavedRichResult() {
    Saved s;
    s.system = test::FreshSystemData();
    test::BuildRichSystem(*s.system, s.window);
    s.lines = WriteSystemFile(*s.system, s.window);
    return s;
}

}  // namespace

TEST(SavedResultInputs, AbsentHorsesAndReserveOrderComeBackWithTheResult) {
    const Saved saved = SavedRichResult();
    // In the spare text of horse 1 of leg 1: the correct row they were
    // entered for, the absent horses and the order, then the spare text.
    const std::string order = StartOrder();
    const std::string leg4 = "2,1" + order.substr(3);
    EXPECT_EQ(saved.lines[SpareTextOfFirstHorse(saved.lines)],
              "T7-tulos;1,2,1,1,1,1,16;/3/////;" + order + "/" + order + "/" + order + "/" + leg4 + "/" + order + "/" +
                  order + "/" + order + ";vara; teksti");

    LoadedSystem loaded;
    ASSERT_TRUE(ReadSystemFile(saved.lines, *ProgramAfterAnotherGrading(), loaded).ok());
    EXPECT_EQ(InputsOf(*loaded.tables), "absent 2/3; order of leg 4: 2 1 3 4 5 6 7 8 9 10 11 12 13 14 15 16; ");
    EXPECT_EQ(loaded.tables->HorseSpareTexts[1][1], "vara; teksti");
    EXPECT_TRUE(loaded.tables->HorseSpareTexts == saved.system->HorseSpareTexts);

    // Made the program's system and saved again: the same lines.
    auto program = ProgramAfterAnotherGrading();
    ApplyLoadedSystem(*program, loaded);
    EXPECT_EQ(InputsOf(*program), InputsOf(*saved.system));
    program->CorrectRow = program->LoadedCorrectRow;
    EXPECT_EQ(WriteSystemFile(*program, loaded.window), saved.lines);
}

// An earlier version neither writes these inputs nor reads them, but writes
// back the spare text it read.  A file it wrote loads with no horse absent
// and the reserve order at its start, never with what the program held; so
// does one whose result it changed after a load, and one whose spare text
// only looks like the inputs.  None of them is refused.
TEST(SavedResultInputs, AFileThatKeepsNoneForItsResultLoadsWithNone) {
    const Saved saved = SavedRichResult();
    const std::size_t n = saved.lines.size();
    const std::size_t inputs = SpareTextOfFirstHorse(saved.lines);
    const std::size_t firstCorrectRow = n - 214;
    const struct {
        const char* what;
        void (*change)(std::vector<std::string>& lines, std::size_t inputs, std::size_t firstCorrectRow);
        const char* spareText;  // what horse 1 of leg 1's spare text then holds
    } cases[] = {
        {"an earlier version's file",
         [](std::vector<std::string>& lines, std::size_t inputs, std::size_t) {
             lines[LineBeginning(lines, "T7-lista;")] = "vapaa; teksti";
             lines[inputs] = "vara; teksti";
         },
         "vara; teksti"},
        {"the winner of leg 3 changed by an earlier version",
         [](std::vector<std::string>& lines, std::size_t, std::size_t firstCorrectRow) { lines[firstCorrectRow + 2] = "5"; },
         "vara; teksti"},
        {"every winner removed by an earlier version",
         [](std::vector<std::string>& lines, std::size_t, std::size_t firstCorrectRow) {
             for (std::size_t leg = 0; leg < 7; ++leg) lines[firstCorrectRow + leg] = "0";
         },
         "vara; teksti"},
        {"inputs cut short",
         [](std::vector<std::string>& lines, std::size_t inputs, std::size_t) {
             lines[inputs] = "T7-tulos;1,2,1,1,1,1,16;/3/////;vara";
         },
         "T7-tulos;1,2,1,1,1,1,16;/3/////;vara"},
        {"a horse that can't be",
         [](std::vector<std::string>& lines, std::size_t inputs, std::size_t) {
             std::string orders = StartOrder();
             for (int leg = 2; leg <= kLegs; ++leg) orders += "/" + StartOrder();
             lines[inputs] = "T7-tulos;1,2,1,1,1,1,16;/17/////;" + orders + ";vara";
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = saved.lines;
        c.change(lines, inputs, firstCorrectRow);
        LoadedSystem loaded;
        ASSERT_TRUE(ReadSystemFile(lines, *ProgramAfterAnotherGrading(), loaded).ok());
        EXPECT_EQ(InputsOf(*loaded.tables), "");
        EXPECT_EQ(loaded.tables->HorseSpareTexts[1][1], c.spareText ? c.spareText : lines[inputs]);
    }
}

// A system graded with no horse absent and the order as it starts keeps
// nothing of them: its file is as an earlier version's.
TEST(SavedResultInputs, NothingToKeepWritesTheSpareTextAlone) {
    Saved saved = SavedRichResult();
    ClearResultInputs(*saved.system);
    EXPECT_FALSE(HoldsResultInputs(*saved.system));
    const std::vector<std::string> lines = WriteSystemFile(*saved.system, saved.window);
    EXPECT_EQ(lines[SpareTextOfFirstHorse(lines)], "vara; teksti");
    EXPECT_EQ(lines.size(), saved.lines.size());
}
