#pragma once

// A picture in a box: dragged, picked up, dropped on, and taking pictures from other programs.

#include "ui/PictureHolder.h"

namespace vz {

class PictureBoxControl : public PictureHolder {
public:
    PictureBoxControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    void setPicture(Picture picture) override;

    // A picture from another program, let go over the box (ui/ForeignDrops.h): the size it is read
    // to fit; the box shows it, or says why it shows none. No handler runs for it.
    QSize foreignPictureFit() { return host().foreignPictureFit(); }
    void showForeignPicture(Picture picture);
    void refuseForeignPicture();
    // What the box says of a drop from another program that holds no picture it can show.
    QString refusalWords() const;

    // Child controls sit here: placed from the inside of the border and clipped to it.
    QWidget& inside();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool dragging_ = false;
    QWidget* inside_ = nullptr;
};

}  // namespace vz
