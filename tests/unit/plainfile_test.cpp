// The one open behind every file the programs read: only a plain file, and
// an open that never waits.

#include "platform/plainfile.h"

#include "childcheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

using namespace sarvo;
using namespace sarvo::test;
using namespace std::chrono_literals;

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

bool MakeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Every kind of name: a plain file and a link to one are read; a folder, a
// device (also through a link, as "z.srt" to /dev/zero), a pipe with no
// writer (whose open would wait for ever) and a socket are refused at once,
// and a missing file says why.
TEST(PlainFile, OnlyAPlainFileIsOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath("film.srt");
    Write(plain, "1\r\n");
    ASSERT_TRUE(QFile::link(plain, dir.filePath("link.srt")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("z.srt")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/urandom"), dir.filePath("u.srt")));
    ASSERT_TRUE(MakeFifo(dir.filePath("pipe.srt")));
    ASSERT_TRUE(QFile::link(dir.filePath("pipe.srt"), dir.filePath("pipelink.srt")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("mappa.srt"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(dir.filePath("s.srt"));
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.constData());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const struct {
        const char* name;
        FileKind kind;
        bool opens;
    } cases[] = {
        {"film.srt", FileKind::Plain, true},     {"link.srt", FileKind::Plain, true},
        {"z.srt", FileKind::Special, false},     {"u.srt", FileKind::Special, false},
        {"pipe.srt", FileKind::Special, false},  {"pipelink.srt", FileKind::Special, false},
        {"mappa.srt", FileKind::Folder, false},  {"s.srt", FileKind::Special, false},
        {"nincs.srt", FileKind::Missing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        EXPECT_EQ(KindOfFile(path), c.kind);
        // In a child that is killed if the open waits.
        const int outcome = InChildWithin(10s, [&] {
            QFile file;
            QString error;
            const bool opened = OpenPlainFile(file, path, &error);
            if (opened != c.opens)
                return 1;
            if (opened)
                return file.readAll() == "1\r\n" && file.size() == 3 ? 0 : 2;
            if (c.kind == FileKind::Missing)
                return error.isEmpty() || error == NotPlainFileError() ? 3 : 0;
            return error == NotPlainFileError() ? 0 : 4;
        });
        EXPECT_EQ(outcome, 0);
    }
    ::close(sock);
}

// The name is not trusted: a file that another program swaps for a pipe (or
// back) between the look at its name and the open is still never waited
// for, and what is opened is a plain file with the plain file's bytes.
TEST(PlainFile, AFileSwappedForAPipeIsNeverWaitedFor)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath("z.srt");
    const QString other = dir.filePath("other");
    Write(name, "plain");
    ASSERT_TRUE(MakeFifo(other));
    const QByteArray a = QFile::encodeName(name);
    const QByteArray b = QFile::encodeName(other);
    const int outcome = InChildWithin(60s, [&] {
        std::atomic<bool> stop = false;
        std::thread swapper([&] {
            while (!stop)
                ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE);
        });
        int result = 0;
        for (int i = 0; i < 20000 && result == 0; ++i) {
            QFile file;
            QString error;
            if (OpenPlainFile(file, name, &error))
                result = file.readAll() == "plain" ? 0 : 1;
            else if (error != NotPlainFileError())
                result = 2;
        }
        stop = true;
        swapper.join();
        return result;
    });
    EXPECT_EQ(outcome, 0);
}

TEST(PlainFile, CanReadTellsTheSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath("film.avi");
    Write(plain, QByteArray(1234, 'x'));
    qint64 size = 0;
    EXPECT_TRUE(CanReadPlainFile(plain, &size));
    EXPECT_EQ(size, 1234);
    QString error;
    EXPECT_FALSE(CanReadPlainFile(QStringLiteral("/dev/zero"), &size, &error));
    EXPECT_EQ(error, NotPlainFileError());
}

} // namespace
