/*
 * Carries a template row over to a Qt widget: applyCommon sets name, colours, font and place, and
 * the border functions, both asking hasBorder, add the edge as a Qt frame or as bare margins.
 */
#include "ui/ControlSetup.h"

#include "ui/QtValues.h"

namespace vz {

namespace {

QRect pixelRect(const ControlTemplate& row)
{
    return {toPixels(row.place.x), toPixels(row.place.y), toPixels(row.size.width), toPixels(row.size.height)};
}

}  // namespace

bool hasBorder(const ControlTemplate& row)
{
    // A row that leaves the border to its kind gets one only as a picture box.
    if (row.look.border == Border::KindDefault)
        return row.kind == ControlKind::PictureBox;
    return row.look.border == Border::Single;
}

void applyCommon(QWidget& widget, const ControlTemplate& row, const QColor& back, const QColor& fore)
{
    widget.setObjectName(row.name);
    if (!row.toolTip.isEmpty())
        widget.setToolTip(row.toolTip);
    // Starts from the widget's own palette, so the light and dark roles that paint sunken edges
    // stay as they are.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::Button, back);
    palette.setColor(QPalette::ButtonText, fore);
    widget.setPalette(palette);
    if (row.look.font)
        widget.setFont(qFont(*row.look.font));
    widget.setGeometry(pixelRect(row));
    widget.setVisible(!row.look.hidden);
}

void applyBorder(QFrame& frame, const ControlTemplate& row)
{
    if (hasBorder(row)) {
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame.setLineWidth(sunkenEdge);
    } else {
        frame.setFrameStyle(QFrame::NoFrame);
    }
}

void applyLabelBorder(QLabel& label, const ControlTemplate& row)
{
    label.setFrameStyle(QFrame::NoFrame);
    // The margin doubles as the edge's width when the label paints itself.
    if (hasBorder(row))
        label.setContentsMargins(sunkenEdge, sunkenEdge, sunkenEdge, sunkenEdge);
}

}  // namespace vz
