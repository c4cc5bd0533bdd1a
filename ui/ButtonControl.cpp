#include "ui/ButtonControl.h"

#include "ui/ControlSetup.h"
#include "ui/Painting.h"
#include "ui/QtValues.h"

#include <QPainter>

namespace vz {

ButtonControl::ButtonControl(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : QPushButton(parent), Control(row, host)
{
    setText(row.text);  // as a button of this class, as for a label
    applyCommon(*this, row, qColor(row.look.back.value_or(SystemColour::ButtonFace)),
                qColor(row.look.fore.value_or(SystemColour::ButtonText)));
    // The window decides what Enter does; the button only answers Space and the mouse.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { this->host().controlClicked(*this); });
}

void ButtonControl::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (showsFocusMark()) {
        QPainter painter(this);
        paintFocusMark(painter, rect());
    }
}

}  // namespace vz
