#pragma once

// What every control is, whatever its kind: its row of the template, and the window that holds
// it, to which it reports what the user does.

#include "ui/FormTemplate.h"

#include <QWidget>

namespace vz {

class Control;

// What a control needs from the window that holds it. The pointer's place in a drag is given in
// the dragged control's own coordinates, never on the screen: a window system need not tell a
// program where its windows are.
class ControlHost {
public:
    virtual ~ControlHost() = default;
    virtual void controlClicked(Control& control) = 0;
    // Space on the control, or a screen reader's press: clicks it, picks it up or puts down.
    virtual void controlActivated(Control& control) = 0;
    virtual void dragStarted(Control& source, QPoint pointer) = 0;
    virtual void dragMoved(Control& source, QPoint pointer) = 0;
    virtual void dragEnded(Control& source, QPoint pointer) = 0;
    // The window has asked for the keyboard and the window system has not answered yet.
    virtual bool awaitsKeyboard() const = 0;
    // Tells a screen reader what just happened, in words.
    virtual void announce(const QString& words) = 0;
    // The size that a picture from another program is shown within: that of the largest picture
    // that can be moved about the window and is not a box's; empty when there is none.
    virtual QSize foreignPictureFit() const = 0;
};

class Control {
public:
    Control(const ControlTemplate& row, ControlHost& host) : row_(row), host_(host) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return row_.name; }
    ControlKind kind() const { return row_.kind; }
    const ControlTemplate& row() const { return row_; }
    virtual QWidget& widget() = 0;

    // Labels, images and lines lie on their container's surface, beneath boxes and buttons.
    bool isLightweight() const
    {
        return kind() == ControlKind::Label || kind() == ControlKind::Image || kind() == ControlKind::Line;
    }

    bool isClickable() const { return binds(row_, u"Click"); }
    bool takesDrops() const { return binds(row_, u"DragDrop"); }  // from within the program
    // A control that can be dragged can also be picked up, and put down by a click or a key.
    bool canBeHeld() const { return kind() == ControlKind::PictureBox && row_.behaviour.draggable; }
    // What Space does on it, as a screen reader's press.
    void activate() { host_.controlActivated(*this); }

protected:
    ControlHost& host() { return host_; }
    // The focus mark shows on the control with the keyboard focus, and already on the one that will
    // have it when its window gets the keyboard it asked for: a page shown is drawn with its mark at
    // once, not drawn again a moment later when the window manager hands the keyboard over.
    bool showsFocusMark()
    {
        QWidget& self = widget();
        return self.hasFocus() || (host_.awaitsKeyboard() && self.window()->focusWidget() == &self);
    }

private:
    const ControlTemplate& row_;
    ControlHost& host_;
};

}  // namespace vz
