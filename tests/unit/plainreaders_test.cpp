// Every reader and writer of the programs takes plain files only: a device
// (a link "z.srt" to /dev/zero or /dev/urandom) or a pipe nobody writes is
// refused at once with the editor's words, never read for ever or waited
// for. Each read runs in a child process that is killed if it hangs.

#include "childcheck.h"
#include "testsinks.h"

#include "editor/openfailure.h"
#include "platform/avifile.h"
#include "platform/plainfile.h"
#include "subtitle/writer.h"
#include "tools/cdjoin.h"
#include "tools/cdsplit.h"
#include "translation/translationload.h"
#include "translation/translationsave.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace sarvo;
using namespace sarvo::test;
using namespace std::chrono_literals;

namespace {

// k1 and k2 are the times of the single row the editor readers start with. kGood is one complete
// cue with CRLF line ends, written as good.srt for the readers that need a second, readable file.
const QString k1 = QStringLiteral("00:00:01,000");
const QString k2 = QStringLiteral("00:00:02,000");
const QByteArray kGood = "1\r\n00:00:01,000 --> 00:00:02,000\r\nJó\r\n";

// Holds a temporary folder with three names that are no plain files, two links to character
// devices and a pipe nobody writes, plus good.srt. paths lists only the three refused names, and
// the folder goes away with the struct.
struct NotFiles {
    QTemporaryDir dir;
    QStringList paths;

    NotFiles()
    {
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("z.srt")));
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/urandom"), dir.filePath("u.srt")));
        EXPECT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.srt")).constData(), 0600), 0);
        paths = {dir.filePath("z.srt"), dir.filePath("u.srt"), dir.filePath("pipe.srt")};
        WriteBytes(dir.filePath("good.srt"), kGood);
    }
};

// 0 when the read refused the file as no plain file; another code says what
// went wrong.
using Reader = std::function<int(const QString& path, const QString& good)>;

// Maps the message to 0 only when its second line is the plain-file refusal text. Otherwise it
// gives 9, so a wrong message is told apart from the readers' own codes 1 and 2.
int Refused(const Message& message)
{
    return message.line2 == QStringLiteral("Ez nem közönséges file!") ? 0 : 9;
}

TEST(PlainReaders, EveryReaderRefusesADeviceOrAPipeAtOnce)
{
    NotFiles files;
    const struct {
        const char* name;
        Reader read;
    } readers[] = {
        {"editor",
         [](const QString& path, const QString&) {
             SubtitleRows rows;
             Fill(rows, {{k1, k2, "Marad"}});
             const ReadResult result = ReadSubtitleFile(path, rows, {}, {});
             // The refusal must carry NotPlainFileError itself, not some other read failure.
             if (result.file.ok || result.file.error != NotPlainFileError())
                 return 1;
             // The row filled in before the read must still be the only row, so a refused file
             // never clears what the editor holds.
             return rows.table.totalRowCount() == 1 ? Refused(OpenFailureMessage(path)) : 2;
         }},
        {"second subtitle",
         [](const QString& path, const QString&) {
             SubtitleRows rows;
             Fill(rows, {{k1, k2, "Marad"}});
             ReadOptions options;
             options.target = SubtitleTarget::Second;
             const ReadResult result = ReadSubtitleFile(path, rows, options, {});
             // For the second target only a failed read and the refusal words are checked, not the
             // rows.
             return result.file.ok ? 1 : Refused(OpenFailureMessage(path));
         }},
        {"translation side",
         [](const QString& path, const QString&) {
             SubtitleRows side;
             const TranslationLoadResult result = LoadTranslationFile(path, side, TranslationSide::Translated);
             // The translation loader must return its own message, and the side table must stay
             // empty.
             if (result.file.ok || !result.message)
                 return 1;
             return side.table.isEmpty() ? Refused(*result.message) : 2;
         }},
        {"CD join, first file",
         [](const QString& path, const QString& good) {
             SubtitleRows rows;
             // The refused name is the first file and good.srt the second; the second reader swaps
             // them, so each position of the join must refuse by itself.
             const CdJoinResult result = JoinCdFiles(path, good, QStringLiteral("00:01:00,000"), rows, {});
             return result.refusal ? Refused(*result.refusal) : 1;
         }},
        {"CD join, second file",
         [](const QString& path, const QString& good) {
             SubtitleRows rows;
             const CdJoinResult result = JoinCdFiles(good, path, QStringLiteral("00:01:00,000"), rows, {});
             return result.refusal ? Refused(*result.refusal) : 1;
         }},
        {"AVI", [](const QString& path,
                   const QString&) { return ReadAviFileFrameRate(path).status == AviStatus::CannotOpen ? 0 : 1; }},
    };
    for (const auto& reader : readers) {
        for (const QString& path : files.paths) {
            SCOPED_TRACE(testing::Message() << reader.name << ", " << QFileInfo(path).fileName().toStdString());
            // Each reader meets each refused name in its own child limited to 20 seconds, so one
            // reader hanging on a pipe or device fails only its own case.
            EXPECT_EQ(InChildWithin(20s, [&] { return reader.read(path, files.dir.filePath("good.srt")); }), 0);
        }
    }
}

// A save to such a name is refused too, with its own words; the device or
// the pipe stays what it was, and nothing is left beside it.
TEST(PlainReaders, EveryWriterRefusesADeviceOrAPipe)
{
    NotFiles files;
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "új"}});
    const struct {
        const char* name;
        std::function<WriteResult(const QString&)> write;
    } writers[] = {
        {"time-based", [&](const QString& path) { return WriteTimeFile(rows, path, SubtitleTarget::Main, true); }},
        {"frame-based", [&](const QString& path) { return WriteFrameFile(rows, path, SubtitleTarget::Second); }},
        {"translation side", [&](const QString& path) { return WriteTranslationFile(rows.table, u"Time", path); }},
        {"CD half",
         [&](const QString& path) {
             // The first half goes to a plain name in the folder and the second to the refused
             // name. This is why a cd1.srt is taken out of the final listing before the compare.
             CdPaths halves{files.dir.filePath("a cd1.srt"), path, "a cd1.srt", QFileInfo(path).fileName()};
             // failed holds the WriteResult of the half that could not be written.
             return WriteCdHalves(rows.table, 0, halves, TimeMode::Time, 0).failed;
         }},
    };
    for (const auto& writer : writers) {
        for (const QString& path : files.paths) {
            const QString name = QFileInfo(path).fileName();
            SCOPED_TRACE(testing::Message() << writer.name << ", " << name.toStdString());
            WriteResult result;
            EXPECT_EQ(InChildWithin(20s,
                                    [&] {
                                        const WriteResult r = writer.write(path);
                                        // Anything but a failure marked NotPlainFile, including a
                                        // successful write, fails the case.
                                        return !r.ok && r.failure == WriteFailure::NotPlainFile ? 0 : 1;
                                    }),
                      0);
            // The result is rebuilt here in the test process, because the one returned in the
            // child does not come back. That lets the message text be checked directly.
            result.path = path;
            result.failure = WriteFailure::NotPlainFile;
            const Message m = WriteFailedMessage(result, name);
            EXPECT_EQ(m.caption, QStringLiteral("Nem közönséges file!"));
            EXPECT_EQ(m.line1, QStringLiteral("Ez nem közönséges file, hanem eszköz vagy csővezeték: ") + name);
            // After the attempt the name must still be a link or a pipe, not replaced by a plain
            // file.
            EXPECT_NE(KindOfFile(path), FileKind::Plain);
        }
    }
    QStringList left =
        QDir(files.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.removeAll("a cd1.srt");
    left.sort();
    EXPECT_EQ(left, (QStringList{"good.srt", "pipe.srt", "u.srt", "z.srt"}));
}

} // namespace
