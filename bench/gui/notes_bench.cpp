// The notes window: "Avaa" of a notes file far past its bound, and a paste
// far past it, of the program's own copy of many lines and of another
// program's text.  turn_ms: how long the window does not answer (the click
// and the drawing after it, one turn of the event loop); peakMB: the
// process's peak resident size meanwhile (startMB before it).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "core/FormsUi.h"
#include "core/LineStore.h"
#include "core/SaveFile.h"
#include "output/PaperSettings.h"
#include "output/TEgentext.h"
#include "peak_memory.h"
#include "platform/LinesClipboard.h"

namespace {

using namespace trabol;

TEgentext* Notes() { return Forms().Egentext; }

// Times a click on `button` with the drawing it causes.
void Click(benchmark::State& state, QPushButton* button) {
    ResetPeak();
    QElapsedTimer clock;
    clock.start();
    button->click();
    benchmark::DoNotOptimize(Notes()->grab());
    QCoreApplication::processEvents();
    state.counters["turn_ms"] = clock.nsecsElapsed() / 1e6;
    state.counters["startMB"] = g_startMB;
    state.counters["peakMB"] = PeakMB();
    state.counters["memoChars"] = double(Notes()->Memo1->document()->characterCount());
}

// "Avaa" of an inst2.mmo of `bytes` empty lines, ended by LF or CR LF, in a
// folder of its own.
void OpenEmptyLines(benchmark::State& state, const std::string& lineEnd) {
    const QString home = QDir::currentPath();
    const std::string folder = "/tmp/trabol_bench_notes_" + std::to_string(::getpid());
    QDir().mkpath(QString::fromStdString(folder));
    QDir::setCurrent(QString::fromStdString(folder));
    std::string text;
    while (text.size() < std::size_t(state.range(0))) text += lineEnd;
    if (!WriteTextLines(kNoteSettingsFile, NoteSettingsLines(Notes()->FontDialogMemo.font, 300)) ||
        !WriteFileBytes(kNoteTextFile, text))
        state.SkipWithError("cannot write the notes");
    Notes()->Show();
    for (auto _ : state) Click(state, Notes()->Lesain);
    QDir(QString::fromStdString(folder)).removeRecursively();
    QDir::setCurrent(home);
}
void BM_NotesOpenLineFeeds(benchmark::State& state) { OpenEmptyLines(state, "\n"); }
BENCHMARK(BM_NotesOpenLineFeeds)->Arg(100000)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_NotesOpenCrLf(benchmark::State& state) { OpenEmptyLines(state, "\r\n"); }
BENCHMARK(BM_NotesOpenCrLf)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A paste into an empty memo of what is on the clipboard.
void Paste(benchmark::State& state, QMimeData* data) {
    QGuiApplication::clipboard()->setMimeData(data);
    Notes()->Show();
    for (auto _ : state) {
        Notes()->Memo1->clear();
        Click(state, Notes()->Klistra);
    }
    QGuiApplication::clipboard()->clear();
}

// "Kopio kaikki txt" of a report of `MB` megabytes, pasted.
void BM_NotesPasteOwnCopy(benchmark::State& state) {
    LineStore report;
    const std::string line = "  1  2  3  4  5  6  7    12 14  9 11  3  8  1    0,15 e   kuponki 123456";
    for (std::size_t bytes = 0; bytes < std::size_t(state.range(0)) << 20; bytes += line.size() + 1) report.Add(line);
    Paste(state, new LinesMimeData(report.Snapshot(), report.Whole()));
}
BENCHMARK(BM_NotesPasteOwnCopy)->Arg(60)->Arg(110)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Another program's text of `MB` megabytes, as the clipboard hands it over.
void BM_NotesPasteOtherText(benchmark::State& state) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), QByteArray(qsizetype(state.range(0)) << 20, 'o'));
    Paste(state, data);
}
BENCHMARK(BM_NotesPasteOtherText)->Arg(110)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
