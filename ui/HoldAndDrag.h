#pragma once

// Moving pictures about a window: the automatic drag with the mouse, and its single-pointer and
// keyboard counterpart, where a picture is picked up by a click or a key and put down on a box by
// another, or put back; and the arrow keys among the pictures. Every drop, whichever way it is
// made, is the same drop, raised by the window that the target is in; a screen reader is told of
// each pick-up and put-back.

#include "ui/Control.h"

#include <QPoint>

#include <functional>
#include <vector>

class QRubberBand;

namespace vz {

class HoldAndDrag {
public:
    // Raises the drop of `source` on `target` at `point`, in the target's own coordinates.
    using Drop = std::function<void(Control& source, Control& target, QPoint point)>;
    HoldAndDrag(QWidget& window, const std::vector<Control*>& controls, Drop drop,
                std::function<void(const QString&)> announce);

    bool dragInProgress() const { return dragSource_ != nullptr; }
    // The control that is picked up, waiting to be put down; null when none is.
    Control* held() const { return held_; }

    // The mouse on a draggable control, in its own coordinates.
    void dragStarted(Control& source, QPoint pointer);
    void dragMoved(Control& source, QPoint pointer);
    void dragEnded(Control& source, QPoint pointer);
    // Space, Enter or a reader's press on a picture that can be held or takes drops: puts down
    // what is held, puts it back, or picks the picture up.
    void activated(Control& control);
    // Puts back what is held, and says so.
    void putBack();
    // Ends a hold quietly: what ends it by doing something else is heard by what it does.
    void endHold();
    // An arrow key on a picture that can be held or takes drops.
    void moveFocus(Control& from, int arrowKey);

private:
    void clickedInPlace(Control& control, QPoint point);
    void pickUp(Control& control);
    void putDown(Control& target, QPoint point);
    struct DropSpot {
        Control* target = nullptr;
        QPoint point;  // in the target's coordinates
    };
    DropSpot dropSpotAt(QPoint pointer) const;

    QWidget& window_;
    const std::vector<Control*>& controls_;
    Drop drop_;
    std::function<void(const QString&)> announce_;
    Control* dragSource_ = nullptr;
    QPoint dragOffset_;  // where the press was in the dragged control
    QRubberBand* dragOutline_ = nullptr;
    Control* held_ = nullptr;
};

}  // namespace vz
