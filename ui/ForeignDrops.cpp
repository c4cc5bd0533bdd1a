#include "ui/ForeignDrops.h"

#include "ui/PictureBoxControl.h"

#include <QDropEvent>
#include <QWidget>
#include <QWindow>

namespace vz {

ForeignDrops::ForeignDrops(QWidget& window) : window_(window) {}

void ForeignDrops::watchNativeWindow()
{
    QWindow* native = window_.windowHandle();
    if (native && native != watched_) {
        native->installEventFilter(this);
        watched_ = native;
    }
}

bool ForeignDrops::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: hover(*static_cast<QDropEvent*>(event)); return true;
    case QEvent::DragLeave: leave(); return true;
    case QEvent::Drop: {
        auto& drop = *static_cast<QDropEvent*>(event);
        hover(drop);  // the box under the release, reading already unless the drag jumped there
        const QPointer<PictureBoxControl> box = box_;
        box_ = nullptr;
        data_ = nullptr;
        if (box && box->takeOffer()) {
            drop.setDropAction(Qt::CopyAction);
            drop.accept();
        } else {
            drop.ignore();
        }
        return true;
    }
    default: return false;
    }
}

PictureBoxControl* ForeignDrops::boxAt(QPointF position) const
{
    for (QWidget* widget = window_.childAt(position.toPoint()); widget && widget != &window_;
         widget = widget->parentWidget())
        if (auto* box = dynamic_cast<PictureBoxControl*>(widget); box && box->acceptDrops())
            return box;
    return nullptr;
}

// A drag over the window, entering it or moving: the box under it starts reading when the drag
// comes to it, and answers from what it knows; elsewhere nothing is taken.
void ForeignDrops::hover(QDropEvent& event)
{
    PictureBoxControl* box = event.mimeData() ? boxAt(event.position()) : nullptr;
    if (box != box_ || event.mimeData() != data_) {
        leave();
        if (box) {
            box_ = box;
            data_ = event.mimeData();
            box->offerEntered(*data_);
        }
    }
    if (box && box->offerAnswer() == OfferedPicture::Answer::Good && (event.possibleActions() & Qt::CopyAction)) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.setDropAction(Qt::IgnoreAction);
        event.ignore();
    }
}

void ForeignDrops::leave()
{
    if (box_)
        box_->offerLeft();
    box_ = nullptr;
    data_ = nullptr;
}

}  // namespace vz
