#pragma once

#include "subtitle/filetext.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>

namespace sarvo {

/// Why a write failed, as far as the user is told.
enum class WriteFailure {
    None,
    /// The file itself may not be written (its write permission is off, or
    /// the file system is mounted read-only).
    ReadOnlyFile,
    /// The folder takes no new file, so the file cannot be replaced safely.
    FolderNotWritable,
    /// The disk (or the user's share of it) is full.
    DiskFull,
    /// The file's name or path is longer than the system allows.
    NameTooLong,
    /// The name is that of a folder, not of a file.
    TargetIsFolder,
    /// The name is that of a device, a pipe or a socket.
    NotPlainFile,
    /// The new file was written, but the system refuses to put it in the
    /// old file's place (an immutable file, say).
    NotReplaceable,
    /// Anything else: a missing folder, a device error, ...
    Other,
};

/// The step of a write that failed.
enum class WriteStage {
    Open,    ///< making the new file beside the target
    Write,   ///< writing, syncing and closing it
    Replace, ///< putting it in the target's place
};

/// What a failed system call (its errno) at a step of the write means for
/// the user.
WriteFailure WriteFailureOf(int error, WriteStage stage);

/// Writes a file in the code page through a temporary file in the target's
/// folder. The temporary file replaces the target only at commit(), once
/// every byte has reached the disk: a failed or abandoned write leaves the
/// old file as it was. The temporary file has a short name of its own, so
/// any name the folder can hold can be written. A target that is a link is
/// written where the link leads; an existing target keeps its permissions,
/// and its owner and group where the system lets the user give them.
/// A target without the owner's write permission, or one that is not a
/// plain file (a folder, a device, a pipe), is refused; its kind is looked
/// at again right before it is replaced. A folder that takes no new file is not written into
/// at all: the target would have to be overwritten in place, and a write
/// that broke off then would leave it cut.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path);
    /// Removes the temporary file of a write that was not committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    FileResult open();
    /// Encodes and writes a text; buffered.
    void write(QStringView text)
    {
        if (ready() && used_ + text.size() <= kBufferSize) {
            // Short plain pieces (numbers, times, line ends) are copied here,
            // ASCII standing for itself in the code page.
            if (text.size() <= kShortPiece && asciiSame_) {
                char* to = buffer_.get() + used_;
                const char16_t* from = text.utf16();
                char16_t seen = 0;
                for (qsizetype i = 0; i < text.size(); ++i) {
                    seen |= from[i];
                    to[i] = char(from[i]);
                }
                if (seen < 0x80) {
                    used_ += text.size();
                    return;
                }
            }
            used_ += EncodeInto(buffer_.get() + used_, text, 0, unencodable_);
        } else {
            put(text, 0);
        }
    }
    /// Like write(), with every "|" written as CR LF.
    void writeLines(QStringView text)
    {
        static constexpr char16_t kCrLf[] = {u'\r', u'\n'};
        for (qsizetype bar; (bar = text.indexOf(u'|')) >= 0; text = text.sliced(bar + 1)) {
            write(text.first(bar));
            write(QStringView(kCrLf, 2));
        }
        write(text);
    }
    /// Characters written as 0x1A so far because the code page lacks them.
    qsizetype unencodable() const { return unencodable_; }
    /// Writes everything and waits until it is on the disk, without
    /// replacing the target yet: files that go together are all finished
    /// before any of them replaces its target. commit() then only replaces.
    FileResult finish();
    /// Writes everything, waits until it is on the disk and replaces the
    /// target.
    FileResult commit();
    /// Drops the temporary file; the target stays as it was.
    void cancel();
    /// Why the write failed; None while it has not.
    WriteFailure failure() const { return failure_; }
    /// The file written: where a link leads, else the target as given. Its
    /// folder takes the new file, and the file there is the one replaced.
    /// Set by open().
    const QString& finalPath() const { return finalPath_; }

private:
    class EarlySync;

    static constexpr qsizetype kBufferSize = 1 << 20;
    // From this size on, what is written is synced in the background while
    // the rest is encoded, so that commit() waits only for the last part.
    static constexpr qint64 kEarlySyncFrom = 1 << 20;
    static constexpr qsizetype kShortPiece = 16;
    bool ready() const { return fd_ >= 0 && !failed_; }
    void put(QStringView text, char16_t lineBreak);
    bool flush();
    void fail(int error, WriteStage stage);
    void discard();
    void stopEarlySync();

    QString path_;
    QString finalPath_;
    QByteArray target_;
    QByteArray temp_;
    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::unique_ptr<EarlySync> earlySync_;
    qsizetype used_ = 0;
    qint64 written_ = 0;
    qsizetype unencodable_ = 0;
    bool asciiSame_ = false;
    bool failed_ = false;
    bool finished_ = false; ///< finish() closed the temporary file; not yet renamed
    WriteFailure failure_ = WriteFailure::None;
    QString error_;
};

/// What AtomicFileWriter would write, gathered as text before encoding: the
/// same pieces, each "|" of writeLines() becoming CR LF.
struct TextOut {
    QString text;
    void write(QStringView piece) { text += piece; }
    void writeLines(QStringView piece)
    {
        for (qsizetype bar; (bar = piece.indexOf(u'|')) >= 0; piece = piece.sliced(bar + 1)) {
            text += piece.first(bar);
            text += u"\r\n";
        }
        text += piece;
    }
    /// The text keeps every character.
    qsizetype unencodable() const { return 0; }
};

} // namespace sarvo
