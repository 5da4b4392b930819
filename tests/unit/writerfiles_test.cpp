// What a save does to the file it replaces beyond its bytes: the owner and
// group it keeps, and the words for a target the system will not let it
// replace.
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

// Sets or clears the immutable flag; false where the file system or the
// user cannot.
bool SetImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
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
