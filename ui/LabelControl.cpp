#include "ui/LabelControl.h"

#include "ui/ControlSetup.h"
#include "ui/KeptLabelDrawings.h"
#include "ui/Painting.h"
#include "ui/QtValues.h"

namespace vz {

LabelControl::LabelControl(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : QLabel(parent), Control(row, host)
{
    // Set here, not by QLabel's constructor: a screen reader that is told of the text then asks
    // for a label of this class, not for the QLabel it still is there.
    setText(row.text);
    applyCommon(*this, row, qColor(row.look.back.value_or(SystemColour::ButtonFace)),
                qColor(row.look.fore.value_or(SystemColour::ButtonText)));
    applyLabelBorder(*this, row);
    setWordWrap(true);
    setIndent(0);  // a framed QLabel would otherwise push its text away from the border
    setAlignment(Qt::AlignTop | (row.look.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(!row.look.transparent);
    // A label takes no clicks and no drops: they fall to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LabelControl::paintEvent(QPaintEvent* event)
{
    if (drawKept(*this))
        return;
    // The edge first, as QFrame draws it.
    if (const int edge = contentsMargins().left()) {
        QPainter painter(this);
        paintSunkenEdge(painter, rect(), palette(), edge);
    }
    QLabel::paintEvent(event);
}

}  // namespace vz
