#pragma once

// A picture in a box: dragged, picked up, dropped on, and taking pictures from other programs.

#include "ui/OfferedPicture.h"
#include "ui/PictureHolder.h"

#include <memory>

namespace vz {

class PictureBoxControl : public PictureHolder {
public:
    PictureBoxControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    void setPicture(Picture picture) override;

    // A drag from another program, as its window hands it on (ui/ForeignDrops.h): it comes over
    // the box with data, which the box starts reading at once; it goes; it is let go over the box,
    // which then takes the picture it read, waiting for the answer if need be, and says whether
    // it took one.
    void offerEntered(const QMimeData& data);
    void offerLeft();
    OfferedPicture::Answer offerAnswer() const;
    bool readingOffer() const;
    bool takeOffer();

    // Child controls sit here: placed from the inside of the border and clipped to it.
    QWidget& inside();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool dragging_ = false;
    std::unique_ptr<OfferedPicture> offer_;  // what a drag from another program offers, while it hovers
    QWidget* inside_ = nullptr;
};

}  // namespace vz
