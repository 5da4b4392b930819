#pragma once

// A file the system will not let be replaced or removed (chattr +i), for
// the tests of writes that must not go half-way. Setting the flag takes
// root (CAP_LINUX_IMMUTABLE) and a file system that has it.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace sarvo::test {

/// Sets or clears the immutable flag of `path`; false where the file system
/// or the user cannot.
inline bool SetImmutable(const QString& path, bool on)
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

/// Makes `path` immutable for its lifetime, so that a failed test leaves a
/// folder that can still be removed. ok() is false where the flag cannot be
/// set (a test then skips).
class ImmutableFile {
public:
    explicit ImmutableFile(const QString& path) : path_(path) { ok_ = Set(true); }
    ~ImmutableFile()
    {
        if (ok_)
            Set(false);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    bool ok() const { return ok_; }

private:
    bool Set(bool on) const { return SetImmutable(path_, on); }

    QString path_;
    bool ok_ = false;
};

} // namespace sarvo::test
