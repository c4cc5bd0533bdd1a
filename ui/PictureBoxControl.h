#pragma once

// A picture in a box: dragged, picked up, dropped on, and taking pictures from other programs.

#include "ui/PictureHolder.h"

namespace vz {

class PictureBoxControl : public PictureHolder {
public:
    PictureBoxControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    void setPicture(Picture picture) override;

    // Child controls sit here: placed from the inside of the border and clipped to it.
    QWidget& inside();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Pictures dragged in from other programs (ui/DroppedPicture.h).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void answerHover(QDragMoveEvent& event) const;

    bool dragging_ = false;
    bool takesHoveringData_ = false;  // whether the data over the box can become a picture
    QWidget* inside_ = nullptr;
};

}  // namespace vz
