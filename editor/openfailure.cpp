#include "editor/openfailure.h"

#include <QFileInfo>

namespace sarvo {

Message OpenFailureMessage(const QString& path)
{
    const QFileInfo info(path);
    QString reason;
    if (!info.exists())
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
