/*
 * Turns mouse events on a picture box into drag calls to its host, and announces what became of a
 * picture dropped from another program. A left press on a draggable box opens the drag; moves then
 * go to the host until the left button is released.
 */
#include "ui/PictureBoxControl.h"

#include "ui/Translation.h"

#include <QApplication>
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
    // The fit reads the picture just stored: 100 by 80 with a 2-pixel border gives 104 by 84,
    // while null leaves the size alone.
    if (row().look.autoSize)
        fitToPicture();
}

QWidget& PictureBoxControl::inside()
{
    if (!inside_) {
        inside_ = new QWidget(this);
        inside_->setGeometry(contentsRect());
        // A child made after its parent is on screen stays hidden until shown.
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
    // Another button let go mid-drag leaves the drag running.
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    host().dragEnded(*this, event->position().toPoint());
}

void PictureBoxControl::showForeignPicture(Picture picture)
{
    setPicture(std::move(picture));
    // The name is built from the picture held now, so the new one must be set first.
    host().announce(spokenName());
}

void PictureBoxControl::refuseForeignPicture() { host().announce(refusalWords()); }

QString PictureBoxControl::refusalWords() const
{
    return screenReaderWords(QT_TRANSLATE_NOOP("ScreenReader", "%1: that file is not a picture it can show"))
        .arg(row().description);
}

}  // namespace vz
