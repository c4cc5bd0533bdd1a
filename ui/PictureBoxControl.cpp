#include "ui/PictureBoxControl.h"

#include "ui/OfferedPicture.h"

#include <QApplication>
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

void PictureBoxControl::offerEntered(const QMimeData& data)
{
    offer_ = std::make_unique<OfferedPicture>(data, host().foreignPictureFit());
}

void PictureBoxControl::offerLeft() { offer_.reset(); }

OfferedPicture::Answer PictureBoxControl::offerAnswer() const
{
    return offer_ ? offer_->answer() : OfferedPicture::Answer::Bad;
}

bool PictureBoxControl::readingOffer() const { return offerAnswer() == OfferedPicture::Answer::Reading; }

bool PictureBoxControl::takeOffer()
{
    // Only the picture changes: no handler runs for a drop from another program.
    const std::unique_ptr<OfferedPicture> offer = std::move(offer_);
    if (offer && offer->answer() == OfferedPicture::Answer::Reading) {
        const QPointer<PictureBoxControl> stillThere(this);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        offer->waitForAnswer();
        QApplication::restoreOverrideCursor();
        if (!stillThere)
            return false;
    }
    if (!offer || !offer->picture())
        return false;
    setPicture(offer->picture());
    host().announce(spokenName());
    return true;
}

}  // namespace vz
