// Enter presses the focused push button in any kind of window.
#include "shell/buttonkeys.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace sarvo {
namespace {

TEST(ButtonKeys, EnterPressesTheFocusedButton)
{
    // The install runs before any button exists, and it runs twice. Each case below expects an
    // exact press count, so a second call that stacked another handler would show up as 2 instead
    // of 1.
    InstallEnterPressesButtons();
    InstallEnterPressesButtons(); // a second call adds nothing: one press per Enter

    QWidget window;
    QDialog dialog;
    auto* plain = new QPushButton(QStringLiteral("a"), &window);
    auto* inDialog = new QPushButton(QStringLiteral("b"), &dialog);
    // With auto-default off, the dialog's own Enter handling does not press this button. A press
    // in this case can only come from the installed behaviour.
    inDialog->setAutoDefault(false);
    struct Case {
        const char* what;
        QPushButton* button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool enabled;
        int presses;
    };
    const Case cases[] = {
        {"plain window, Return", plain, Qt::Key_Return, {}, true, 1},
        {"plain window, keypad Enter", plain, Qt::Key_Enter, Qt::KeypadModifier, true, 1},
        {"dialog, not auto-default", inDialog, Qt::Key_Return, {}, true, 1},
        {"with Ctrl", plain, Qt::Key_Return, Qt::ControlModifier, true, 0},
        {"another key", plain, Qt::Key_A, {}, true, 0},
        {"disabled", plain, Qt::Key_Return, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int presses = 0;
        // The counter lambda captures the local `presses` by reference. It is disconnected at the
        // end of each pass so it never outlives that iteration.
        const auto connection = QObject::connect(c.button, &QPushButton::clicked, [&] { ++presses; });
        c.button->setEnabled(c.enabled);
        QTest::keyClick(c.button, c.key, c.modifiers);
        EXPECT_EQ(presses, c.presses);
        QObject::disconnect(connection);
        // Re-enabled after each case so that the "disabled" case cannot carry over to a later case
        // on the same button.
        c.button->setEnabled(true);
    }
}

} // namespace
} // namespace sarvo
