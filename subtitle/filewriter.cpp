#include "subtitle/filewriter.h"

#include "platform/plainfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sarvo {

namespace {

// Whether the system refuses to put another file in this one's place: its
// immutable or append-only flag. A file system without such flags has none.
bool ReplaceLocked(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool locked = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    ::close(fd);
    return locked;
}

// The folder part of a local path, "." for a bare name.
QByteArray Folder(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.first(slash);
}

// Where a link leads, through a chain of links; the path itself otherwise.
QString FinalPath(const QString& path)
{
    QFileInfo info(path);
    int depth = 128;
    while (info.isSymLink() && --depth > 0)
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

bool WriteAll(int fd, const char* data, qsizetype size, int& error)
{
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size_t(size));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (done == 0) {
            error = ENOSPC;
            return false;
        }
        data += done;
        size -= done;
    }
    return true;
}

} // namespace

WriteFailure WriteFailureOf(int error, WriteStage stage)
{
    switch (error) {
    case 0:
        return WriteFailure::None;
    case ENOSPC:
    case EDQUOT:
        return WriteFailure::DiskFull;
    case ENAMETOOLONG:
        return WriteFailure::NameTooLong;
    case EROFS:
        return WriteFailure::ReadOnlyFile;
    case EACCES:
    case EPERM:
        // The new file is made in the target's folder: refused there, it is
        // the folder's. Once it is made the folder takes files, so a refused
        // rename is the old file's (immutable, append-only, or another
        // user's in a sticky folder).
        if (stage == WriteStage::Replace)
            return WriteFailure::NotReplaceable;
        return stage == WriteStage::Write ? WriteFailure::Other : WriteFailure::FolderNotWritable;
    default:
        return WriteFailure::Other;
    }
}

// A thread that syncs the temporary file each time it is asked to, while the
// writer goes on encoding: a large file's data then reaches the disk during
// the write instead of all of it at commit(). The first error it meets is
// kept for commit(): a failed sync is reported only once by the system.
class AtomicFileWriter::EarlySync {
public:
    explicit EarlySync(int fd) : fd_(fd), thread_([this] { run(); }) {}
    ~EarlySync() { finish(); }

    void request()
    {
        {
            const std::lock_guard lock(mutex_);
            requested_ = true;
        }
        wake_.notify_one();
    }

    /// Ends the thread (a sync under way is waited for); the first error.
    int finish()
    {
        if (thread_.joinable()) {
            {
                const std::lock_guard lock(mutex_);
                stop_ = true;
            }
            wake_.notify_one();
            thread_.join();
        }
        return error_;
    }

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return requested_ || stop_; });
            if (stop_)
                return;
            requested_ = false;
            lock.unlock();
            const int failed = ::fdatasync(fd_) != 0 && errno != EINVAL ? errno : 0;
            lock.lock();
            if (failed && !error_)
                error_ = failed;
        }
    }

    const int fd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stop_ = false;
    int error_ = 0;
    std::thread thread_; // last: it starts once the rest is set up
};

AtomicFileWriter::AtomicFileWriter(const QString& path) : path_(path) {}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

void AtomicFileWriter::stopEarlySync()
{
    if (!earlySync_)
        return;
    const int error = earlySync_->finish();
    earlySync_.reset();
    if (error)
        fail(error, WriteStage::Write);
}

void AtomicFileWriter::fail(int error, WriteStage stage)
{
    if (failed_)
        return;
    failed_ = true;
    failure_ = WriteFailureOf(error, stage);
    error_ = qt_error_string(error);
}

void AtomicFileWriter::discard()
{
    earlySync_.reset(); // before the file it syncs is closed
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(temp_.constData());
    } else if (finished_) {
        finished_ = false;
        ::unlink(temp_.constData());
    }
}

FileResult AtomicFileWriter::open()
{
    // A link is written where it leads: every check is of that file.
    finalPath_ = QFileInfo(path_).isSymLink() ? FinalPath(path_) : path_;
    switch (KindOfFile(finalPath_)) {
    case FileKind::Folder:
        failure_ = WriteFailure::TargetIsFolder;
        return {false, QStringLiteral("%1 is a folder").arg(path_)};
    case FileKind::Special:
        failure_ = WriteFailure::NotPlainFile;
        return {false, NotPlainFileError()};
    default:
        break;
    }
    // The owner's write bit, not access(): a read-only file stays read-only
    // for every user of the program.
    const QFileInfo info(finalPath_);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) {
        failure_ = WriteFailure::ReadOnlyFile;
        return {false, QStringLiteral("%1 is read-only").arg(path_)};
    }

    target_ = QFile::encodeName(finalPath_);
    const QByteArray folder = Folder(target_);
    const qsizetype nameLength = target_.size() - target_.lastIndexOf('/') - 1;
    long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (nameMax <= 0)
        nameMax = NAME_MAX;
    if (nameLength > nameMax || target_.size() >= PATH_MAX) {
        fail(ENAMETOOLONG, WriteStage::Open);
        return {false, error_};
    }

    struct stat old {};
    const bool existed = ::stat(target_.constData(), &old) == 0 && S_ISREG(old.st_mode);
    // A file the system will not let be replaced (immutable, append-only)
    // is refused before anything is written.
    if (existed && ReplaceLocked(target_)) {
        fail(EPERM, WriteStage::Replace);
        return {false, error_};
    }
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        QByteArray name = QByteArrayLiteral(".sarvo-");
        for (int i = 0; i < 6; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
        temp_ = folder == "/" ? "/" + name : folder + '/' + name;
        fd_ = ::open(temp_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) {
            fail(errno, WriteStage::Open);
            return {false, error_};
        }
    }
    if (fd_ < 0) {
        fail(EEXIST, WriteStage::Open);
        return {false, error_};
    }
    // The new file takes the old one's owner and group, then its mode (a
    // change of owner clears the set-id bits). A file system without
    // permissions refuses this, and a user who is not root may give a file
    // only a group of their own: the new file then keeps what it can, the
    // rest being the folder's defaults, as for any new file there.
    if (existed) {
        if (::fchown(fd_, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd_, uid_t(-1), old.st_gid);
        (void)::fchmod(fd_, old.st_mode & 07777);
    }
    buffer_ = std::make_unique_for_overwrite<char[]>(size_t(kBufferSize));
    asciiSame_ = CodePageKeepsAscii();
    used_ = 0;
    return {true, {}};
}

void AtomicFileWriter::put(QStringView text, char16_t lineBreak)
{
    if (!ready())
        return;
    // A character takes at most two bytes (a line break's CR LF).
    const qsizetype perChar = lineBreak ? 2 : 1;
    while (!text.isEmpty()) {
        if (used_ + text.size() * perChar > kBufferSize && !flush())
            return;
        qsizetype take = std::min(text.size(), (kBufferSize - used_) / perChar);
        // A surrogate pair stays in one piece.
        if (take < text.size() && take > 1 && text[take - 1].isHighSurrogate())
            --take;
        used_ += EncodeInto(buffer_.get() + used_, text.first(take), lineBreak, unencodable_);
        text = text.sliced(take);
    }
}

bool AtomicFileWriter::flush()
{
    int error = 0;
    if (!failed_ && used_ > 0) {
        if (!WriteAll(fd_, buffer_.get(), used_, error)) {
            fail(error, WriteStage::Write);
        } else {
#ifdef SYNC_FILE_RANGE_WRITE
            // The disk starts on this piece while the next one is encoded, so
            // that the wait for the whole file at commit() is short. Only a
            // hint: commit() still waits for every byte.
            (void)::sync_file_range(fd_, written_, used_, SYNC_FILE_RANGE_WRITE);
#endif
            written_ += used_;
            if (written_ >= kEarlySyncFrom && !earlySync_) {
                try {
                    earlySync_ = std::make_unique<EarlySync>(fd_);
                } catch (const std::system_error&) {
                    // No thread: commit() syncs it all.
                }
            }
            if (earlySync_)
                earlySync_->request();
        }
    }
    used_ = 0;
    return !failed_;
}

FileResult AtomicFileWriter::finish()
{
    if (finished_)
        return {true, {}};
    if (fd_ < 0)
        return {false, error_.isEmpty() ? QStringLiteral("%1 is not open").arg(path_) : error_};
    const bool flushed = flush();
    stopEarlySync();
    if (flushed && !failed_) {
        // Only what is on the disk counts as written: a full disk may first
        // show itself here, or when the file is closed.
        if (::fdatasync(fd_) != 0 && errno != EINVAL)
            fail(errno, WriteStage::Write);
    }
    if (failed_) {
        discard();
        return {false, error_};
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0 && errno != EINTR) {
        fail(errno, WriteStage::Write);
        ::unlink(temp_.constData());
        return {false, error_};
    }
    finished_ = true;
    return {true, {}};
}

FileResult AtomicFileWriter::commit()
{
    if (FileResult done = finish(); !done.ok)
        return done;
    finished_ = false;
    // The target may have been swapped for a folder or a device since the
    // write began: only a plain file (or none) is replaced.
    if (const FileKind kind = KindOfFile(finalPath_); kind == FileKind::Folder || kind == FileKind::Special) {
        failed_ = true;
        failure_ = kind == FileKind::Folder ? WriteFailure::TargetIsFolder : WriteFailure::NotPlainFile;
        error_ = NotPlainFileError();
        ::unlink(temp_.constData());
        return {false, error_};
    }
    if (::rename(temp_.constData(), target_.constData()) != 0) {
        fail(errno, WriteStage::Replace);
        ::unlink(temp_.constData());
        return {false, error_};
    }
    return {true, {}};
}

void AtomicFileWriter::cancel()
{
    discard();
}

} // namespace sarvo
