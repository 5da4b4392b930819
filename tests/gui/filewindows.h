/*
 * Builds a temporary directory of subtitle files, a text file, a hidden file and files in
 * subdirectories, and points App().SubtitleDir at it, on top of the whole program set up by
 * ProgramTest. Helpers read a list's lines, then find one line by its exact text and click or
 * double click its centre after scrolling it into view.
 */
#pragma once

// A whole program over a directory of subtitle files, and the mouse moves
// of the file windows' lists.

#include "programfixture.h"

#include <QFileInfo>
#include <QListWidget>

namespace sarvo::test {

class FileWindowsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        QDir dir(files_.path());
        for (const char* name :
             {"a.srt", "B.SRT", "c.sub", "notes.txt", ".rejtett.srt", "Films/x.sub", "alpha/y.srt", ".cache/z.srt"}) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            // The parent is made first so nested names such as "Films/x.sub" can be written; for
            // top-level names it is the directory itself.
            ASSERT_TRUE(dir.mkpath(QFileInfo(path).path()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // One SRT row with CRLF line ends; the file is closed when QFile goes out of scope.
            file.write("1\r\n00:00:01,000 --> 00:00:02,000\r\nSzia\r\n");
        }
        App().SubtitleDir = Dir();
    }

    QString Dir() const { return files_.path(); }
    QString Path(const char* name) const { return files_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir files_;
};

inline QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

inline QListWidgetItem* Line(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    // Exactly one match is required, so a missing or duplicated text fails the test. The helper
    // still returns nullptr or the first match.
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    return found.isEmpty() ? nullptr : found.front();
}

inline QPoint Centre(QListWidget* list, QListWidgetItem* item)
{
    // Scrolled first so the rect lies inside the viewport the click is sent to.
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

inline void ClickLine(QListWidget* list, const QString& text)
{
    if (QListWidgetItem* item = Line(list, text))
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, Centre(list, item));
}

// The widgets see a double click as a click, a press and a double click.
inline void DoubleClickLine(QListWidget* list, const QString& text)
{
    QListWidgetItem* item = Line(list, text);
    // Line has already recorded the failure, so the clicks are simply skipped.
    if (item == nullptr)
        return;
    const QPoint at = Centre(list, item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace sarvo::test
