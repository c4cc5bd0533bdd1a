#pragma once

// How a control takes on its row of the template: name, tip, colours, font, place, visibility and
// border. Shared by the control kinds.

#include "ui/FormTemplate.h"

#include <QColor>
#include <QFrame>
#include <QLabel>

namespace vz {

// A single border is a sunken edge this many pixels deep.
inline constexpr int sunkenEdge = 2;

bool hasBorder(const ControlTemplate& row);
void applyCommon(QWidget& widget, const ControlTemplate& row, const QColor& back, const QColor& fore);
void applyBorder(QFrame& frame, const ControlTemplate& row);
// A label's border is kept as margins around its text, and painted by the label itself: QLabel
// would draw the frame line by line, at many times the cost, on every page that is built.
void applyLabelBorder(QLabel& label, const ControlTemplate& row);

}  // namespace vz
