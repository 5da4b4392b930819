// Ctrl+S in the editor with a large subtitle loaded, timed from the command
// to the repainted window: the window is the program's own, shown on the
// offscreen platform at 1024x768, and the file is loaded from the command
// line as a user would start it. Each iteration saves the whole table again.

#include "benchfiles.h"
#include "benchscreen.h"
#include "platform/heap.h"
#include "editor/felirat.h"
#include "shell/appstate.h"
#include "shell/mainmenu.h"
#include "shell/program.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>

namespace {

using namespace sarvo;

void BM_EditorSave(benchmark::State& state)
{
    TFelirat* editor = Felirat;
    if (QApplication::activeModalWidget() != editor || editor->cds.table.totalRowCount() != state.range(0)) {
        state.SkipWithError("the editor did not load the file");
        return;
    }
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        editor->Mentes1Click(); // Ctrl+S, also when nothing changed
        editor->repaint();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
}

} // namespace

int main(int argc, char** argv)
{
    sarvo::KeepFreedMemoryForReuse(); // as the programs do at start
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    bench::ProvideEngineFile(folder);
    if (!bench::UseOwnScreen(folder))
        return 2;
    QApplication app(argc, argv);

    constexpr int kRows = 100'000;
    const QString subtitle = folder.filePath(QStringLiteral("film.srt"));
    if (!bench::WriteSameTextFile(subtitle, kRows))
        return 2;
    ResetAppState();
    CreateWindows();
    App().StartFile = subtitle;
    BENCHMARK(BM_EditorSave)->Arg(kRows)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
    // The editor opens modally from the main menu; the timings run inside it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != Felirat || !Felirat->isVisible())
            return;
        poll.stop();
        benchmark::RunSpecifiedBenchmarks();
        Felirat->Cbki->setChecked(true);
        Felirat->close();
    });
    poll.start(50);
    FoForm->show();
    app.exec();
    benchmark::Shutdown();
    DestroyWindows();
    return 0;
}
