/*
 * Keeps a copy of the newest XdndPosition message sent to one window and can send it to that
 * window again. The constructor looks up the message's atom and hooks into the application's
 * native events; the filter then overwrites last_ at each such message, and replay() builds a new
 * one from it. A replayed message passes through the filter too and is noted like the first.
 */
#include "ui/DragPositionReplay.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <cstring>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace vz {
namespace {

#if QT_CONFIG(xcb)
// The connection of the xcb platform; null on any other (the offscreen one answers for X11 too,
// with no connection).
xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return QGuiApplication::platformName() == QLatin1String("xcb") && x11 ? x11->connection() : nullptr;
}
#endif

}  // namespace

DragPositionReplay::DragPositionReplay(QWindow& window)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    static constexpr char name[] = "XdndPosition";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    positionType_ = atom->atom;
    std::free(atom);
    // Set only once the atom is known, so a nonzero window_ also tells the destructor that the
    // filter was installed.
    window_ = static_cast<std::uint32_t>(window.winId());
    qGuiApp->installNativeEventFilter(this);
#else
    Q_UNUSED(window);
#endif
}

DragPositionReplay::~DragPositionReplay()
{
    // The application object may be gone before this one.
    if (window_ && qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

bool DragPositionReplay::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
#if QT_CONFIG(xcb)
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client, as replay() sends its own: 0x80 | 33 masks back
    // to 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->window == window_ && client->type == positionType_ && client->format == 32) {
        std::memcpy(last_.data(), client->data.data32, sizeof last_);
        known_ = true;
    }
#else
    Q_UNUSED(type);
    Q_UNUSED(message);
#endif
    return false;  // Qt handles it as ever
}

void DragPositionReplay::replay()
{
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = x11Connection();
    if (!known_ || !window_ || !connection)
        return;
    // Sent with no event mask, it goes to the window's own client: this program.
    xcb_client_message_event_t position{};
    position.response_type = XCB_CLIENT_MESSAGE;
    position.format = 32;
    position.window = window_;
    position.type = positionType_;
    std::memcpy(position.data.data32, last_.data(), sizeof last_);
    xcb_send_event(connection, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&position));
    // xcb buffers requests; unflushed, the message could wait there while the pointer rests.
    xcb_flush(connection);
#endif
}

}  // namespace vz
