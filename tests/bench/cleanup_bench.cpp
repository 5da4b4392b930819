// Timings of the text clean-up commands on a table of 100,000 rows of
// Hungarian and English subtitle text with the faults the commands repair
// here and there (about one row in four), under the grid's model as in the
// editor; and the list window showing a change list of 100,000 entries.

#include "platform/heap.h"
#include "platform/rowtablemodel.h"
#include "shell/changelist.h"
#include "shell/listwindows.h"
#include "tools/allinone.h"
#include "tools/soundremover.h"
#include "tools/textcleanup.h"
#include "subtitle/values.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

using namespace sarvo;

constexpr int kRows = 100'000;

constexpr std::array<const char16_t*, 16> kTexts = {
    u"Árvíztűrő tükörfúrógép, és ő is tudja, hogy működik még.",
    u"Gyere gyorsan, hűl az étel!|Jövök már, csak befejezem.",
    u"Ki hívott?|Én nem hallottam.",
    u"Öt évig vártam rád|a régi kút mellett, a híd túloldalán.",
    u"-Jössz már?|-Megyek.",
    u"- Hová mész?|- Haza, anyámhoz.",
    u"Ülj le a kőre, míg a hűvös szél fúj, és nézd a búzát!",
    u"Még egy szót se szóltál arról, hogy a gyűlés elmarad.",
    u"Fűzfák alatt ülünk egész nap|és a patak csobog előttünk.",
    u"Mi ? Ezt nem hiszem el !",            // blanks before "?" and "!"
    u"JOHN: Gyere ide, gyorsan!",           // a speaker label
    u"(nevet) Na jó, legyen.",              // a remark
    u"l'm not sure.|-Why not?",             // "l" for "I", a dash
    u"Várj--ez nem az a ház...",            // a double dash, an ellipsis
    u"\u201cIgen\u201d, mondta,nem tudta.", // quotes, a missing blank
    u"Mr Smith|azt mondta..hogy jön",       // a title, two dots
};

struct Editor {
    SubtitleRows rows;
    std::unique_ptr<RowTableModel> model;

    Editor()
    {
        std::vector<RowTableModel::Column> columns = {
            {.name = "Sorszam"},
            {.name = "Kezdes"},
            {.name = "Befejezes"},
            {.name = "Szoveg"},
            {.name = "Szoveg2", .visible = false},
        };
        model = std::make_unique<RowTableModel>(&rows.table, std::move(columns));
        Fill();
    }

    void Fill()
    {
        rows.table.emptyTable();
        rows.counters = {};
        for (int i = 0; i < kRows; ++i) {
            const std::int64_t start = std::int64_t(i) * 900;
            // One row in fifty lasts half a second; one in two hundred is empty.
            const std::int64_t end = start + (i % 50 == 0 ? 500 : 700);
            const QString text = i % 200 == 7 ? QString() : QString::fromUtf16(kTexts[size_t(i) % kTexts.size()]);
            LoadRow(rows, MsToTimeText(start), MsToTimeText(end), QString(text));
        }
        rows.table.first();
    }
};

Editor& Shared()
{
    static Editor editor;
    return editor;
}

void RunCommand(benchmark::State& state, const std::function<int(SubtitleRows&, ChangeList&)>& command)
{
    Editor& editor = Shared();
    ChangeList list;
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Fill();
        state.ResumeTiming();
        count = command(editor.rows, list);
        benchmark::DoNotOptimize(count);
    }
    state.counters["changes"] = count;
    state.counters["list lines"] = list.size();
}

#define CLEANUP_BENCH(name, command)                                                                                   \
    void BM_##name(benchmark::State& state)                                                                            \
    {                                                                                                                  \
        RunCommand(state, command);                                                                                    \
    }                                                                                                                  \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)->Iterations(5)

CLEANUP_BENCH(Halving, HalveRows);
CLEANUP_BENCH(DialogueDashes, DialogueDashRows);
CLEANUP_BENCH(CapitalI, CapitalIRows);
CLEANUP_BENCH(EmptyRows, DeleteEmptyRows);
CLEANUP_BENCH(BlankAfterPunctuation, BlankAfterPunctuationRows);
CLEANUP_BENCH(BlankBeforePunctuation, BlankBeforePunctuationRows);
CLEANUP_BENCH(PlainLetters, PlainLettersRows);
CLEANUP_BENCH(SmallLetters, SmallLettersRows);
CLEANUP_BENCH(HalfSecondList, ListHalfSecondRows);
CLEANUP_BENCH(JoinShortRows, JoinShortRows);
CLEANUP_BENCH(SoundRemover, [](SubtitleRows& rows, ChangeList& list) {
    SoundRemoval found;
    return RemoveSoundImitations(rows, list, found);
});
CLEANUP_BENCH(AllInOne, AllInOneRows);

// A change list of 100,000 entries (400,000 lines) handed to the list
// window, which is then shown and painted once.
void BM_ShowChangeList(benchmark::State& state)
{
    QStringList lines;
    for (int i = 0; i < 100'000; ++i) {
        lines << QString() << QStringLiteral("Melyik sorban volt: %1").arg(i + 1)
              << QStringLiteral("Miből: Mi ? Ezt nem hiszem el !") << QStringLiteral("Mire:   Mi? Ezt nem hiszem el !");
    }
    for (auto _ : state) {
        state.PauseTiming();
        ProgramChangeList().clear();
        if (Hibaki)
            Hibaki->hide();
        QApplication::processEvents();
        QStringList copy = lines;
        copy.detach();
        state.ResumeTiming();
        PrepareList(ListUse::Changes, std::move(copy));
        Hibaki->show();
        Hibaki->LBhiba->scrollToBottom();
        Hibaki->repaint();
        QApplication::processEvents();
    }
    state.counters["lines"] = Hibaki->LBhiba->model()->rowCount();
}
BENCHMARK(BM_ShowChangeList)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    sarvo::KeepFreedMemoryForReuse(); // as the programs do at start
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Hibaki;
    Hibaki = nullptr;
    return 0;
}
