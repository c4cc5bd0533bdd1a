#pragma once

// A straight line between two points of its container.

#include "ui/Control.h"

#include <QFrame>
#include <QLine>

namespace vz {

class LineControl : public QFrame, public Control {
public:
    LineControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    QWidget& widget() override { return *this; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;  // in this widget's coordinates
};

}  // namespace vz
