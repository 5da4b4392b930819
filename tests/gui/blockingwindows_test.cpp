// A window the user minimises stays minimised. While a modal window is open
// (the editor over the main menu, a box, a dialog) the program's shown
// windows go as one: minimising the modal window minimises the windows it
// blocks, minimising one of those takes the modal window along, and none of
// them comes back by itself. Bringing any of them back brings them all
// back, the modal window on top, and the window that had the keyboard has it
// again. Under X (ctest label x11) the minimise and the restore go through
// the window manager, as its title-bar button and a task bar send them.
#include "translationfixture.h"
#include "x11frame.h"

#include "editor/fileneve.h"
#include "shell/blockingwindows.h"
#include "shell/edition.h"
#include "shell/listwindows.h"
#include "shell/newsubtitle.h"
#include "tools/reszletes.h"

#include <QMessageBox>
#include <QPlainTextEdit>

#include <algorithm>

namespace sarvo::test {
namespace {

QWidgetList ShownWindows()
{
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip)
            shown << window;
    }
    return shown;
}

std::string Names(const QWidgetList& windows)
{
    QStringList names;
    for (const QWidget* window : windows)
        names << (window != nullptr ? window->objectName() + u' ' + window->windowTitle() : QStringLiteral("none"));
    return names.join(QStringLiteral(", ")).toStdString();
}

QWidgetList Minimised(const QWidgetList& windows, bool minimised)
{
    QWidgetList found;
    for (QWidget* window : windows) {
        if (IsMinimised(window) == minimised)
            found << window;
    }
    return found;
}

/// The user minimises one window while a modal window is open, waits, and
/// brings one back: every window shown before goes and comes back with it,
/// and the keyboard is with the given window afterwards.
void MinimiseAndBringBack(QWidget* minimise, QWidget* restore, QWidget* keyboard)
{
    // A user's clicks are some time apart: the window manager and the
    // program have done with the last one.
    QTest::qWait(300);
    const QWidgetList shown = ShownWindows();
    ASSERT_GE(shown.size(), 2) << Names(shown);
    ASSERT_TRUE(QTest::qWaitFor([keyboard] { return QApplication::activeWindow() == keyboard; }, 3000))
        << "before: the keyboard is with " << Names({QApplication::activeWindow()});

    MinimiseAsTheUserDoes(minimise);
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return Minimised(shown, false).isEmpty(); }, 3000))
        << "not minimised with " << minimise->windowTitle().toStdString() << ": " << Names(Minimised(shown, false));
    // Nothing comes back by itself.
    QTest::qWait(600);
    EXPECT_TRUE(Minimised(shown, false).isEmpty()) << "came back: " << Names(Minimised(shown, false));

    QTest::qWait(300);
    RestoreAsTheUserDoes(restore);
    const bool back = QTest::qWaitFor([&shown] { return Minimised(shown, true).isEmpty(); }, 3000);
    EXPECT_TRUE(back) << "still minimised after " << restore->windowTitle().toStdString()
                      << " came back: " << Names(Minimised(shown, true));
    EXPECT_TRUE(QTest::qWaitFor([keyboard] { return QApplication::activeWindow() == keyboard; }, 3000))
        << "the keyboard is with " << Names({QApplication::activeWindow()}) << ", not with "
        << keyboard->windowTitle().toStdString();
    if (!back) {
        for (QWidget* window : shown)
            window->setWindowState(Qt::WindowNoState);
    }
}

class BlockingWindows : public Translation {
protected:
    /// Starts the editor from the command line (as a file manager does):
    /// it opens over the shown main menu.
    void StartEditorWith(const char* name) { App().StartFile = Path(name); }

    static void CloseEditor(TFelirat* editor)
    {
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    }
};

TEST_F(BlockingWindows, TheEditorOverTheMainMenuGoesAndComesBackWithIt)
{
    StartEditorWith("eredeti.srt");
    UiScript script;
    script.OnModal<TFelirat>([](TFelirat* editor) {
        ASSERT_TRUE(FoForm->isVisible());
        editor->activateWindow();
        // The editor's own minimise button, then the main menu's (the
        // editor goes with the window it blocks).
        MinimiseAndBringBack(editor, editor, editor);
        MinimiseAndBringBack(FoForm, FoForm, editor);
        // Typing goes to the editor's row, not elsewhere.
        EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), "Hello|world");
        CloseEditor(editor);
    });
    script.Run([this] { ShowMainMenu(); }, 30000);
}

TEST_F(BlockingWindows, ABoxOrDialogOverTheEditorGoesAndComesBackWithTheEditorAndTheMainMenu)
{
    struct Case {
        const char* what;
        std::function<void(TFelirat*)> open; ///< opens the window and returns when it closes
        std::function<void(QWidget*)> close;
    };
    const auto closeBox = [](QWidget* box) { Click(static_cast<TKiszoveg*>(box)->Bmegse); };
    const Case cases[] = {
        {"the question box",
         [](TFelirat*) {
             App().QuestionPurpose = QStringLiteral("semmit");
             ShowMessageBox(QStringLiteral("A felirat mentése!"), MessageKind::Question,
                            QStringLiteral("A felirat módosítva lett!"), QStringLiteral("Elmenti?"), false, true, true);
         },
         closeBox},
        {"the list window", [](TFelirat* editor) { editor->Lista1->trigger(); },
         [](QWidget* list) { Click(static_cast<THibaki*>(list)->Button1); }},
        {"a plain message", [](TFelirat* editor) { PlainMessage(editor, QStringLiteral("Kész!")); },
         [](QWidget* box) { Click(static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)); }},
        {"the save-as dialog", [](TFelirat* editor) { Click(editor->BMMN); },
         [](QWidget* dialog) { Click(static_cast<TFileneve*>(dialog)->Button1); }},
        {"the detailed shift", [](TFelirat* editor) { Click(editor->Breszletes); },
         [](QWidget* dialog) { Click(static_cast<TReszletes*>(dialog)->Button1); }},
    };
    StartEditorWith("eredeti.srt");
    UiScript script;
    for (const Case& c : cases) {
        script.OnModal<TFelirat>([&c](TFelirat* editor) { c.open(editor); }).OnModal<QWidget>([&c](QWidget* window) {
            SCOPED_TRACE(c.what);
            ASSERT_NE(window, Felirat);
            // The box's own minimise, then the editor's under it: the
            // box comes back on top of both, with the keyboard.
            MinimiseAndBringBack(window, Felirat, window);
            MinimiseAndBringBack(Felirat, FoForm, window);
            c.close(window);
        });
    }
    script.OnModal<TFelirat>([](TFelirat* editor) { CloseEditor(editor); });
    script.Run([this] { ShowMainMenu(); }, 60000);
}

// The open-file window opened with Ctrl+O does not block the editor: it
// goes and comes back with it, and the keys typed afterwards go to it, not
// into the editor's row.
TEST_F(BlockingWindows, TheOpenFileWindowComesBackWithTheKeyboard)
{
    StartEditorWith("eredeti.srt");
    UiScript script;
    script.OnModal<TFelirat>([](TFelirat* editor) {
        editor->Megnyit1->trigger();
        ASSERT_TRUE(QTest::qWaitFor([] { return Kereses->isVisible(); }));
        Kereses->activateWindow();
        MinimiseAndBringBack(Kereses, editor, Kereses);
        MinimiseAndBringBack(editor, editor, Kereses);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->window(), Kereses);
        QTest::keyClicks(focus, "QQQ");
        EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), "Hello|world");
        Click(Kereses->Button1);
        CloseEditor(editor);
    });
    script.Run([this] { ShowMainMenu(); }, 30000);
}

TEST_F(BlockingWindows, TheOpenFileWindowOverAnEditorOpenedFromTheMainMenu)
{
    UiScript script;
    script.OnModal<TKereses>([](TKereses* window) {
        ASSERT_FALSE(FoForm->isVisible());
        MinimiseAndBringBack(window, Felirat, window);
        MinimiseAndBringBack(Felirat, window, window);
        Choose(window, "eredeti.srt");
    });
    script.OnModal<TFelirat>([](TFelirat* editor) { CloseEditor(editor); });
    script.Run([this] {
        ShowMainMenu();
        Click(FoForm->BitBtn3);
    });
}

TEST_F(BlockingWindows, TheTranslationWindowsDialogsGoAndComeBackWithIt)
{
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { Click(window->BitBtn3); })
        .OnModal<TFordElott>([](TFordElott* dialog) {
            MinimiseAndBringBack(dialog, Forditas, dialog);
            Click(dialog->K1);
        })
        .OnModal<TKereses>([](TKereses* window) {
            MinimiseAndBringBack(Forditas, FordElott, window);
            Choose(window, "eredeti.srt");
        })
        .OnModal<TFordElott>([](TFordElott* dialog) { Click(dialog->Button1); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->Bfvissza); });
    script.Run([this] {
        ShowMainMenu();
        Click(FoForm->BitBtn4);
    });
}

TEST_F(BlockingWindows, TheVersionNotesGoAndComeBackWithTheMainMenu)
{
    UiScript script;
    script.OnModal<TVerzioinfo>([](TVerzioinfo* notes) {
        MinimiseAndBringBack(notes, FoForm, notes);
        MinimiseAndBringBack(FoForm, notes, notes);
        notes->close();
    });
    script.Run([this] {
        ShowMainMenu();
        Click(FoForm->Button1);
    });
}

// Without a modal window a minimise is the user's alone: the main menu
// minimised on its own stays so, and nothing else is touched.
TEST_F(BlockingWindows, TheMainMenuAloneStaysMinimised)
{
    ShowMainMenu();
    FoForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FoForm));
    MinimiseAsTheUserDoes(FoForm);
    EXPECT_TRUE(QTest::qWaitFor([] { return IsMinimised(FoForm); }, 3000));
    QTest::qWait(600);
    EXPECT_TRUE(IsMinimised(FoForm));
    RestoreAsTheUserDoes(FoForm);
    EXPECT_TRUE(QTest::qWaitFor([] { return !IsMinimised(FoForm); }, 3000));
}

// Every way back to the main menu shows it on the screen with the keyboard,
// also when the user minimised it under the editor started from the command
// line (the editor went with it).
TEST_F(BlockingWindows, EveryWayBackShowsTheMainMenu)
{
    struct Way {
        const char* what;
        bool commandLine; ///< the editor over the shown main menu, which the user minimises
        std::function<void()> start;
        std::function<void(UiScript&)> back;
    };
    const auto minimiseTheMainMenu = [](TFelirat* editor) {
        MinimiseAsTheUserDoes(FoForm);
        ASSERT_TRUE(QTest::qWaitFor(
            [editor] { return IsMinimised(FoForm) && FoForm->isMinimized() && editor->isMinimized(); }, 3000));
        editor->Cbki->setChecked(true);
    };
    const Way ways[] = {
        {"the editor's \"Vissza a főmenübe\" button", true, [this] { App().StartFile = Path("eredeti.srt"); },
         [&minimiseTheMainMenu](UiScript& script) {
             script.OnModal<TFelirat>([&minimiseTheMainMenu](TFelirat* editor) {
                 minimiseTheMainMenu(editor);
                 Click(editor->Bvissza);
             });
         }},
        {"the editor's menu item", true, [this] { App().StartFile = Path("eredeti.srt"); },
         [&minimiseTheMainMenu](UiScript& script) {
             script.OnModal<TFelirat>([&minimiseTheMainMenu](TFelirat* editor) {
                 minimiseTheMainMenu(editor);
                 editor->VisszaaFmenbe1->trigger();
             });
         }},
        {"the editor's button, after \"Megnyitás\"", false, [] { Click(FoForm->BitBtn3); },
         [](UiScript& script) {
             script.OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
                 .OnModal<TFelirat>([](TFelirat* editor) {
                     editor->Cbki->setChecked(true);
                     Click(editor->Bvissza);
                 });
         }},
        {"the new-subtitle dialog's \"Vissza\"", false, [] { Click(FoForm->BitBtn2); },
         [](UiScript& script) { script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button3); }); }},
        {"the new-subtitle dialog's Esc", false, [] { Click(FoForm->BitBtn2); },
         [](UiScript& script) {
             script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { QTest::keyClick(dialog->Button1, Qt::Key_Escape); });
         }},
        {"the translation window's \"<<< Vissza\"", false, [] { Click(FoForm->BitBtn4); },
         [](UiScript& script) { script.OnModal<TForditas>([](TForditas* window) { Click(window->Bfvissza); }); }},
        {"the translation window's menu item", false, [] { Click(FoForm->BitBtn4); },
         [](UiScript& script) { script.OnModal<TForditas>([](TForditas* window) { window->VisszaItem->trigger(); }); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // The text-only program's "Vissza a főmenübe" does nothing.
        if (!kFullEdition && QString::fromUtf8(way.what).startsWith(QStringLiteral("the editor's")))
            continue;
        UiScript script;
        way.back(script);
        script.Run([this, &way] {
            if (way.commandLine) {
                // The main menu's showing opens the command line's editor.
                FoForm->hide();
                way.start();
            }
            ShowMainMenu();
            if (!way.commandLine)
                way.start();
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return FoForm->isVisible() && !FoForm->isMinimized() && !IsMinimised(FoForm); }, 3000));
        // Brought back from minimised it has the keyboard. (Shown anew after
        // being hidden, the window manager decides; under Xvfb it does not
        // always hand the keyboard to a window a synthesised click brought.)
        if (way.commandLine) {
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == FoForm; }, 3000))
                << "the keyboard is with " << Names({QApplication::activeWindow()});
        }
        EXPECT_FALSE(FoForm->ended());
        App().NavFlag = QStringLiteral("be");
    }
}

} // namespace
} // namespace sarvo::test
