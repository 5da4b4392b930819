// A window that blocks the others (the message box, the list window, a
// plain message, a modal window over the main menu) cannot be lost by
// minimising it: it comes back at once, so the window it blocks never waits
// for a window that no click reaches. Under X (ctest label x11) the
// minimising goes through the window manager, as its title-bar button does.
#include "programfixture.h"

#include "shell/listwindows.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QWindow>

namespace sarvo::test {
namespace {

using BlockingWindows = ProgramTest;

/// Minimises the window as the window manager's button does and expects it
/// back, shown and not minimised.
void MinimiseAndExpectItBack(QWidget* window)
{
    ASSERT_NE(window->windowHandle(), nullptr);
    window->windowHandle()->showMinimized();
    // Minimised first, then back.
    (void)QTest::qWaitFor([window] { return window->isMinimized(); }, 500);
    const bool back = QTest::qWaitFor([window] { return window->isVisible() && !window->isMinimized(); }, 3000);
    EXPECT_TRUE(back) << window->windowTitle().toStdString() << " stays minimised";
    if (!back)
        window->setWindowState(Qt::WindowNoState);
}

TEST_F(BlockingWindows, AMinimisedBlockingWindowComesBack)
{
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<QWidget*()> window;
        std::function<void(QWidget*)> close;
    };
    const auto closeBox = [](QWidget* box) { Click(static_cast<TKiszoveg*>(box)->Bmegse); };
    const Case cases[] = {
        {"the question box",
         [] {
             App().QuestionPurpose = QStringLiteral("semmit");
             ShowMessageBox(QStringLiteral("A felirat mentése!"), MessageKind::Question,
                            QStringLiteral("A felirat módosítva lett!"), QStringLiteral("Elmenti?"), false, true, true);
         },
         [] { return static_cast<QWidget*>(Kiszoveg); }, closeBox},
        {"the problem list",
         [] {
             ShowList(ListUse::ReadProblems, {QString(), QStringLiteral("Hiba")});
         },
         [] { return static_cast<QWidget*>(Hibaki); },
         [](QWidget* list) { Click(static_cast<THibaki*>(list)->Button1); }},
        {"a plain message",
         [] {
             QMessageBox::information(FoForm, QStringLiteral("sarvo"), QStringLiteral("Nem találtam átfedést/hibát!"));
         },
         [] { return QApplication::activeModalWidget(); },
         [](QWidget* box) { Click(static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)); }},
        {"the version notes", [] { Click(FoForm->Button1); }, [] { return static_cast<QWidget*>(Verzioinfo); },
         [](QWidget* notes) { notes->close(); }},
    };
    ShowMainMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool seen = false;
        UiScript script;
        script.OnModal<QWidget>([&](QWidget* modal) {
            seen = true;
            QWidget* window = c.window();
            ASSERT_EQ(modal, window);
            MinimiseAndExpectItBack(window);
            EXPECT_TRUE(FoForm->isVisible());
            c.close(window);
        });
        script.Run(c.open);
        EXPECT_TRUE(seen);
    }
}

} // namespace
} // namespace sarvo::test
