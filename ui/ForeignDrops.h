#pragma once

// Drags from other programs over a window's boxes. The window answers them itself, from the events
// that the window system sends its native window, rather than through Qt's routing to widgets: that
// routing gives a widget no moves and no drop once it has answered the entering "no", and a box
// that is still reading what is offered must say "no" until it knows, and then be asked again. So
// each position is answered by the box under it, from what it has read so far, and the pointer
// promises a drop only once the box has a good picture.

#include <QObject>
#include <QPointer>

class QDropEvent;
class QMimeData;
class QPointF;
class QWidget;
class QWindow;

namespace vz {

class PictureBoxControl;

class ForeignDrops : public QObject {
public:
    explicit ForeignDrops(QWidget& window);
    // Answers the drags over the window's native window, made when it is first shown.
    void watchNativeWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureBoxControl* boxAt(QPointF position) const;
    void hover(QDropEvent& event);
    void leave();

    QWidget& window_;
    QPointer<QWindow> watched_;
    QPointer<PictureBoxControl> box_;  // the box the drag is over, reading its data
    const QMimeData* data_ = nullptr;
};

}  // namespace vz
