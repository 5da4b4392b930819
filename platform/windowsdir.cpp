/*
 * Small file-system helpers: finding a Windows directory, telling ordinary files from hidden files
 * or folders, and copying one file over another through a QSaveFile, so the target is replaced
 * only when every byte has been written.
 */
#include "platform/windowsdir.h"

#include "platform/plainfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sarvo {

QString GetWindowsDir()
{
    const QString fromEnvironment = qEnvironmentVariable("WINDIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Windows");
}

bool IsOrdinaryFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.fileName().startsWith(u'.');
}

bool CopyFileReplacing(const QString& from, const QString& to)
{
    QFile source;
    if (!OpenPlainFile(source, from))
        return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        // Reads at most 64 KiB (1 << 16 bytes) at a time; an empty chunk counts as a failure only
        // when the source also reports an error.
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() && source.error() != QFile::NoError)
            return false;
        if (target.write(chunk) != chunk.size())
            return false;
    }
    // Nothing reaches the target path before commit(); an early return drops the QSaveFile
    // uncommitted.
    return target.commit();
}

} // namespace sarvo
