#include "shell/titlebar.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>

namespace sarvo {

namespace {

// The Motif hints' bits (flags, functions, decorations).
constexpr quint32 kHintsFunctions = 1;
constexpr quint32 kHintsDecorations = 2;
constexpr quint32 kFunctionResize = 2;
constexpr quint32 kFunctionMove = 4;
constexpr quint32 kDecorationBorder = 2;
constexpr quint32 kDecorationResizeHandle = 4;
constexpr quint32 kDecorationTitle = 8;

constexpr Qt::WindowFlags kAnyButton =
    Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

/// A window with a title bar that has no button and no system menu.
bool HasBareTitleBar(const QWidget* window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowType type = window->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && flags.testFlag(Qt::CustomizeWindowHint)
           && flags.testFlag(Qt::WindowTitleHint) && !flags.testFlag(Qt::FramelessWindowHint) && !(flags & kAnyButton)
           && !flags.testFlag(Qt::WindowSystemMenuHint);
}

class TitleBarHints final : public QObject {
public:
    TitleBarHints(QObject* parent, xcb_connection_t* connection) : QObject(parent), connection_(connection)
    {
        const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (reply != nullptr) {
            atom_ = reply->atom;
            free(reply);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt writes the hints when it makes the native window; they are
        // written again over them then and before each showing, so the
        // window manager reads them when it maps the window.
        if (event->type() != QEvent::WinIdChange && event->type() != QEvent::Show)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (window == nullptr || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created)
            || !HasBareTitleBar(window))
            return false;
        WriteBareTitleBar(window);
        return false;
    }

private:
    void WriteBareTitleBar(const QWidget* window) const
    {
        if (atom_ == XCB_ATOM_NONE)
            return;
        // Move only, and resize when the size is not fixed; a border and a
        // title.
        const bool resizable = window->minimumSize() != window->maximumSize();
        const std::array<quint32, 5> hints{
            kHintsFunctions | kHintsDecorations,
            kFunctionMove | (resizable ? kFunctionResize : 0),
            kDecorationBorder | kDecorationTitle | (resizable ? kDecorationResizeHandle : 0),
            0,
            0,
        };
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom_, atom_, 32,
                            hints.size(), hints.data());
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
};

} // namespace

void InstallTitleBarHints()
{
    static QPointer<TitleBarHints> installed;
    if (installed || qApp == nullptr)
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr || x11->connection() == nullptr)
        return;
    installed = new TitleBarHints(qApp, x11->connection());
    qApp->installEventFilter(installed);
}

} // namespace sarvo
