// What a save does to the file it replaces beyond its bytes: the owner and
// group it keeps, and the words for a target the system will not let it
// replace.
#include "immutablefile.h"
#include "subtitle/writer.h"

#include "testsinks.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cerrno>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sarvo;
using namespace sarvo::test;

namespace {

const QString k1 = QStringLiteral("00:00:01,000");
const QString k2 = QStringLiteral("00:00:02,000");

struct stat StatOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// A file of another owner and group, saved by root, stays theirs, with its
// mode; a file that is the saver's own stays so too.
TEST(WriterOwner, ASaveKeepsTheOwnerAndTheGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "új"}});
    struct Case {
        const char* name;
        uid_t uid;
        gid_t gid;
        mode_t mode;
    } cases[] = {
        {"another user's", 65534, 65534, 0640},
        {"another group's", 0, 65534, 0664},
        {"root's own", 0, 0, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = dir.filePath(QString::fromUtf8(c.name) + ".srt");
        WriteBytes(target, "régi");
        const QByteArray local = QFile::encodeName(target);
        ASSERT_EQ(::chown(local.constData(), c.uid, c.gid), 0);
        ASSERT_EQ(::chmod(local.constData(), c.mode), 0);
        const WriteResult result = WriteTimeFile(rows, target, SubtitleTarget::Main, true);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(FileBytes(target), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\n\xFAj"));
        const struct stat after = StatOf(target);
        EXPECT_EQ(after.st_uid, c.uid);
        EXPECT_EQ(after.st_gid, c.gid);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
    }
}

// A file the system refuses to replace (immutable): the save says so and
// names the file, not its folder, which takes new files well; the file and
// the folder stay as they were.
TEST(WriterFailures, AFileTheSystemWillNotReplaceIsNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("film.srt");
    WriteBytes(target, "régi");
    if (!SetImmutable(target, true))
        GTEST_SKIP() << "no immutable files here";
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "új"}});
    const WriteResult result = WriteTimeFile(rows, target, SubtitleTarget::Main, true);
    SetImmutable(target, false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, WriteFailure::NotReplaceable);
    EXPECT_EQ(FileBytes(target), QByteArray("régi"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"film.srt"});
    const Message m = WriteFailedMessage(result, QStringLiteral("film.srt"));
    EXPECT_EQ(m.caption, QStringLiteral("Nem cserélhető file!"));
    EXPECT_EQ(m.kind, MessageKind::Error);
    EXPECT_EQ(m.line1, QStringLiteral("A rendszer nem engedi felülírni a következő file-t: ") + target);
    EXPECT_EQ(m.line2, QStringLiteral("A kért mentés nem sikerült; a régi file változatlan maradt."));
}

// A save through a link is written where the link leads (the link stays a
// link). When that folder takes no new file, or that file may not be
// replaced or written, the message names that folder or that file: not the
// folder that holds the link, nor the link. A folder of links that takes no
// new file does not matter.
TEST(WriterFailures, ASaveThroughALinkNamesWhatRefuses)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir root(dir.path());
    for (const char* folder : {"links", "closed", "fixed", "readonly", "open"})
        ASSERT_TRUE(root.mkdir(folder));
    const auto path = [&](const QString& name) { return dir.filePath(name); };
    for (const char* folder : {"closed", "fixed", "readonly", "open"})
        WriteBytes(path(QString::fromUtf8(folder) + "/film.srt"), "régi");
    ASSERT_TRUE(QFile::setPermissions(path("readonly/film.srt"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const auto link = [&](const char* name, const QString& to) {
        EXPECT_TRUE(QFile::link(to, path(QStringLiteral("links/") + name)));
        return path(QStringLiteral("links/") + name);
    };
    const QString toClosed = link("closed.srt", path("closed/film.srt"));
    const QString relative = link("relative.srt", "../closed/film.srt");
    const QString chain = link("chain.srt", toClosed);
    const QString toFixed = link("fixed.srt", path("fixed/film.srt"));
    const QString toReadOnly = link("readonly.srt", path("readonly/film.srt"));
    const QString toOpen = link("open.srt", path("open/film.srt"));
    if (!SetImmutable(path("closed"), true) || !SetImmutable(path("fixed/film.srt"), true)
        || !SetImmutable(path("links"), true)) {
        SetImmutable(path("closed"), false);
        SetImmutable(path("fixed/film.srt"), false);
        SetImmutable(path("links"), false);
        GTEST_SKIP() << "no immutable files here";
    }
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "új"}});
    const struct {
        const char* name;
        QString link;
        WriteFailure failure;
        QString line1;
    } cases[] = {
        {"a folder that takes no new file", toClosed, WriteFailure::FolderNotWritable,
         "Ebbe a mappába nem lehet új file-t írni: " + path("closed")},
        {"the same through a relative link", relative, WriteFailure::FolderNotWritable,
         "Ebbe a mappába nem lehet új file-t írni: " + path("closed")},
        {"the same through a link to the link", chain, WriteFailure::FolderNotWritable,
         "Ebbe a mappába nem lehet új file-t írni: " + path("closed")},
        {"a file the system will not replace", toFixed, WriteFailure::NotReplaceable,
         "A rendszer nem engedi felülírni a következő file-t: " + path("fixed/film.srt")},
        {"a read-only file", toReadOnly, WriteFailure::ReadOnlyFile,
         "Írásvédett a következő file: " + path("readonly/film.srt")},
    };
    std::vector<WriteResult> results;
    for (const auto& c : cases)
        results.push_back(WriteTimeFile(rows, c.link, SubtitleTarget::Main, true));
    const WriteResult opened = WriteTimeFile(rows, toOpen, SubtitleTarget::Main, true);
    SetImmutable(path("closed"), false);
    SetImmutable(path("fixed/film.srt"), false);
    SetImmutable(path("links"), false);
    for (size_t i = 0; i < results.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(results[i].ok);
        EXPECT_EQ(results[i].failure, c.failure);
        const Message m = WriteFailedMessage(results[i], QFileInfo(c.link).fileName());
        EXPECT_EQ(m.line1, c.line1);
        EXPECT_TRUE(QFileInfo(c.link).isSymLink());
        EXPECT_EQ(FileBytes(c.link), QByteArray("régi"));
    }
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();
    EXPECT_TRUE(QFileInfo(toOpen).isSymLink());
    EXPECT_EQ(FileBytes(path("open/film.srt")), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\n\xFAj"));
    for (const char* folder : {"closed", "fixed", "readonly", "open"})
        EXPECT_EQ(QDir(path(folder)).entryList(QDir::Files | QDir::Hidden), QStringList{"film.srt"}) << folder;
}

// A folder of the target's name: the save says it is a folder, and writes
// nothing beside it.
TEST(WriterFailures, ANameThatIsAFoldersIsSaidSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("x cd1.srt")));
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "új"}});
    for (const bool time : {true, false}) {
        SCOPED_TRACE(time ? "time-based" : "frame-based");
        const QString target = dir.filePath(QStringLiteral("x cd1.srt"));
        const WriteResult result = time ? WriteTimeFile(rows, target, SubtitleTarget::Main, true)
                                        : WriteFrameFile(rows, target, SubtitleTarget::Main);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failure, WriteFailure::TargetIsFolder);
        const Message m = WriteFailedMessage(result, QStringLiteral("x cd1.srt"));
        EXPECT_EQ(m.caption, QStringLiteral("Mappa!"));
        EXPECT_EQ(m.line1, QStringLiteral("Ez a név egy mappáé, nem file-é: x cd1.srt"));
        EXPECT_FALSE((m.caption + m.line1 + m.line2).contains(QStringLiteral("Írásvédett")));
        EXPECT_TRUE(QFileInfo(target).isDir());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
}

} // namespace
