#pragma once

// The window benchmarks' surroundings: an offscreen screen of 1024x768 of
// their own and, for those that start the program's windows, the table
// engine's file the program looks for at start.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace bench {

/// Unless QT_QPA_PLATFORM is set, the application will run offscreen on a
/// 1024x768 screen described in `folder`; the runtime folder is there too
/// unless one is set. Call before the application is made; false when the
/// screen's file cannot be written.
inline bool UseOwnScreen(const QTemporaryDir& folder)
{
    const QString screen = folder.filePath(QStringLiteral("screen.json"));
    QFile config(screen);
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1024,"height":768,)"
                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1.0}]})");
    config.close();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.toUtf8());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    return true;
}

/// A Windows folder in `folder` holding the table engine's file, named by WINDIR.
inline void ProvideEngineFile(const QTemporaryDir& folder)
{
    QDir(folder.path()).mkpath(QStringLiteral("windows/System32"));
    QFile(folder.filePath(QStringLiteral("windows/System32/midas.dll"))).open(QIODevice::WriteOnly);
    qputenv("WINDIR", folder.filePath(QStringLiteral("windows")).toUtf8());
}

} // namespace bench
