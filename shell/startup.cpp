/*
 * Makes the start-up decisions. It picks the screen layout from the screen size and works out the
 * command-line subtitle's name, extension and folder. It also checks that midas.dll is in the
 * Windows System32 folder, copying it there from the current folder when it is missing.
 */
#include "shell/startup.h"

#include "platform/windowsdir.h"
#include "subtitle/paths.h"

#include <QFileInfo>

namespace sarvo {

bool ScreenHolds1024Layout(int width, int height)
{
    return width >= 1024 && height >= 768;
}

QString ScreenModeFor(int width, int height)
{
    // For example, 1280 x 720 fails the 768-pixel height and gets "800x600", while 640 x 480 gets
    // "kicsi".
    if (ScreenHolds1024Layout(width, height))
        return QStringLiteral("1024x768");
    if (width >= 800 && height >= 600)
        return QStringLiteral("800x600");
    return QStringLiteral("kicsi");
}

bool UsesLayout1024(const QString& screenMode)
{
    return screenMode == QLatin1String("1024x768");
}

QString StartFileFrom(const QStringList& arguments)
{
    // QStringList::value gives an empty string past the list's end, so with only the program's
    // name the result is empty.
    return arguments.value(1) + arguments.value(2);
}

bool IsSubtitleStartFile(const QString& path)
{
    const QString extension = FileExtension(path);
    return extension == QStringLiteral(".srt") || extension == QStringLiteral(".sub");
}

QString StartFileDir(const QString& path)
{
    return StripFileName(QFileInfo(path).absoluteFilePath());
}

MidasCheck CheckMidas(const QString& windowsDir, const QString& currentDir)
{
    const QString fileName = QStringLiteral("midas.dll");
    const QString target = windowsDir + QStringLiteral("/System32/") + fileName;
    // Already in place: nothing is copied and the message stays empty.
    if (IsOrdinaryFile(target))
        return {1, {}};

    const QString notCopied =
        QStringLiteral("A midas.dll nem lett bemásolva a ") + windowsDir + QStringLiteral("/System32 könyvtárba!");
    const QString onlyWithIt = QStringLiteral("Csak ennek a file-nak a létezésével indítható el a program!");

    const QString local = currentDir + u'/' + fileName;
    if (!IsOrdinaryFile(local))
        return {0, notCopied + u'\n' + onlyWithIt};

    // The copy's own result is not used; looking for the target again decides the outcome and its
    // message.
    CopyFileReplacing(local, target);
    if (IsOrdinaryFile(target))
        return {1, {}};
    return {0, notCopied + u'\n' + QStringLiteral("A program megpróbálta bemásolni oda a file-t, de nem sikerült!")
                   + u'\n' + onlyWithIt};
}

} // namespace sarvo
