#pragma once

// The film view of the full edition with the real player: a small AVI made
// by ffmpeg, a subtitle whose rows fall inside it, and the steps a user
// takes around the film (double clicks on rows, the AVI window, the boxes
// that come up).
#include "filewindows.h"
#include "programfixture.h"

#include "editor/filebrowser.h"
#include "editor/filmview.h"
#include "editor/kereses.h"
#include "film/filmpicture.h"
#include "film/filmsession.h"
#include "film/filmview_full.h"
#include "film/qtfilmplayer.h"
#include "platform/rowtablemodel.h"
#include "subtitle/subtitlerow.h"
#include "tools/aviki.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMediaPlayer>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

namespace sarvo::test {

// How long a wait for the player may take on a loaded machine; each wait
// ends as soon as its condition holds.
inline constexpr int kPatienceMs = 15000;

inline QAction* Item(TFelirat* editor, const char* name)
{
    return qobject_cast<QAction*>(editor->Component(name));
}

inline QWidget* Button(TFelirat* editor, const char* name)
{
    return qobject_cast<QWidget*>(editor->Component(name));
}

// A double click on a row of the grid, as the mouse sends it.
inline void DoubleClickRow(TFelirat* editor, int recNo)
{
    QTableView* grid = editor->racs;
    const QPoint at = grid->visualRect(editor->ds->index(recNo - 1, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
}

// Answers the next plain message over the editor and keeps its text.
inline void ReadMessage(QString* said, int triesLeft = 3000)
{
    QTimer::singleShot(10, [said, triesLeft] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *said = box->text();
            box->accept();
        } else if (triesLeft > 0) {
            ReadMessage(said, triesLeft - 1);
        }
    });
}

// Answers the program's own message box with its OK and keeps what it said.
inline void ReadBox(BoxSeen* seen, int triesLeft = 3000)
{
    QTimer::singleShot(10, [seen, triesLeft] {
        if (auto* box = qobject_cast<TKiszoveg*>(QApplication::activeModalWidget())) {
            *seen = {box->windowTitle(), box->szoveg->text(), box->szoveg2->text()};
            Click(box->Bok);
        } else if (triesLeft > 0) {
            ReadBox(seen, triesLeft - 1);
        }
    });
}

// Once the AVI window is up, clicks a film in its list and "Film megnyitása".
inline void ChooseFilm(const QString& name, int triesLeft = 3000)
{
    QTimer::singleShot(10, [name, triesLeft] {
        if (auto* window = qobject_cast<TAviKi*>(QApplication::activeModalWidget())) {
            ClickLine(window->filelistbox2, name);
            ASSERT_TRUE(window->BopenFilm->isEnabled());
            Click(window->BopenFilm);
        } else if (triesLeft > 0) {
            ChooseFilm(name, triesLeft - 1);
        }
    });
}

// Answers every message box that comes up while it lives, in order, and
// keeps what each said: the program's own box as "caption: line1 / line2"
// (a question gets "Igen"), a plain message by its text.
class BoxAnswerer {
public:
    BoxAnswerer()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<TKiszoveg*>(modal)) {
                seen << box->windowTitle() + QStringLiteral(": ") + box->szoveg->text() + QStringLiteral(" / ")
                            + box->szoveg2->text();
                Click(box->Bigen->isVisible() ? box->Bigen : box->Bok);
            } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
                seen << message->text();
                message->accept();
            }
        });
        timer_.start();
    }
    QStringList seen;

private:
    QTimer timer_;
};

class Film : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        avi_ = files_.filePath(QStringLiteral("proba.avi"));
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        ASSERT_FALSE(ffmpeg.isEmpty()) << "ffmpeg is missing: scripts/setup.sh installs it";
        QProcess make;
        make.start(ffmpeg, {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-t", "5",
                            "-c:v", "mjpeg", avi_});
        ASSERT_TRUE(make.waitForFinished(30000));
        ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();

        // The rows: a plain one, an italic over two lines, a gap before both.
        const QString srt = QStringLiteral("1\r\n00:00:00,500 --> 00:00:01,500\r\nElső sor\r\n\r\n"
                                           "2\r\n00:00:02,000 --> 00:00:03,000\r\n<i>Második\r\nsor</i>\r\n\r\n"
                                           "3\r\n00:00:03,500 --> 00:00:04,500\r\nHarmadik\r\n\r\n");
        QFile file(files_.filePath(QStringLiteral("film.srt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QStringEncoder encoder("windows-1250");
        file.write(encoder.encode(srt));
        file.close();
        App().SubtitleDir = files_.path();
        App().StartFile = file.fileName();
    }

    /// False when this machine has no media back end at all.
    static bool MediaBackEnd()
    {
        QMediaPlayer probe;
        return probe.isAvailable();
    }

    /// Runs steps in the editor with the subtitle loaded; closes it after.
    void InEditor(const std::function<void(TFelirat*)>& steps)
    {
        UiScript script;
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            ASSERT_EQ(editor->cds.table.recordCount(), 3);
            steps(editor);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); }, 60000);
    }

    /// Starts opening the test film through the AVI window, as a user
    /// does, and returns while the player opens it.
    void OpenFilm(TFelirat* editor)
    {
        ChooseFilm(QFileInfo(avi_).fileName());
        Click(editor->Bfilm);
    }

    /// Shows the film panel ("Film mutatása") and opens the test film in
    /// it; true when the film is open.
    bool OpenInThePanel(TFelirat* editor)
    {
        Item(editor, "Fshow")->trigger();
        OpenFilmFile(*editor->film, avi_);
        return Item(editor, "Filminfo")->isEnabled();
    }

    QTemporaryDir files_;
    QString avi_;
};

} // namespace sarvo::test
