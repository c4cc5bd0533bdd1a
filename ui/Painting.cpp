#include "ui/Painting.h"

#include <qdrawutil.h>

namespace vz {

namespace {

void paintRing(QPainter& painter, const QRect& outer, int width, const QBrush& brush)
{
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), width)), brush);
    painter.fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), QSize(outer.width(), width)), brush);
    painter.fillRect(QRect(QPoint(outer.left(), inner.top()), QSize(width, inner.height())), brush);
    painter.fillRect(QRect(QPoint(inner.right() + 1, inner.top()), QSize(width, inner.height())), brush);
}

}  // namespace

void paintSunkenEdge(QPainter& painter, const QRect& rect, const QPalette& palette, int width)
{
    // Filled as bands, at a fraction of the cost of Qt's lines. On a scaled screen, or in a rect
    // too small for its edge, the two differ; there Qt draws it.
    if (painter.device()->devicePixelRatio() != 1.0 || rect.width() <= 2 * width || rect.height() <= 2 * width) {
        qDrawShadePanel(&painter, rect, palette, true, width);
        return;
    }
    // Dark along the top and down the left, light along the bottom and up the right, each line one
    // pixel shorter than the one outside it. The sides are filled as one band each, all of its
    // lines at once (a fill costs by the row), and the steps at their ends one line at a time.
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    for (int i = 0; i < width; ++i)
        painter.fillRect(x, y + i, w - 1 - i, 1, palette.dark());
    painter.fillRect(x, y, width, h - width, palette.dark());
    for (int i = 0; i + 1 < width; ++i)
        painter.fillRect(x + i, y + h - width, 1, width - 1 - i, palette.dark());
    for (int i = 0; i < width; ++i)
        painter.fillRect(x + i, y + h - 1 - i, w - i, 1, palette.light());
    painter.fillRect(x + w - width, y + width - 1, width, h - width + 1, palette.light());
    for (int i = 0; i + 1 < width; ++i)
        painter.fillRect(x + w - 1 - i, y + i, 1, width - 1 - i, palette.light());
}

// The keyboard focus: a white band outside a black one. Whatever lies around the control or
// inside it, one of the two stands out from it by well over 3:1, and they from each other by 21:1.
void paintFocusMark(QPainter& painter, QRect edge)
{
    paintRing(painter, edge, markBand, Qt::white);
    paintRing(painter, edge.adjusted(markBand, markBand, -markBand, -markBand), markBand, Qt::black);
}

// A control that is picked up: a band striped black on white, told apart from the focus by its
// pattern as well as by its colours.
void paintHeldMark(QPainter& painter, const QRect& edge)
{
    paintRing(painter, edge, heldBand, Qt::white);
    painter.save();
    QRegion band(edge);
    band -= QRegion(edge.adjusted(heldBand, heldBand, -heldBand, -heldBand));
    painter.setClipRegion(band);
    painter.setPen(QPen(Qt::black, 3));
    for (int x = edge.left() - edge.height(); x < edge.right(); x += 8)
        painter.drawLine(x, edge.bottom(), x + edge.height(), edge.top());
    painter.restore();
}

}  // namespace vz
