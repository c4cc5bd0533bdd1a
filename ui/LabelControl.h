#pragma once

// Static text, word-wrapped within its place, bordered or not, opaque or not.

#include "ui/Control.h"

#include <QLabel>

namespace vz {

class LabelControl : public QLabel, public Control {
public:
    LabelControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    QWidget& widget() override { return *this; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vz
