#include "editor/openfailure.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

namespace sarvo {

Message OpenFailureMessage(const QString& path)
{
    const QFileInfo info(path);
    QString reason;
    struct stat st {};
    // A path the system cannot take says nothing of the file: it may well
    // be there, reached by a shorter way.
    const bool tooLong =
        !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENAMETOOLONG;
    if (tooLong)
        reason = QStringLiteral("Túl hosszú az útvonal! (A file neve legfeljebb 255 bájt lehet, az útvonala 4095.)");
    else if (!info.exists())
        reason = QStringLiteral("A file nem létezik!");
    else if (info.isDir())
        reason = QStringLiteral("Ez egy mappa, nem file!");
    else if (!info.isFile())
        reason = QStringLiteral("Ez nem közönséges file!");
    else if (!info.isReadable())
        reason = QStringLiteral("Nincs jogom olvasni a file-t!");
    else
        reason = QStringLiteral("A file olvasása nem sikerült!");
    return {QStringLiteral("Hiba"), MessageKind::Error,
            QStringLiteral("Nem tudom megnyitni a file-t: ") + info.fileName(), reason};
}

} // namespace sarvo
