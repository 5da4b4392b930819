/*
 * Splits slash-separated paths into directory and file name, reads a file name's lower-cased
 * extension, and picks the save extension for a notation.
 */
#include "subtitle/paths.h"

namespace sarvo {

QString StripDirectory(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

QString StripFileName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.left(slash + 1);
}

QString FileExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before a later slash belongs to a directory name, so "dir.v2/name" has no extension
    // and gives the empty text.
    if (dot < 0 || path.indexOf(u'/', dot) >= 0)
        return {};
    return path.mid(dot).toLower();
}

QString NotationExtension(QStringView notation)
{
    return notation == u"Time" ? QStringLiteral(".srt") : QStringLiteral(".sub");
}

} // namespace sarvo
