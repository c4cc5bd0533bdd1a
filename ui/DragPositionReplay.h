#pragma once

// The last place of a drag from another program over a window, delivered to that window again, so
// that the window system's own drag code asks the window again and tells the drag source the new
// answer at once, with the pointer where it is: a target may answer a drag at any time, but Qt 6.4
// answers only as the pointer moves, and a hand that has stopped would never hear the answer.
//
// On X11 the source's last position message (XdndPosition) is noted as it comes and sent again to
// the window itself; Qt then handles it as it handled the first, and sends the source its status.
// On other platforms it does nothing.

#include <QAbstractNativeEventFilter>
#include <QtGlobal>

#include <array>
#include <cstdint>

class QWindow;

namespace vz {

class DragPositionReplay : public QAbstractNativeEventFilter {
public:
    explicit DragPositionReplay(QWindow& window);
    ~DragPositionReplay() override;
    DragPositionReplay(const DragPositionReplay&) = delete;
    DragPositionReplay& operator=(const DragPositionReplay&) = delete;

    // Delivers the drag's last position again; nothing when none has come since the last forget.
    void replay();
    // The drag has left or has been let go: its positions are old news.
    void forget() { known_ = false; }

protected:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    std::uint32_t window_ = 0;        // the native window, 0 where there is no X11
    std::uint32_t positionType_ = 0;  // the atom XdndPosition
    std::array<std::uint32_t, 5> last_{};  // the last position message's data
    bool known_ = false;
};

}  // namespace vz
