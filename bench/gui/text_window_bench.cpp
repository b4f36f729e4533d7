// The text window with a large report: the time until its first screen is
// drawn and until all of it is in, for "Avaa", "Näytä" and "Tallenna", with
// the peak memory of each (peakMB: the process's peak resident size during
// the benchmark; heldMB: what the memo holds).  For comparison, a bare
// read-only QPlainTextEdit given the same text at once, and the window's
// earlier way: the file's lines, a string list, one joined text, the
// document.  The reports are made once into /tmp.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "../large_report.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/LineStore.h"
#include "core/SystemData.h"
#include "output/SystemTextReport.h"
#include "output/TTextfil.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"

namespace {

using namespace trabol;

DialogScript g_script;
double g_startMB = 0;

// Peak resident memory from here on.
double PeakMB();
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
    g_startMB = PeakMB();
}
double PeakMB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kb;
        if (key == "VmHWM:" && status >> kb) return kb / 1024;
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

void LargeSystem(int coupons, int horses) { bench::LargeSystem(Sys(), coupons, horses); }

std::string ReportFile(int coupons, int horses = 1) { return bench::ReportFile(Sys(), coupons, horses); }

TTextfil* Window() { return Forms().Textfil; }

// Draws what is in sight, as the screen would.
void Draw(QWidget* w) { benchmark::DoNotOptimize(w->grab()); }

// Lets the event loop fill in the rest; the longest turn of the loop in
// between is how long input may wait.
double g_longestTurn = 0;
void WaitForLoading() {
    g_longestTurn = 0;
    QElapsedTimer turn;
    while (Window()->Loading()) {
        turn.start();
        QCoreApplication::processEvents();
        g_longestTurn = std::max(g_longestTurn, turn.nsecsElapsed() / 1e6);
    }
}

void Counters(benchmark::State& state, double firstScreen, double whole) {
    state.counters["startMB"] = g_startMB;
    state.counters["longestTurn_ms"] = g_longestTurn;
    state.counters["firstScreen_s"] = firstScreen;
    state.counters["whole_s"] = whole;
    state.counters["peakMB"] = PeakMB();
    state.counters["heldMB"] = double(Window()->MemoTextfil->Store().Held()) / 1e6;
}

// "Avaa": coupons 124 000 give a file of 30 MB, 413 000 of 100 MB,
// 1 000 000 of 242 MB, and with every horse of every leg 510 MB.
void BM_OpenReport(benchmark::State& state) {
    const std::string path = ReportFile(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        Window()->SetMemoLines({});
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        g_script.fileNames << QString::fromStdString(path);
        Window()->Button2->click();
        Draw(Window());
        const double first = clock.nsecsElapsed() / 1e9;
        WaitForLoading();
        Counters(state, first, clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_OpenReport)->Args({124000, 1})->Args({413000, 1})->Args({1000000, 1})->Args({1000000, 16})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Näytä": one horse a leg (242 MB for a million coupons) or every horse
// (510 MB).
void BM_BuildReport(benchmark::State& state) {
    LargeSystem(int(state.range(0)), int(state.range(1)));
    Window()->FormActivate();
    for (auto _ : state) {
        Window()->SetMemoLines({});
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        Window()->Button1->click();
        Draw(Window());
        const double first = clock.nsecsElapsed() / 1e9;
        WaitForLoading();
        Counters(state, first, clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_BuildReport)->Args({124000, 1})->Args({1000000, 1})->Args({1000000, 16})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Tallenna" of an opened report.
void BM_SaveReport(benchmark::State& state) {
    const std::string path = ReportFile(int(state.range(0)));
    g_script.fileNames << QString::fromStdString(path);
    Window()->Button2->click();
    WaitForLoading();
    const std::string saved = "/tmp/trabol_bench_saved_" + std::to_string(::getpid()) + ".txt";
    for (auto _ : state) {
        ::unlink(saved.c_str());
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        g_script.fileNames << QString::fromStdString(saved);
        Window()->Spara->click();
        Counters(state, 0, clock.nsecsElapsed() / 1e9);
    }
    ::unlink(saved.c_str());
}
BENCHMARK(BM_SaveReport)->Arg(124000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: a bare read-only QPlainTextEdit given the whole text.
void BM_PlainTextEdit(benchmark::State& state) {
    const std::string path = ReportFile(int(state.range(0)));
    for (auto _ : state) {
        std::string bytes;
        ReadFileBytes(path, bytes);
        QString text = QString::fromLatin1(bytes);
        bytes = {};
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        auto edit = std::make_unique<QPlainTextEdit>();
        edit->setReadOnly(true);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->resize(480, 504);
        edit->setPlainText(text);
        Draw(edit.get());
        state.counters["whole_s"] = clock.nsecsElapsed() / 1e9;
        state.counters["startMB"] = g_startMB;
        state.counters["peakMB"] = PeakMB();
    }
}
BENCHMARK(BM_PlainTextEdit)->Arg(124000)->Arg(413000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: the window's earlier way of opening.
void BM_EarlierOpen(benchmark::State& state) {
    const std::string path = ReportFile(int(state.range(0)));
    for (auto _ : state) {
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        std::vector<std::string> lines;
        bool cut = false;
        ReadTextLinesUpTo(path, kTextFileLimit, lines, cut, kTextFileLongestLine);
        QStringList shown;
        for (const std::string& line : lines) shown << QString::fromStdString(line);
        auto edit = std::make_unique<QPlainTextEdit>();
        edit->setReadOnly(true);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->resize(480, 504);
        edit->setPlainText(shown.join(QLatin1Char('\n')));
        Draw(edit.get());
        state.counters["whole_s"] = clock.nsecsElapsed() / 1e9;
        state.counters["startMB"] = g_startMB;
        state.counters["peakMB"] = PeakMB();
    }
}
BENCHMARK(BM_EarlierOpen)->Arg(124000)->Arg(413000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    InitGlobalDefaults();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    InstallFontSubstitutions();
    SetDialogScript(&g_script);
    CreateAllForms();
    Window()->Show();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
