/*
 * Draws a line in a widget just large enough to hold it. The constructor sets the geometry, the
 * line in widget coordinates and the palette colour that paintEvent later uses.
 */
#include "ui/LineControl.h"

#include "ui/QtValues.h"

#include <QPainter>

namespace vz {

LineControl::LineControl(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : QFrame(parent), Control(row, host)
{
    // The row holds the end points X1, Y1 and X2, Y2; the widget spans them plus the pen.
    const QPoint a(toPixels(row.place.x), toPixels(row.place.y));
    const QPoint b(toPixels(row.size.width), toPixels(row.size.height));
    const int pen = row.look.lineWidth;
    // The pen's width on each side keeps a level line from being clipped. From (10, 20) to (110,
    // 20) with pen 1, the span starts at (9, 19) and line_ runs from (1, 1) to (101, 1).
    const QRect span = QRect(a, b).normalized().adjusted(-pen, -pen, pen, pen);
    setObjectName(row.name);
    setGeometry(span);
    line_ = QLine(a - span.topLeft(), b - span.topLeft());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, qColor(row.look.fore.value_or(SystemColour::WindowText)));
    setPalette(palette);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setVisible(!row.look.hidden);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), row().look.lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line_);
}

}  // namespace vz
