// Entry of the window tests: a QApplication on the offscreen platform with a
// screen of a fixed size (SARVO_TEST_SCREEN_W x SARVO_TEST_SCREEN_H) and a
// the program's font, so geometry and text widths are the same on every machine.
#include "hungarianboxes.h"
#include "shell/programfont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifndef SARVO_TEST_SCREEN_W
#define SARVO_TEST_SCREEN_W 1024
#endif
#ifndef SARVO_TEST_SCREEN_H
#define SARVO_TEST_SCREEN_H 768
#endif

namespace {

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform reports each fixed-size window; that says nothing.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = runtime.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        file.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1.0}]})")
                       .arg(SARVO_TEST_SCREEN_W)
                       .arg(SARVO_TEST_SCREEN_H)
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    }

    g_previousHandler = qInstallMessageHandler(QuietPlatformNotes);
    QApplication app(argc, argv);
    sarvo::UseProgramFont();
    sarvo::test::HungarianBoxes hungarian;
    app.installEventFilter(&hungarian);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
