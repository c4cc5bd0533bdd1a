#include "ui/ForeignDrops.h"

#include "ui/PictureBoxControl.h"

#include <QApplication>
#include <QDropEvent>
#include <QWidget>
#include <QWindow>

namespace vz {
namespace {

// A Wayland compositor sends the drag's leaving right after its drop, and Qt 6.4 gives up the offer
// when it handles the leaving: handled while a drop waits, the drop could no longer be finished,
// and the source would hear that it was cancelled though the box took the picture. So there a drop
// waits for its read without running the event loop, for the length of one read; the page, which
// the compositor keeps on screen, is painted when it ends.
bool leaveFollowsDrop() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

ForeignDrops::ForeignDrops(QWidget& window) : window_(window) {}

ForeignDrops::~ForeignDrops() = default;

void ForeignDrops::watchNativeWindow()
{
    QWindow* native = window_.windowHandle();
    if (native && native != watched_) {
        native->installEventFilter(this);
        watched_ = native;
        replay_ = std::make_unique<DragPositionReplay>(*native);
    }
}

bool ForeignDrops::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: hover(*static_cast<QDropEvent*>(event)); return true;
    case QEvent::DragLeave: leave(); return true;
    case QEvent::Drop: drop(*static_cast<QDropEvent*>(event)); return true;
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

// A drag over the window, entering it or moving: the first box it comes to starts the read, and
// over any box it is answered from what is known so far; elsewhere nothing is taken.
void ForeignDrops::hover(QDropEvent& event)
{
    if (offer_ && event.mimeData() != data_)
        offer_.reset();  // another drag's: the last one left without a word
    PictureBoxControl* box = event.mimeData() ? boxAt(event.position()) : nullptr;
    if (box && !offer_) {
        data_ = event.mimeData();
        offer_ = std::make_unique<OfferedPicture>(*data_, box->foreignPictureFit());
        offer_->whenAnswered([this] { readEnded(); });
    }
    if (box && offer_->promisesCopy() && (event.possibleActions() & Qt::CopyAction)) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.setDropAction(Qt::IgnoreAction);
        event.ignore();
    }
}

// The box under the release takes the picture read, waiting for the read if need be (the page
// painting, the pointer busy), or says why it takes none.
void ForeignDrops::drop(QDropEvent& event)
{
    hover(event);  // reading already, unless the drag jumped onto the box as it was let go
    const QPointer<PictureBoxControl> box = boxAt(event.position());
    const std::unique_ptr<OfferedPicture> offer = std::move(offer_);
    data_ = nullptr;
    if (replay_)
        replay_->forget();
    if (box && offer && offer->answer() == OfferedPicture::Answer::Reading) {
        dropping_ = true;
        if (leaveFollowsDrop()) {
            offer->waitForAnswerBlocked();
        } else {
            QApplication::setOverrideCursor(Qt::BusyCursor);
            offer->waitForAnswer();
            QApplication::restoreOverrideCursor();
        }
        dropping_ = false;
    }
    if (!box || !offer) {
        event.ignore();
        return;
    }
    if (offer->picture()) {
        box->showForeignPicture(offer->picture());
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        box->refuseForeignPicture();
        event.setDropAction(Qt::IgnoreAction);
        event.ignore();
    }
}

void ForeignDrops::leave()
{
    offer_.reset();
    data_ = nullptr;
    if (replay_)
        replay_->forget();
}

// The read has ended: where that changes what the pointer says, the source hears it now. (A drop
// that waits is answered by the drop itself.)
void ForeignDrops::readEnded()
{
    if (!dropping_ && replay_ && offer_ && offer_->promised() && !offer_->promisesCopy())
        replay_->replay();
}

}  // namespace vz
