#include "ui/WindowHints.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace vz {

Qt::WindowFlags flagsFor(const WindowTemplate& w)
{
    // A window with neither caption nor control box has no title bar at all.
    const bool titleBar = w.borderStyle != BorderStyle::None && (w.controlBox || !w.caption.isEmpty());
    // A window kept off the taskbar is a tool window. A fixed dialog stays a plain window: X11
    // desktops leave parentless dialogs (transient for the program) off their taskbars.
    Qt::WindowFlags flags = w.showInTaskbar ? Qt::Window : Qt::Tool;
    if (w.borderStyle == BorderStyle::SizableToolWindow)
        flags = Qt::Tool;
    // Wayland knows no border without a title bar: a compositor that decorates windows would add
    // one to a window that is not frameless.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (w.borderStyle == BorderStyle::None || (!titleBar && wayland))
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint;
    if (!titleBar)
        return flags;
    flags |= Qt::WindowTitleHint;
    if (w.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (w.minButton && w.borderStyle != BorderStyle::SizableToolWindow)
            flags |= Qt::WindowMinimizeButtonHint;
        if (w.maxButton && w.borderStyle != BorderStyle::SizableToolWindow)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

void formOwnWindowGroup([[maybe_unused]] QWidget& window)
{
#if QT_CONFIG(xcb)
    // Only the xcb platform: the offscreen one answers for X11 too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Nine 32-bit fields, the flags first and the window group last (ICCCM 4.1.2.4).
    std::array<quint32, 9> hints{};
    constexpr quint32 windowGroupHint = 1U << 6;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, hints.size());
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        const int length = std::min<int>(xcb_get_property_value_length(reply), sizeof hints);
        if (length > 0)
            std::memcpy(hints.data(), xcb_get_property_value(reply), static_cast<std::size_t>(length));
        std::free(reply);
    }
    if ((hints[0] & windowGroupHint) && hints[8] == id)
        return;
    hints[0] |= windowGroupHint;
    hints[8] = id;
    // Requests keep their order on the connection, so the window manager sees the group before
    // the window is mapped.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        hints.size(), hints.data());
#endif
}

}  // namespace vz
