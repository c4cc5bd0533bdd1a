#pragma once

// What controls draw of their own: the sunken edge of a bordered control, and the marks of the
// keyboard focus and of a picture picked up, drawn over the control's own edge so that nothing
// around it moves or changes.

#include <QPainter>
#include <QPalette>
#include <QRect>

namespace vz {

// The sunken edge of a bordered control, pixel for pixel as Qt's shaded panel: dark along the
// top and left, light along the bottom and right, `width` pixels deep inside `rect`.
void paintSunkenEdge(QPainter& painter, const QRect& rect, const QPalette& palette, int width);

// How deep each mark is.
inline constexpr int markBand = 2;
inline constexpr int heldBand = 3;

void paintFocusMark(QPainter& painter, QRect edge);
void paintHeldMark(QPainter& painter, const QRect& edge);

}  // namespace vz
