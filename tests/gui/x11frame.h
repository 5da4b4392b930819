#pragma once

// What the X server says of a window's frame: where the window manager put
// the window's client area and how wide it says its frame is
// (_NET_FRAME_EXTENTS), so a test sees the title bar where a user sees it.

#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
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

} // namespace sarvo::test
