#include "ui/LabelControl.h"

#include "ui/ControlSetup.h"
#include "ui/KeptLabelDrawings.h"
#include "ui/Painting.h"
#include "ui/QtValues.h"

#include <QFontMetrics>

#include <algorithm>
#include <climits>

namespace vz {

LabelControl::LabelControl(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : QLabel(parent), Control(row, host)
{
    applyCommon(*this, row, qColor(row.look.back.value_or(SystemColour::ButtonFace)),
                qColor(row.look.fore.value_or(SystemColour::ButtonText)));
    applyLabelBorder(*this, row);
    ownFont_ = font();
    setWordWrap(true);
    setIndent(0);  // a framed QLabel would otherwise push its text away from the border
    setAlignment(Qt::AlignTop | (row.look.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(!row.look.transparent);
    // A label takes no clicks and no drops: they fall to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Set here, not by QLabel's constructor: a screen reader that is told of the text then asks
    // for a label of this class, not for the QLabel it still is there.
    showText(row.text);
}

void LabelControl::showText(const QString& text)
{
    // The pages' fonts are sized in pixels (qFont).
    QFont shown = ownFont_;
    const int smallest = std::min(ownFont_.pixelSize(), smallestPixels);
    while (!fitsAt(shown, text) && shown.pixelSize() > smallest)
        shown.setPixelSize(shown.pixelSize() - 1);
    if (shown != font())
        setFont(shown);
    setText(text);
}

bool LabelControl::fitsAt(const QFont& font, const QString& text) const
{
    const QRect inside = contentsRect();
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, inside.width(), INT_MAX),
                                                         Qt::TextWordWrap | alignment(), text);
    return needed.width() <= inside.width() && needed.height() <= inside.height();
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
