#pragma once

// A picture drawn on its container, stretched or at its own size, that may be clicked.

#include "ui/PictureHolder.h"

namespace vz {

class ImageControl : public PictureHolder {
public:
    ImageControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    void setPicture(Picture picture) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace vz
