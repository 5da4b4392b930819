#pragma once

#include <QString>

class QFile;

namespace sarvo {

// Every file the programs read or write is a plain file. A device (/dev/zero
// never ends), a pipe (its open waits for a writer that may never come), a
// terminal or a socket is refused, also when a link leads to it, and the
// check never waits: what was opened is looked at, not only the name before
// it, which another program may have changed in between.

/// What a path names, a link being taken for what it leads to.
enum class FileKind {
    Missing, ///< nothing has that name (or a link leads nowhere)
    Plain,   ///< a regular file
    Folder,
    Special, ///< a device, a pipe or a socket
    Unknown, ///< the system cannot tell (a folder on the way cannot be read, ...)
};
FileKind KindOfFile(const QString& path);

/// The error text of a refused file that is no plain file.
QString NotPlainFileError();

/// Opens a plain file for reading into `file` (which must not be open).
/// The open cannot block: it asks for no waiting and no terminal, and the
/// opened file must be a regular one, or it is closed again and refused with
/// NotPlainFileError(). Reads, seeks and maps then work as for any QFile,
/// which is opened on the descriptor and so has no fileName(). `error`, when
/// given, gets the reason of a failure.
bool OpenPlainFile(QFile& file, const QString& path, QString* error = nullptr);

/// Whether a plain file can be opened for reading now; its size in `size`.
/// The file is closed again at once.
bool CanReadPlainFile(const QString& path, qint64* size = nullptr, QString* error = nullptr);

} // namespace sarvo
