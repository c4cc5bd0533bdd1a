#include "ui/PictureBoxControl.h"

#include "ui/OfferedPicture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace vz {

PictureBoxControl::PictureBoxControl(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : PictureHolder(row, host, parent)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
    setAcceptDrops(row.behaviour.acceptsDrops);
}

PictureBoxControl::~PictureBoxControl() = default;

void PictureBoxControl::setPicture(Picture picture)
{
    PictureHolder::setPicture(std::move(picture));
    if (row().look.autoSize)
        fitToPicture();
}

QWidget& PictureBoxControl::inside()
{
    if (!inside_) {
        inside_ = new QWidget(this);
        inside_->setGeometry(contentsRect());
        inside_->show();
    }
    return *inside_;
}

void PictureBoxControl::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (inside_)
        inside_->setGeometry(contentsRect());
}

void PictureBoxControl::mousePressEvent(QMouseEvent* event)
{
    if (!row().behaviour.draggable || event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // Automatic drag: the press starts it at once and is no click.
    dragging_ = true;
    host().dragStarted(*this, event->position().toPoint());
}

void PictureBoxControl::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_)
        host().dragMoved(*this, event->position().toPoint());
    else
        QLabel::mouseMoveEvent(event);
}

void PictureBoxControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    host().dragEnded(*this, event->position().toPoint());
}

void PictureBoxControl::dragEnterEvent(QDragEnterEvent* event)
{
    // Each visit reads the data afresh; until the answer is in, the pointer promises nothing.
    offer_.reset(event->mimeData() ? new OfferedPicture(*event->mimeData(), host().foreignPictureFit()) : nullptr);
    answerHover(*event);
}

bool PictureBoxControl::readingOffer() const
{
    return offer_ && offer_->answer() == OfferedPicture::Answer::Reading;
}

void PictureBoxControl::dragMoveEvent(QDragMoveEvent* event) { answerHover(*event); }

void PictureBoxControl::dragLeaveEvent(QDragLeaveEvent* event)
{
    offer_.reset();
    QLabel::dragLeaveEvent(event);
}

void PictureBoxControl::answerHover(QDragMoveEvent& event) const
{
    switch (offer_ ? offer_->answer() : OfferedPicture::Answer::Bad) {
    case OfferedPicture::Answer::Good: event.acceptProposedAction(); return;
    case OfferedPicture::Answer::Reading:
        // Still the drag's target, so that its moves and its drop come here, but promising nothing.
        event.accept();
        event.setDropAction(Qt::IgnoreAction);
        return;
    case OfferedPicture::Answer::Bad: event.ignore(); return;
    }
}

void PictureBoxControl::dropEvent(QDropEvent* event)
{
    // Only the picture changes: no handler runs for a drop from another program. The drop takes
    // what the hover read, so it does what the pointer promised; one let go before the answer
    // waits for it.
    const std::unique_ptr<OfferedPicture> offer = std::move(offer_);
    if (offer && offer->answer() == OfferedPicture::Answer::Reading) {
        const QPointer<PictureBoxControl> stillThere(this);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        offer->waitForAnswer();
        QApplication::restoreOverrideCursor();
        if (!stillThere)
            return;
    }
    if (!offer || !offer->picture()) {
        event->ignore();
        return;
    }
    setPicture(offer->picture());
    event->acceptProposedAction();
    host().announce(spokenName());
}

}  // namespace vz
