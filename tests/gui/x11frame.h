#pragma once

// What the X server says of a window's frame: where the window manager put
// the window's client area and how wide it says its frame is
// (_NET_FRAME_EXTENTS), so a test sees the title bar where a user sees it;
// and the user's minimise and restore as they reach the window manager.

#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace sarvo::test {

/// The X connection, or null when the test runs on another platform.
inline xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr)
        return nullptr;
    return x11->connection();
}

/// The outer frame of a shown top-level window in screen coordinates, title
/// bar included, as the X server and the window manager have it; empty when
/// not under X or while the window manager has not framed the window yet.
inline std::optional<QRect> X11FrameOf(const QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;

    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    xcb_get_property_reply_t* extents = nullptr;
    if (atom != nullptr && atom->atom != XCB_ATOM_NONE)
        extents = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);

    std::optional<QRect> frame;
    if (geometry != nullptr && origin != nullptr && extents != nullptr && extents->format == 32
        && xcb_get_property_value_length(extents) >= 16) {
        const auto* edge = static_cast<const quint32*>(xcb_get_property_value(extents));
        frame = QRect(origin->dst_x - int(edge[0]), origin->dst_y - int(edge[2]),
                      geometry->width + int(edge[0] + edge[1]), geometry->height + int(edge[2] + edge[3]));
    }
    std::free(geometry);
    std::free(origin);
    std::free(atom);
    std::free(extents);
    return frame;
}

namespace x11 {

inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

/// Sends a window manager request about a window, as a pager or a task
/// bar sends it.
inline void AskWindowManager(xcb_connection_t* connection, const QWidget* window, const char* type,
                             const std::array<quint32, 5>& data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = Atom(connection, type);
    for (size_t i = 0; i < data.size(); ++i)
        event.data.data32[i] = data[i];
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

} // namespace x11

/// Minimises a shown top-level window as its title bar's minimise button
/// does: under X the window manager minimises it (and whatever it minimises
/// with it) and the program only hears of it; elsewhere the platform does.
inline void MinimiseAsTheUserDoes(QWidget* window)
{
    if (xcb_connection_t* connection = X11Connection()) {
        constexpr quint32 kIconicState = 3;
        x11::AskWindowManager(connection, window, "WM_CHANGE_STATE", {kIconicState, 0, 0, 0, 0});
        return;
    }
    window->windowHandle()->showMinimized();
}

/// Brings a minimised top-level window back as a click on it in the task
/// bar does.
inline void RestoreAsTheUserDoes(QWidget* window)
{
    if (xcb_connection_t* connection = X11Connection()) {
        constexpr quint32 kFromPager = 2;
        x11::AskWindowManager(connection, window, "_NET_ACTIVE_WINDOW", {kFromPager, 0, 0, 0, 0});
        return;
    }
    window->windowHandle()->showNormal();
}

/// Whether a shown top-level window is minimised: under X as the window
/// manager says in its WM_STATE (iconic), elsewhere as the platform says.
inline bool IsMinimised(const QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return window->isMinimized();
    const xcb_atom_t state = x11::Atom(connection, "WM_STATE");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, xcb_window_t(window->winId()), state, state, 0, 2), nullptr);
    constexpr quint32 kIconicState = 3;
    bool iconic = false;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        iconic = static_cast<const quint32*>(xcb_get_property_value(reply))[0] == kIconicState;
    std::free(reply);
    return iconic;
}

} // namespace sarvo::test
