#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

namespace sarvo {

/// Subtitle files are single-byte Windows-1250 text. These are the only
/// places where bytes become text and text becomes bytes.
QString DecodeFileText(QByteArrayView bytes);
QByteArray EncodeFileText(QStringView text);

/// A whole file decoded, with its lines. A line ends at LF; a CR directly
/// before it is dropped, and a CR elsewhere ends the line's text, the rest up
/// to the LF being skipped. A file that starts with a UTF-8 byte-order mark is
/// read as UTF-8 without the mark.
/// The lines are views into text.
struct FileLines {
    QString text;
    std::vector<QStringView> lines;
};

/// Splits decoded text into lines as described above.
std::vector<QStringView> SplitLines(QStringView text);

/// Result of reading or writing a file: an error text from the platform
/// when it failed.
struct FileResult {
    bool ok = false;
    QString error;
};

/// Reads and decodes a whole file.
FileResult ReadFileLines(const QString& path, FileLines& out);

/// Writes bytes to a temporary file in the target's folder and moves it over
/// the target only when complete: a failed write leaves the old file as it
/// was. A target without the owner's write permission is refused.
FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace sarvo
