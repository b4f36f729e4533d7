// The text window with a large report: the time until its first screen is
// drawn and until all of it is in, for "Avaa" (of a report, of one in UTF-16
// or UTF-8, of empty lines), "Näytä", "Tallenna" and "Kopio kaikki txt", with
// the peak memory of each (peakMB: the process's peak resident size during
// the benchmark; heldMB: what the memo holds).  For comparison, a bare
// read-only QPlainTextEdit given the same texts at once, and the window's
// earlier way: the file's lines, a string list, one joined text, the
// document.  The reports are made once into /tmp.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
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
#include "peak_memory.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"

namespace {

using namespace trabol;

DialogScript g_script;

void LargeSystem(int coupons, int horses) { bench::LargeSystem(Sys(), coupons, horses); }

std::string ReportFile(int coupons, int horses = 1) { return bench::ReportFile(Sys(), coupons, horses); }

TTextfil* Window() { return Forms().Textfil; }

// Draws what is in sight, as the screen would.
void Draw(QWidget* w) { benchmark::DoNotOptimize(w->grab()); }

// Lets the event loop fill in the rest; the longest turn of the loop in
// between is how long input may wait.
// The first lines in sight came when `since` showed g_linesShown seconds.
double g_longestTurn = 0, g_linesShown = 0;
void WaitForLoading(const QElapsedTimer* since = nullptr) {
    g_longestTurn = 0;
    g_linesShown = -1;
    QElapsedTimer turn;
    while (Window()->Loading()) {
        if (since && g_linesShown < 0 && Window()->MemoTextfil->Store().Count() > 0) g_linesShown = since->nsecsElapsed() / 1e9;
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
void OpenFile(benchmark::State& state, const std::string& path);
void BM_OpenReport(benchmark::State& state) { OpenFile(state, ReportFile(int(state.range(0)), int(state.range(1)))); }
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

// "Tallenna" of the file `path` opened; the save holds the window
// (longestTurn_ms).
void SaveFile(benchmark::State& state, const std::string& path) {
    Window()->SetMemoLines({});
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
        const double whole = clock.nsecsElapsed() / 1e9;
        Counters(state, 0, whole);
        state.counters["longestTurn_ms"] = whole * 1e3;
    }
    ::unlink(saved.c_str());
}

// "Tallenna" of an opened report.
void BM_SaveReport(benchmark::State& state) { SaveFile(state, ReportFile(int(state.range(0)))); }
BENCHMARK(BM_SaveReport)->Arg(124000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Tallenna" of an opened Windows-1252 report whose first line begins "ÿþ",
// as UTF-16 would (368 000 coupons: 89 MB): peakMB shows whether the save
// built the text.
void BM_SaveMarkLikeText(benchmark::State& state) {
    const int coupons = int(state.range(0));
    const std::string path = "/tmp/trabol_bench_report_" + std::to_string(coupons) + "_ff_fe.txt";
    if (::access(path.c_str(), R_OK) != 0) {
        std::string bytes;
        ReadFileBytes(ReportFile(coupons), bytes);
        std::ofstream(path, std::ios::binary) << "\xFF\xFE" << bytes;
    }
    SaveFile(state, path);
}
BENCHMARK(BM_SaveMarkLikeText)->Arg(368000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A report behind a byte-order mark, as UTF-16 (little end first) or as
// UTF-8: 50 000 coupons give 25 MB of UTF-16, 826 000 give 400 MB.
std::string MarkedReportFile(int coupons, bool utf16) {
    const std::string path =
        "/tmp/trabol_bench_report_" + std::to_string(coupons) + (utf16 ? "_utf16.txt" : "_utf8.txt");
    if (::access(path.c_str(), R_OK) == 0) return path;
    LineStore report;
    LineFileLoader loader;
    if (!loader.Open(ReportFile(coupons), kTextFileLimit, kTextFileLongestLine)) return {};
    while (!loader.Done()) loader.Step(report);
    std::ofstream out(path, std::ios::binary);
    out << (utf16 ? "\xFF\xFE" : "\xEF\xBB\xBF");
    report.ForEachLine(0, report.Count(), [&](std::string_view line) {
        if (!utf16) {
            out << line << "\r\n";
            return;
        }
        const QString text = QString::fromUtf8(line.data(), qsizetype(line.size())) + QStringLiteral("\r\n");
        for (QChar c : text) out.put(char(c.unicode() & 0xFF)).put(char(c.unicode() >> 8));
    });
    return path;
}
std::string Utf16ReportFile(int coupons) { return MarkedReportFile(coupons, true); }

// A file of `bytes` empty lines, each ended by a line feed.
std::string EmptyLinesFile(std::size_t bytes) {
    const std::string path = "/tmp/trabol_bench_empty_lines_" + std::to_string(bytes) + ".txt";
    if (::access(path.c_str(), R_OK) == 0) return path;
    std::ofstream out(path, std::ios::binary);
    const std::string piece(1 << 20, '\n');
    for (std::size_t left = bytes; left > 0; left -= std::min(left, piece.size()))
        out.write(piece.data(), std::streamsize(std::min(left, piece.size())));
    return path;
}

// "Avaa" of a file: when its first screen is drawn, when its first lines
// are in sight, and when all of it is in.
void OpenFile(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        Window()->SetMemoLines({});
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        g_script.fileNames << QString::fromStdString(path);
        Window()->Button2->click();
        Draw(Window());
        const double first = clock.nsecsElapsed() / 1e9;
        WaitForLoading(&clock);
        Counters(state, first, clock.nsecsElapsed() / 1e9);
        // When the first screen had no line yet: when the first came.
        state.counters["linesShown_s"] = Window()->MemoTextfil->Store().Count() && g_linesShown < 0 ? first : g_linesShown;
        state.counters["lines"] = double(Window()->MemoTextfil->Store().Count());
    }
}

void BM_OpenUtf16(benchmark::State& state) { OpenFile(state, Utf16ReportFile(int(state.range(0)))); }
BENCHMARK(BM_OpenUtf16)->Arg(50000)->Arg(826000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// UTF-8 behind a mark is looked through whole (is it valid throughout?)
// before its first screen: 30 MB and 242 MB.
void BM_OpenUtf8(benchmark::State& state) { OpenFile(state, MarkedReportFile(int(state.range(0)), false)); }
BENCHMARK(BM_OpenUtf8)->Arg(124000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// 50 MB and 500 MB of empty lines.
void BM_OpenEmptyLines(benchmark::State& state) { OpenFile(state, EmptyLinesFile(std::size_t(state.range(0)))); }
BENCHMARK(BM_OpenEmptyLines)->Arg(50000000)->Arg(500000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What another program's paste asks of the clipboard: the text as bytes.
double PasteSeconds() {
    QElapsedTimer clock;
    clock.start();
    const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain"));
    benchmark::DoNotOptimize(bytes.size());
    return clock.nsecsElapsed() / 1e9;
}

// "Kopio kaikki txt" of an opened report (30 MB, 242 MB): the click
// (copy_s, which input waits for), then a paste by another program
// (paste_s); peakMB over both.
void BM_CopyAll(benchmark::State& state) {
    const std::string path = ReportFile(int(state.range(0)));
    Window()->SetMemoLines({});
    g_script.fileNames << QString::fromStdString(path);
    Window()->Button2->click();
    WaitForLoading();
    for (auto _ : state) {
        QGuiApplication::clipboard()->clear();
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        Window()->Button4->click();
        state.counters["copy_s"] = clock.nsecsElapsed() / 1e9;
        state.counters["copyPeakMB"] = PeakMB();
        state.counters["paste_s"] = PasteSeconds();
        Counters(state, 0, clock.nsecsElapsed() / 1e9);
    }
    QGuiApplication::clipboard()->clear();
}
BENCHMARK(BM_CopyAll)->Arg(124000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Another program pasting "Kopio kaikki txt" of an opened report (30 MB,
// 242 MB) under a real X server (QT_QPA_PLATFORM=xcb xvfb-run -a ...): xclip
// takes the clipboard while a 10 ms timer in the window notes how long the
// event loop went without a turn (longestGap_ms, the worst wait of input;
// gapsOver100ms, how often it waited that long), and paste_s is how long the
// transfer took.
void BM_PasteUnderX11(benchmark::State& state) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || QStandardPaths::findExecutable("xclip").isEmpty()) {
        state.SkipWithError("needs xclip and an X server: QT_QPA_PLATFORM=xcb xvfb-run -a trabol_gui_bench");
        return;
    }
    const std::string path = ReportFile(int(state.range(0)));
    Window()->SetMemoLines({});
    g_script.fileNames << QString::fromStdString(path);
    Window()->Button2->click();
    WaitForLoading();
    const QString pasted = QStringLiteral("/tmp/trabol_bench_pasted_%1.txt").arg(::getpid());
    for (auto _ : state) {
        QGuiApplication::clipboard()->clear();
        Window()->Button4->click();
        QProcess xclip;
        xclip.setStandardOutputFile(pasted);
        QElapsedTimer clock, sinceTick;
        double longest = 0;
        int over100 = 0;
        QTimer tick;
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const double gap = sinceTick.nsecsElapsed() / 1e6 - 10;
            longest = std::max(longest, gap);
            over100 += gap > 100;
            sinceTick.start();
        });
        ResetPeak();
        clock.start();
        sinceTick.start();
        tick.start();
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        while (xclip.state() != QProcess::NotRunning && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.counters["paste_s"] = clock.nsecsElapsed() / 1e9;
        state.counters["longestGap_ms"] = longest;
        state.counters["gapsOver100ms"] = over100;
        state.counters["pastedMB"] = double(QFileInfo(pasted).size()) / 1e6;
        state.counters["peakMB"] = PeakMB();
        state.counters["startMB"] = g_startMB;
    }
    QFile::remove(pasted);
    QGuiApplication::clipboard()->clear();
}
BENCHMARK(BM_PasteUnderX11)->Arg(124000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A bare read-only QPlainTextEdit of the memo's size given `text`, drawn.
std::unique_ptr<QPlainTextEdit> PlainTextEdit(const QString& text) {
    auto edit = std::make_unique<QPlainTextEdit>();
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->resize(480, 504);
    edit->setPlainText(text);
    Draw(edit.get());
    return edit;
}

// For comparison: a bare read-only QPlainTextEdit given the text of a file
// (decoded beforehand) at once, and its Select All and Copy.
void PlainTextEditOf(benchmark::State& state, std::string (*file)()) {
    const std::string path = file();
    for (auto _ : state) {
        std::vector<std::string> lines;
        bool cut = false;
        ReadTextLinesUpTo(path, kTextFileLimit, lines, cut, kTextFileLongestLine);
        QStringList shown;
        for (const std::string& line : lines) shown << QString::fromStdString(line);
        lines = {};
        QString text = shown.join(QLatin1Char('\n'));
        shown = {};
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        auto edit = PlainTextEdit(text);
        text = {};
        state.counters["whole_s"] = clock.nsecsElapsed() / 1e9;
        state.counters["startMB"] = g_startMB;
        state.counters["peakMB"] = PeakMB();
        QGuiApplication::clipboard()->clear();
        clock.start();
        edit->selectAll();
        edit->copy();
        state.counters["copy_s"] = clock.nsecsElapsed() / 1e9;
        state.counters["paste_s"] = PasteSeconds();
        state.counters["copyPeakMB"] = PeakMB();
        QGuiApplication::clipboard()->clear();
    }
}
BENCHMARK_CAPTURE(PlainTextEditOf, utf16_25MB, [] { return Utf16ReportFile(50000); })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PlainTextEditOf, empty_lines_1MB, [] { return EmptyLinesFile(1000000); })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PlainTextEditOf, report_30MB, [] { return ReportFile(124000); })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        auto edit = PlainTextEdit(text);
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
        auto edit = PlainTextEdit(shown.join(QLatin1Char('\n')));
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

// Drawing a screen of long lines (64 KB each, the longest the window
// opens) with the caret and a selection on one of them, beside the text
// area drawing the same lines: the view measures the caret's line on the
// line as it is drawn.
QStringList LongLines() {
    QStringList lines;
    for (int l = 0; l < 60; ++l) {
        QString line;
        while (line.size() < 64000) line += QStringLiteral("Lähtö %1 hevonen ").arg(line.size());
        lines << line;
    }
    return lines;
}
void BM_DrawLongLines(benchmark::State& state) {
    const QStringList lines = LongLines();
    Window()->SetMemoLines(lines);
    Window()->show();
    QWidget* view = Window()->MemoTextfil;
    view->setFocus();
    for (auto [key, modifiers] : {std::pair{Qt::Key_Down, Qt::NoModifier}, std::pair{Qt::Key_End, Qt::ShiftModifier}}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(view, &press);
    }
    for (auto _ : state) Draw(view);
    Window()->hide();
}
BENCHMARK(BM_DrawLongLines)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_DrawLongLinesTextArea(benchmark::State& state) {
    auto edit = PlainTextEdit(LongLines().join(QLatin1Char('\n')));
    edit->resize(Window()->MemoTextfil->size());
    edit->show();
    edit->moveCursor(QTextCursor::Down);
    edit->moveCursor(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    for (auto _ : state) Draw(edit.get());
}
BENCHMARK(BM_DrawLongLinesTextArea)->Unit(benchmark::kMillisecond)->UseRealTime();
