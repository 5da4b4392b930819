// Opening a large subtitle from the command line, timed from the start of
// the program's windows to the editor showing the loaded grid: the file is
// written first (1,000,000 entries unless an argument says otherwise), then
// the main window starts with it as a user's command line would, and the
// time until the grid of the loaded rows has painted is printed in ms.

#include "benchfiles.h"
#include "benchscreen.h"
#include "platform/heap.h"
#include "editor/felirat.h"
#include "shell/appstate.h"
#include "shell/mainmenu.h"
#include "shell/program.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using namespace sarvo;

int main(int argc, char** argv)
{
    sarvo::KeepFreedMemoryForReuse(); // as the programs do at start
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    QTemporaryDir folder;
    bench::ProvideEngineFile(folder);
    if (!bench::UseOwnScreen(folder))
        return 2;
    QApplication app(argc, argv);

    const QString subtitle = folder.filePath(QStringLiteral("film.srt"));
    if (rows < 1 || !bench::WriteSameTextFile(subtitle, rows))
        return 2;
    ResetAppState();
    CreateWindows();
    App().StartFile = subtitle;

    QElapsedTimer clock;
    qint64 elapsed = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != Felirat || !Felirat->isVisible()
            || Felirat->cds.table.totalRowCount() != rows)
            return;
        poll.stop();
        Felirat->racs->repaint();
        elapsed = clock.elapsed();
        Felirat->Cbki->setChecked(true);
        Felirat->close();
    });
    poll.start(1);
    clock.start();
    FoForm->show();
    app.exec();
    DestroyWindows();
    if (elapsed < 0)
        return 1;
    std::printf("open %d rows from the command line to the painted grid: %lld ms\n", rows,
                static_cast<long long>(elapsed));
    return 0;
}
