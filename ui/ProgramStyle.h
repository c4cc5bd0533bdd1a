#pragma once

// The look of every window: Qt's Fusion style, so that button faces take their own colours on
// every desktop, with the faces of buttons kept once drawn.

class QStyle;

namespace vz {

// A new style object for QApplication::setStyle, which takes it over.
QStyle* programStyle();

}  // namespace vz
