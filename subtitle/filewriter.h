#pragma once

#include "subtitle/filetext.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>

namespace sarvo {

/// Writes a file in the code page through a temporary file in the target's
/// folder. The temporary file replaces the target only at commit(), once
/// every byte has reached the disk: a failed or abandoned write leaves the
/// old file as it was. The temporary file has a short name of its own, so
/// any name the folder can hold can be written. A target that is a link is
/// written where the link leads; an existing target keeps its permissions.
/// A target without the owner's write permission, or one that is not a
/// file, is refused.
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
        if (ready() && used_ + text.size() <= kBufferSize)
            used_ += EncodeInto(buffer_.get() + used_, text, 0, unencodable_);
        else
            put(text, 0);
    }
    /// Like write(), with every "|" written as CR LF.
    void writeLines(QStringView text)
    {
        if (ready() && used_ + 2 * text.size() <= kBufferSize)
            used_ += EncodeInto(buffer_.get() + used_, text, u'|', unencodable_);
        else
            put(text, u'|');
    }
    /// Characters written as 0x1A so far because the code page lacks them.
    qsizetype unencodable() const { return unencodable_; }
    /// Writes everything, waits until it is on the disk and replaces the
    /// target.
    FileResult commit();
    /// Drops the temporary file; the target stays as it was.
    void cancel();
    /// The target's name or path was longer than the system allows.
    bool nameTooLong() const { return nameTooLong_; }

private:
    static constexpr qsizetype kBufferSize = 1 << 20;
    bool ready() const { return fd_ >= 0 && !failed_; }
    void put(QStringView text, char16_t lineBreak);
    bool flush();
    void fail(int error);
    void discard();

    QString path_;
    QByteArray target_;
    QByteArray temp_;
    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    qsizetype used_ = 0;
    qint64 written_ = 0;
    qsizetype unencodable_ = 0;
    bool failed_ = false;
    bool nameTooLong_ = false;
    QString error_;
};

} // namespace sarvo
