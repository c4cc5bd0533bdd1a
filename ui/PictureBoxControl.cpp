#include "ui/PictureBoxControl.h"

#include "ui/DroppedPicture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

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

void PictureBoxControl::dragEnterEvent(QDragEnterEvent* event)
{
    // Decided once per visit from the headers, so the pointer promises only drops that can succeed.
    takesHoveringData_ = event->mimeData() && canBecomePicture(*event->mimeData());
    answerHover(*event);
}

void PictureBoxControl::dragMoveEvent(QDragMoveEvent* event) { answerHover(*event); }

void PictureBoxControl::answerHover(QDragMoveEvent& event) const
{
    if (takesHoveringData_)
        event.acceptProposedAction();
    else
        event.ignore();
}

void PictureBoxControl::dropEvent(QDropEvent* event)
{
    // Only the picture changes: no handler runs for a drop from another program. The data may have
    // changed since it hovered (a file removed), so it is read afresh; a refusal changes nothing.
    takesHoveringData_ = false;
    Picture picture = event->mimeData() ? pictureFromDrop(*event->mimeData()) : nullptr;
    if (!picture) {
        event->ignore();
        return;
    }
    setPicture(std::move(picture));
    event->acceptProposedAction();
    host().announce(spokenName());
}

}  // namespace vz
