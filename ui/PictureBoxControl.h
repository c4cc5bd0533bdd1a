#pragma once

// A picture in a box: dragged, picked up, dropped on, and taking pictures from other programs.

#include "ui/PictureHolder.h"

#include <memory>

namespace vz {

class OfferedPicture;

class PictureBoxControl : public PictureHolder {
public:
    PictureBoxControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    ~PictureBoxControl() override;
    void setPicture(Picture picture) override;

    // Whether the box is still reading what a drag from another program offers it.
    bool readingOffer() const;

    // Child controls sit here: placed from the inside of the border and clipped to it.
    QWidget& inside();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Pictures dragged in from other programs (ui/OfferedPicture.h).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void answerHover(QDragMoveEvent& event) const;

    bool dragging_ = false;
    std::unique_ptr<OfferedPicture> offer_;  // what a drag from another program offers, while it hovers
    QWidget* inside_ = nullptr;
};

}  // namespace vz
