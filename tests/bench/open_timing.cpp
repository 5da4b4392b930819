// Opening a large subtitle from the command line, timed from the start of
// the program's windows to the editor showing the loaded grid: the file is
// written first (1,000,000 entries unless an argument says otherwise), then
// the main window starts with it as a user's command line would, and the
// time until the grid of the loaded rows has painted is printed in ms.

#include "benchscreen.h"
#include "platform/heap.h"
#include "editor/felirat.h"
#include "shell/appstate.h"
#include "shell/mainmenu.h"
#include "shell/program.h"
#include "subtitle/filetext.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace sarvo;

QByteArray TimeText(qint64 ms)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d,%03d", int(ms / 3'600'000), int(ms / 60'000 % 60),
                  int(ms / 1000 % 60), int(ms % 1000));
    return buffer;
}

// n entries of one or two Hungarian lines, about 100 bytes each.
bool WriteSubtitle(const QString& path, int n)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray one = EncodeFileText(QStringLiteral("Árvíztűrő tükörfúrógép, és ő is tudja, hogy működik még.\r\n"));
    const QByteArray two =
        EncodeFileText(QStringLiteral("Gyere gyorsan, hűl az étel!\r\nJövök már, csak befejezem.\r\n"));
    QByteArray bytes;
    const qint64 step = 86'000'000 / n;
    for (int i = 0; i < n; ++i) {
        bytes += QByteArray::number(i + 1) + "\r\n" + TimeText(i * step) + " --> "
            + TimeText(i * step + step * 3 / 4) + "\r\n";
        bytes += i % 3 == 2 ? two : one;
        if (i + 1 < n)
            bytes += "\r\n";
    }
    return file.write(bytes) == bytes.size();
}

} // namespace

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
    if (rows < 1 || !WriteSubtitle(subtitle, rows))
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
