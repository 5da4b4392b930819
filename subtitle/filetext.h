#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class QIODevice;

namespace sarvo {

/// Subtitle files are single-byte Windows-1250 text. Bytes become text and
/// text becomes bytes only through these and the two classes below.
QString DecodeFileText(QByteArrayView bytes);
QByteArray EncodeFileText(QStringView text);
/// Appends the code-page bytes of a text.
void AppendEncoded(QByteArray& out, QStringView text);

/// Writes the code-page bytes of a text to `to`, which has room for
/// text.size() bytes, or twice that with a lineBreak. Every lineBreak
/// character (none when 0) becomes CR LF. A character the code page lacks is
/// written as 0x1A (one for a surrogate pair) and counted in `unencodable`;
/// invisible format characters (zero-width space, byte-order mark and the
/// like) are left out. Returns the number of bytes written.
qsizetype EncodeInto(char* to, QStringView text, char16_t lineBreak, qsizetype& unencodable);
/// Whether the characters below 0x80 are written as the bytes of the same
/// value, each of them.
bool CodePageKeepsAscii();
/// Whether every character of a text has a place in the code page, so that
/// it is saved as it is.
bool IsCodePageText(QStringView text);
/// A text split into what the code page holds and what it has no place for.
struct CodePageSplit {
    /// The text without the characters outside the code page.
    QString kept;
    /// The characters left out, each once, in the order first met (a
    /// surrogate pair goes whole).
    QString dropped;
};
CodePageSplit SplitByCodePage(QStringView text);

/// Result of reading or writing a file: an error text from the platform
/// when it failed.
struct FileResult {
    bool ok = false;
    QString error;
};

/// The lines of a subtitle file, one at a time, without holding the file in
/// memory. A line ends at LF, at CR LF and at a CR alone, whatever the
/// file's other lines end in; CRs right before an LF all belong to its line
/// end (CR CR LF, left by a second conversion of CR LF, is one line end),
/// any other CR ends a line of its own. A
/// file that starts with a UTF-8 byte-order mark and whose body is valid
/// UTF-8 (countLines() checks it) is read as UTF-8 without the mark; any
/// other as Windows-1250, a mark being skipped.
class LineReader {
public:
    /// The device must be open for reading and positioned at its start.
    /// The file is read in pieces of chunkSize bytes, at least 3 (the first
    /// piece holds a byte-order mark whole); 0 takes a size to fit the file
    /// (at most 256 KB). Tests take small ones to put the pieces' edges
    /// anywhere.
    explicit LineReader(QIODevice& device, qsizetype chunkSize = 0);

    /// Counts the lines (one pass over the device) and goes back to the
    /// start; lineCount() is valid afterwards.
    FileResult countLines();
    qsizetype lineCount() const { return lineCount_; }

    /// The next line; false at the end or after a read error. The view stays
    /// valid until the next call.
    bool next(QStringView& line);
    /// A read error met by next(); empty when the device read cleanly.
    const QString& error() const { return error_; }
    /// A line read so far held a character outside the code page (only a
    /// UTF-8 file can).
    bool metForeignChars() const { return foreignChars_; }

private:
    bool fill();
    void decode(QByteArrayView bytes);

    QIODevice& device_;
    qsizetype chunkSize_;
    QByteArray chunk_;
    qsizetype pos_ = 0;
    QByteArray carry_;
    // The chunk decoded at once (code-page files): lines are views into it.
    QString wide_;
    QString line_;
    qsizetype lineCount_ = 0;
    bool utf8_ = false;
    bool bodyChecked_ = false;
    bool foreignChars_ = false;
    bool started_ = false;
    bool atEnd_ = false;
    // The last piece ended in the CRs that ended a line: an LF after them
    // (perhaps after more CRs) belongs to that line end; otherwise each CR
    // after the first ends an empty line. openCrs_ counts those so far.
    bool crRunOpen_ = false;
    qsizetype openCrs_ = 0;
    // Empty lines that CRs of a run ended, returned before anything else.
    qsizetype emptyLinesDue_ = 0;
    QString error_;
};

} // namespace sarvo
