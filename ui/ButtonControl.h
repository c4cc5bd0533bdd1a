#pragma once

// A push button in its face colour.

#include "ui/Control.h"

#include <QPushButton>

namespace vz {

class ButtonControl : public QPushButton, public Control {
public:
    ButtonControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    QWidget& widget() override { return *this; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vz
