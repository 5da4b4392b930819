// The title bar and border of every window: the buttons each window offers
// (close with the system menu, minimise, maximise, or none at all) and
// whether its size is fixed; and, under an X server, what the window tells
// the window manager about them in its Motif hints, which decide the buttons
// a window manager that follows them draws.
#include "programfixture.h"

#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "shell/listwindows.h"
#include "shell/newsubtitle.h"
#include "tools/atfedes.h"
#include "tools/aviki.h"
#include "tools/cdjoin_ui.h"
#include "tools/fpsvaltas.h"
#include "tools/hangutanzo_ui.h"
#include "tools/reszletes.h"
#include "tools/search_ui.h"
#include "translation/fordelott.h"
#include "translation/forditas.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <functional>
#include <memory>

namespace sarvo::test {
namespace {

enum class Size { Fixed, Resizable, AsLaidOut };

/// A window and the title bar it should have.
struct TitleBar {
    const char* name;
    std::function<QWidget*()> window;
    bool close; ///< the close button, with the system menu
    bool minimise;
    bool maximise;
    Size size;
};

/// Tool windows are made on first use; the test makes its own and drops
/// them afterwards.
template <typename Window, typename... Args>
std::function<QWidget*()> Made(std::vector<std::unique_ptr<QWidget>>& keep, Args... args)
{
    return [&keep, args...]() -> QWidget* {
        keep.push_back(std::make_unique<Window>(args()...));
        return keep.back().get();
    };
}

template <typename Window> std::function<QWidget*()> Global(Window*& window)
{
    return [&window]() -> QWidget* { return window; };
}

class TitleBars : public ProgramTest {
protected:
    std::vector<TitleBar> Windows()
    {
        const auto editor = [] { return static_cast<QWidget*>(Felirat); };
        const auto editorWindow = [] { return Felirat; };
        return {
            {"main menu", Global(FoForm), true, true, false, Size::Fixed},
            {"new subtitle", Global(UjFelirat), true, true, false, Size::Fixed},
            {"message box", Global(Kiszoveg), false, false, false, Size::Fixed},
            {"list window", Global(Hibaki), false, false, false, Size::Fixed},
            {"version notes", Global(Verzioinfo), true, true, true, Size::Resizable},
            {"open-file window", Global(Kereses), false, false, false, Size::Fixed},
            {"save-as dialog", Global(Fileneve), true, true, false, Size::Fixed},
            {"editor", Global(Felirat), true, true, false, Size::Fixed},
            {"sound marker dialog", Made<THangutanzo>(kept_, editor), false, false, false, Size::AsLaidOut},
            {"detailed search", Made<TReszletesK>(kept_, editorWindow), false, false, false, Size::Fixed},
            {"search and replace", Made<TKeresesCsere>(kept_, editorWindow), false, false, false, Size::AsLaidOut},
            {"detailed shift", Made<TReszletes>(kept_, editor), false, false, false, Size::AsLaidOut},
            {"FPS conversion", Made<TFpsValtas>(kept_, editor), true, true, false, Size::Fixed},
            {"AVI window", Made<TAviKi>(kept_, editor), true, true, false, Size::Fixed},
            {"overlap check", Made<TAtfedes>(kept_, editor), false, false, false, Size::AsLaidOut},
            {"CD files", Made<TCd2cd1>(kept_, editor), false, false, false, Size::AsLaidOut},
            {"CD-2 start", Made<TErtek2cd>(kept_, editor), false, false, false, Size::AsLaidOut},
            {"project dialog", Global(FordElott), false, false, false, Size::AsLaidOut},
            {"translation window", Global(Forditas), true, false, false, Size::Fixed},
            {"about window", Global(Info), true, false, false, Size::Fixed},
            {"description window", Global(Leiras), true, false, false, Size::Fixed},
            {"plain message",
             Made<QMessageBox>(
                 kept_, [] { return QMessageBox::Information; }, [] { return QStringLiteral("Információ"); },
                 [] { return QStringLiteral("Kész!"); }),
             true, false, false, Size::AsLaidOut},
        };
    }

    void TearDown() override
    {
        kept_.clear();
        ProgramTest::TearDown();
    }

    std::vector<std::unique_ptr<QWidget>> kept_;
};

TEST_F(TitleBars, EachWindowHasTheButtonsAndBorderOfItsKind)
{
    for (const TitleBar& bar : Windows()) {
        SCOPED_TRACE(bar.name);
        QWidget* window = bar.window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isWindow());
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), bar.close);
        EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), bar.close);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), bar.minimise);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), bar.maximise);
        if (bar.size == Size::Fixed) {
            EXPECT_EQ(window->minimumSize(), window->maximumSize());
        } else if (bar.size == Size::Resizable) {
            EXPECT_NE(window->minimumSize(), window->maximumSize());
        }
    }
}

// The Motif hints of a shown window: flags, functions, decorations.
struct MotifHints {
    quint32 flags = 0;
    quint32 functions = 0;
    quint32 decorations = 0;
};

constexpr quint32 kHintsFunctions = 1;
constexpr quint32 kHintsDecorations = 2;
constexpr quint32 kFunctionAll = 1;
constexpr quint32 kFunctionMinimise = 8;
constexpr quint32 kFunctionMaximise = 16;
constexpr quint32 kFunctionClose = 32;
constexpr quint32 kDecorationAll = 1;
constexpr quint32 kDecorationBorder = 2;
constexpr quint32 kDecorationTitle = 8;
constexpr quint32 kDecorationMenu = 16;
constexpr quint32 kDecorationMinimise = 32;
constexpr quint32 kDecorationMaximise = 64;

MotifHints ReadMotifHints(xcb_connection_t* connection, xcb_window_t window)
{
    const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    MotifHints hints;
    if (atom == nullptr)
        return hints;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom->atom, atom->atom, 0, 5), nullptr);
    free(atom);
    if (reply == nullptr)
        return hints;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 12) {
        const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply));
        hints = {values[0], values[1], values[2]};
    }
    free(reply);
    return hints;
}

// A window manager that follows the Motif hints draws the buttons and the
// system menu they name, by the functions allowed or by the decorations
// asked for; hints that leave either out leave the window manager its own
// default, which is every button. So both are named for every window, also
// for one whose title bar has no button.
TEST_F(TitleBars, WindowManagerIsToldEachWindowsButtons)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr || x11->connection() == nullptr)
        GTEST_SKIP() << "runs under an X server (ctest label x11)";
    for (const TitleBar& bar : Windows()) {
        SCOPED_TRACE(bar.name);
        QWidget* window = bar.window();
        ASSERT_NE(window, nullptr);
        window->show();
        QTest::qWait(20);
        const MotifHints hints = ReadMotifHints(x11->connection(), xcb_window_t(window->winId()));
        window->hide();
        EXPECT_TRUE(hints.flags & kHintsFunctions) << "no functions named: the window manager allows them all";
        EXPECT_FALSE(hints.functions & kFunctionAll);
        EXPECT_EQ(bool(hints.functions & kFunctionClose), bar.close);
        EXPECT_EQ(bool(hints.functions & kFunctionMinimise), bar.minimise);
        EXPECT_EQ(bool(hints.functions & kFunctionMaximise), bar.maximise);
        EXPECT_TRUE(hints.flags & kHintsDecorations) << "no decorations named: the window manager draws them all";
        EXPECT_FALSE(hints.decorations & kDecorationAll);
        EXPECT_TRUE(hints.decorations & kDecorationTitle);
        EXPECT_TRUE(hints.decorations & kDecorationBorder);
        EXPECT_EQ(bool(hints.decorations & kDecorationMenu), bar.close);
        EXPECT_EQ(bool(hints.decorations & kDecorationMinimise), bar.minimise);
        EXPECT_EQ(bool(hints.decorations & kDecorationMaximise), bar.maximise);
    }
}

/// The actions a window manager that follows the EWMH allows on a window
/// (_NET_WM_ALLOWED_ACTIONS), as atom names.
QStringList AllowedActions(xcb_connection_t* connection, xcb_window_t window)
{
    const char name[] = "_NET_WM_ALLOWED_ACTIONS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    QStringList actions;
    if (atom == nullptr)
        return actions;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_ATOM, 0, 64), nullptr);
    free(atom);
    if (reply == nullptr)
        return actions;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i) {
        xcb_get_atom_name_reply_t* atomName =
            xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atoms[i]), nullptr);
        if (atomName != nullptr) {
            actions << QString::fromLatin1(xcb_get_atom_name_name(atomName), xcb_get_atom_name_name_length(atomName));
            free(atomName);
        }
    }
    free(reply);
    return actions;
}

// What the window manager lets the user do with each window: under openbox
// the title bar always shows its theme's buttons (the Motif hints decide
// none of them), but a maximise button does nothing on a window the Part
// gives none, which keeps its size.
TEST_F(TitleBars, WindowManagerMaximisesOnlyTheWindowWithAMaximiseButton)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr || x11->connection() == nullptr)
        GTEST_SKIP() << "runs under an X server with a window manager (ctest label x11)";
    for (const TitleBar& bar : Windows()) {
        SCOPED_TRACE(bar.name);
        QWidget* window = bar.window();
        ASSERT_NE(window, nullptr);
        window->show();
        QStringList actions;
        (void)QTest::qWaitFor(
            [&] {
                actions = AllowedActions(x11->connection(), xcb_window_t(window->winId()));
                return !actions.isEmpty();
            },
            2000);
        window->hide();
        ASSERT_FALSE(actions.isEmpty()) << "the window manager sets no allowed actions";
        EXPECT_EQ(actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")), bar.maximise)
            << actions.join(u' ').toStdString();
        EXPECT_EQ(actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), bar.size == Size::Resizable)
            << actions.join(u' ').toStdString();
    }
}

} // namespace
} // namespace sarvo::test
