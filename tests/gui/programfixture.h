#pragma once

// A whole program per test: the Windows folder with the table engine's file,
// fresh state, every window created and the main menu shown.

#include "editor/felirat.h"
#include "shell/appstate.h"
#include "shell/mainmenu.h"
#include "shell/messagebox.h"
#include "shell/program.h"
#include "uiscript.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace sarvo::test {

/// What a message box said, and the button that answered it.
struct BoxSeen {
    QString caption;
    QString line1;
    QString line2;
};

class ProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        ASSERT_TRUE(windows_.isValid());
        ASSERT_TRUE(QDir(windows_.path()).mkpath(QStringLiteral("System32")));
        QFile engine(windows_.filePath(QStringLiteral("System32/midas.dll")));
        ASSERT_TRUE(engine.open(QIODevice::WriteOnly));
        engine.close();
        qputenv("WINDIR", windows_.path().toUtf8());
        CreateWindows();
    }

    void TearDown() override
    {
        DestroyWindows();
        qunsetenv("WINDIR");
    }

    /// Shows the main menu and lets its activation run.
    void ShowMainMenu()
    {
        FoForm->show();
        QTest::qWait(30);
    }

    /// A step that answers the message box with one of its buttons and
    /// records what it said.
    static std::function<void(TKiszoveg*)> Answer(QPushButton* TKiszoveg::*button, BoxSeen* seen = nullptr)
    {
        return [button, seen](TKiszoveg* box) {
            if (seen)
                *seen = {box->windowTitle(), box->szoveg->text(), box->szoveg2->text()};
            QTest::mouseClick(box->*button, Qt::LeftButton);
        };
    }

    QTemporaryDir windows_;
};

inline void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace sarvo::test
