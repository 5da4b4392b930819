#include "platform/plainfile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sarvo {

namespace {

FileKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Plain;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    return FileKind::Special;
}

void Tell(QString* error, const QString& text)
{
    if (error != nullptr)
        *error = text;
}

} // namespace

FileKind KindOfFile(const QString& path)
{
    if (path.isEmpty())
        return FileKind::Missing;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return KindOfMode(st.st_mode);
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
}

QString NotPlainFileError()
{
    return QStringLiteral("Ez nem közönséges file, hanem mappa, eszköz vagy csővezeték.");
}

bool OpenPlainFile(QFile& file, const QString& path, QString* error)
{
    // The name first: a device or a pipe is then never opened at all (the
    // open of some devices does something by itself).
    const FileKind named = KindOfFile(path);
    if (named == FileKind::Folder || named == FileKind::Special) {
        Tell(error, NotPlainFileError());
        return false;
    }
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        Tell(error, qt_error_string(errno));
        return false;
    }
    // What was opened counts: the name may lead elsewhere by now.
    struct stat st {};
    const bool looked = ::fstat(fd, &st) == 0;
    if (!looked || !S_ISREG(st.st_mode)) {
        const int failed = errno;
        ::close(fd);
        Tell(error, looked ? NotPlainFileError() : qt_error_string(failed));
        return false;
    }
    // A regular file never makes a read wait; reads go on as usual.
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0)
        (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Tell(error, file.errorString());
        return false;
    }
    return true;
}

bool CanReadPlainFile(const QString& path, qint64* size, QString* error)
{
    QFile file;
    if (!OpenPlainFile(file, path, error))
        return false;
    if (size != nullptr)
        *size = file.size();
    return true;
}

} // namespace sarvo
