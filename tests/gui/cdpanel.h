#pragma once

// What the CD panel's window tests share: the editor opened on copies of the
// CD test subtitles, a grid row clicked, and the join's two dialogs answered
// as a user does.
#include "editorclicks.h"
#include "filewindows.h"
#include "rowshown.h"

#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "editor/filebrowser.h"
#include "platform/rowtablemodel.h"
#include "shell/edition.h"
#include "shell/listwindows.h"
#include "shell/newsubtitle.h"
#include "subtitle/filetext.h"
#include "subtitle/paths.h"
#include "tools/cdjoin_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QGroupBox>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <optional>

namespace sarvo::test {

inline QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteOld(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("old");
}

class CdPanel : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(films_.isValid());
        for (const char* name : {"cd.srt", "cd.sub"}) {
            QFile::remove(Film(name));
            ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/editor/") + name, Film(name)));
        }
        App().SubtitleDir = films_.path();
    }

    QString Film(const char* name) const { return films_.filePath(QString::fromUtf8(name)); }

    /// Opens the editor on a file, as its command line does.
    void StartWith(const char* name) { App().StartFile = Film(name); }

    static void ClickRow(TFelirat* editor, int row)
    {
        QTest::mouseClick(editor->racs->viewport(), Qt::LeftButton, {},
                          editor->racs->visualRect(editor->ds->index(row, 3)).center());
    }

    /// The join's two dialogs: the two files, the start and the name.
    static void ChooseFiles(UiScript& script, QString first, QString second, bool sub)
    {
        script.OnModal<TCd2cd1>([=](TCd2cd1* dialog) {
            if (sub) { // "Sub (*.sub)" chosen in the filter box
                dialog->FilterComboBox1->setCurrentIndex(1);
                emit dialog->FilterComboBox1->activated(1);
            }
            DoubleClickLine(dialog->filelistbox, first);
            DoubleClickLine(dialog->filelistbox, second);
            EXPECT_TRUE(dialog->Bervenyesit->isEnabled());
            Click(dialog->Bervenyesit);
        });
    }
    static void StartAndName(UiScript& script, const QString& preset, const QString& start, const char* name)
    {
        script
            .OnModal<TErtek2cd>([=](TErtek2cd* dialog) {
                EXPECT_EQ(dialog->Edit2->text(), preset);
                EXPECT_FALSE(dialog->B2ervenyesit->isEnabled());
                dialog->Edit2->clear();
                QTest::keyClicks(dialog->Edit2, start + QStringLiteral("x")); // the letter is refused
                EXPECT_EQ(dialog->Edit2->text(), start);
                Click(dialog->Btalloz);
            })
            .OnModal<TFileneve>([=](TFileneve* dialog) {
                QTest::keyClicks(dialog->e1, QString::fromUtf8(name));
                Click(dialog->Bok);
            })
            .OnModal<TErtek2cd>([](TErtek2cd* dialog) {
                EXPECT_TRUE(dialog->E2cdfilenev->text().endsWith(dialog->Edit4->text() == "Time" ? ".srt" : ".sub"));
                Click(dialog->B2ervenyesit);
            });
    }

    void Write(const char* name, QStringView text) const
    {
        QFile file(Film(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeFileText(text));
    }

    /// Waits until a box the editor put off (it comes once a click is
    /// over) has been answered by the script.
    static void WaitForBox(const BoxSeen& seen)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.caption.isEmpty(); }, 3000));
    }

    QTemporaryDir films_;
};

} // namespace sarvo::test
