/*
 * Shows a picture stretched or at its own size, and reports a left press and release inside it to
 * the host as a click.
 */
#include "ui/ImageControl.h"

#include <QMouseEvent>

namespace vz {

ImageControl::ImageControl(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : PictureHolder(row, host, parent)
{
    setScaledContents(row.look.stretch);
}

void ImageControl::setPicture(Picture picture)
{
    PictureHolder::setPicture(std::move(picture));
    if (!row().look.stretch)
        fitToPicture();
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    // The position counts too: a press let go outside the control is no click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        host().controlClicked(*this);
}

}  // namespace vz
