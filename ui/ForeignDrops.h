#pragma once

// Drags from other programs over a window's boxes. The window answers them itself, from the events
// that the window system sends its native window, rather than through Qt's routing to widgets: that
// routing gives a widget no moves and no drop once it has answered the entering "no", and the
// answer may change while the pointer stands still.
//
// What is offered is read once for the page, as the drag first comes over a box (every box shows a
// picture at the same fit), and given up when the drag leaves. Over a box, the pointer promises a
// copy while the offer's header promises a picture and its read has not found it broken; when the
// read turns a promise into a refusal, the source is told at once (DragPositionReplay). A drop let
// go before the read ends waits for it.

#include "ui/DragPositionReplay.h"
#include "ui/OfferedPicture.h"

#include <QObject>
#include <QPointer>

#include <memory>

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
    ~ForeignDrops() override;
    // Answers the drags over the window's native window, made when it is first shown.
    void watchNativeWindow();
    // Whether the offer of the drag over the window is being read.
    bool reading() const { return offer_ && offer_->answer() == OfferedPicture::Answer::Reading; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureBoxControl* boxAt(QPointF position) const;
    void hover(QDropEvent& event);
    void drop(QDropEvent& event);
    void leave();
    void readEnded();

    QWidget& window_;
    QPointer<QWindow> watched_;
    std::unique_ptr<DragPositionReplay> replay_;
    std::unique_ptr<OfferedPicture> offer_;  // what the drag over the window offers, once it came over a box
    const QMimeData* data_ = nullptr;        // the data that offer_ reads
    bool dropping_ = false;                   // a drop waits for the read
};

}  // namespace vz
