// A file whose one SubViewer-style cue holds megabytes of text ("ab[br]"
// 700,000 times unless an argument gives another count), as a damaged file
// can: opened from the command line, timed from the start of the program's
// windows to the editor showing that row, then a move to the next row and
// back, then a save of the whole subtitle. The times are printed in ms.

#include "benchscreen.h"
#include "platform/heap.h"
#include "editor/felirat.h"
#include "shell/appstate.h"
#include "shell/mainmenu.h"
#include "shell/program.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace sarvo;

bool WriteSubtitle(const QString& path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = "00:00:01.00,00:00:02.00\r\n";
    bytes.reserve(qsizetype(lines) * 6 + 64);
    for (int i = 0; i < lines; ++i)
        bytes += "ab[br]";
    bytes += "\r\n\r\n00:00:03.00,00:00:04.00\r\nMasodik\r\n";
    return file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    sarvo::KeepFreedMemoryForReuse(); // as the programs do at start
    const int lines = argc > 1 ? std::atoi(argv[1]) : 700'000;
    QTemporaryDir folder;
    bench::ProvideEngineFile(folder);
    if (!bench::UseOwnScreen(folder))
        return 2;
    QApplication app(argc, argv);

    const QString subtitle = folder.filePath(QStringLiteral("hosszu.srt"));
    if (lines < 1 || !WriteSubtitle(subtitle, lines))
        return 2;
    ResetAppState();
    CreateWindows();
    App().StartFile = subtitle;

    QElapsedTimer clock;
    qint64 opened = -1;
    qint64 moved = -1;
    qint64 saved = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != Felirat || !Felirat->isVisible()
            || Felirat->cds.table.totalRowCount() != 2)
            return;
        poll.stop();
        Felirat->repaint();
        opened = clock.elapsed();

        clock.restart();
        Felirat->cds.table.next();
        Felirat->repaint();
        Felirat->cds.table.prior();
        Felirat->repaint();
        moved = clock.elapsed();

        clock.restart();
        Felirat->SetEnabled({"Bmentes", "Mentes1"}, true);
        Felirat->Mentes1->trigger();
        Felirat->repaint();
        saved = clock.elapsed();

        Felirat->Cbki->setChecked(true);
        Felirat->close();
    });
    poll.start(1);
    clock.start();
    FoForm->show();
    app.exec();
    DestroyWindows();
    if (saved < 0)
        return 1;
    std::printf("a cue of %d lines: open to the painted editor %lld ms, to the next row and back %lld ms, "
                "save %lld ms\n",
                lines, static_cast<long long>(opened), static_cast<long long>(moved), static_cast<long long>(saved));
    return 0;
}
