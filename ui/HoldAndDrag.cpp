#include "ui/HoldAndDrag.h"

#include "ui/PictureHolder.h"
#include "ui/QtValues.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QCursor>
#include <QRubberBand>

#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

namespace vz {

HoldAndDrag::HoldAndDrag(QWidget& window, const std::vector<Control*>& controls, Drop drop,
                         std::function<void(const QString&)> announce)
    : window_(window), controls_(controls), drop_(std::move(drop)), announce_(std::move(announce))
{
}

void HoldAndDrag::activated(Control& control)
{
    if (held_ && control.takesDrops())
        putDown(control, control.widget().rect().center());
    else if (held_ == &control)
        putBack();  // a picture that takes no drops, put back where it is
    else if (control.canBeHeld())
        pickUp(control);
}

void HoldAndDrag::dragStarted(Control& source, QPoint pointer)
{
    dragSource_ = &source;
    dragOffset_ = pointer;
    if (!dragOutline_) {
        dragOutline_ = new QRubberBand(QRubberBand::Rectangle, &window_);
        dragOutline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QWidget& widget = source.widget();
    dragOutline_->setGeometry(QRect(widget.mapTo(&window_, QPoint(0, 0)), widget.size()));
    dragOutline_->show();
    dragOutline_->raise();
}

void HoldAndDrag::dragMoved(Control& source, QPoint pointer)
{
    if (dragSource_ == &source && dragOutline_)
        dragOutline_->move(source.widget().mapTo(&window_, pointer - dragOffset_));
}

void HoldAndDrag::dragEnded(Control& source, QPoint pointer)
{
    const bool dragging = dragSource_ == &source;
    dragSource_ = nullptr;
    if (dragOutline_)
        dragOutline_->hide();
    if (!dragging)
        return;
    const DropSpot spot = dropSpotAt(source.widget().mapTo(&window_, pointer));
    if (spot.target == &source) {
        clickedInPlace(source, spot.point);
        return;
    }
    endHold();  // any drag that goes somewhere else ends a hold
    if (!spot.target)
        return;  // over the bare form or outside the program: no handler to run
    drop_(source, *spot.target, spot.point);
}

// Pressed and let go on the same control. With a control held, one that takes drops takes it;
// otherwise this is the drop on itself that a drag let go where it started always was, and then
// a control that takes no drops is picked up, or put back when it is the one held.
void HoldAndDrag::clickedInPlace(Control& control, QPoint point)
{
    if (held_ && control.takesDrops()) {
        putDown(control, point);
        return;
    }
    drop_(control, control, point);
    if (control.takesDrops())
        return;
    if (held_ == &control)
        putBack();
    else
        pickUp(control);
}

void HoldAndDrag::pickUp(Control& control)
{
    endHold();
    held_ = &control;
    if (auto* holder = dynamic_cast<PictureHolder*>(&control))
        holder->setHeld(true);
    announce_(screenReaderWords(QT_TRANSLATE_NOOP("ScreenReader", "%1 picked up")).arg(control.row().description));
}

// Exactly a drop of the held control on the target, by the same way as a drag.
void HoldAndDrag::putDown(Control& target, QPoint point)
{
    Control& source = *held_;
    endHold();
    drop_(source, target, point);
}

void HoldAndDrag::putBack()
{
    if (Control* was = held_) {
        endHold();
        announce_(screenReaderWords(QT_TRANSLATE_NOOP("ScreenReader", "%1 put back")).arg(was->row().description));
    }
}

// Quietly: what ends a hold by doing something else is heard by what it does.
void HoldAndDrag::endHold()
{
    if (Control* was = std::exchange(held_, nullptr))
        if (auto* holder = dynamic_cast<PictureHolder*>(was))
            holder->setHeld(false);
}

// The arrow keys move among the pictures that can be picked up or take drops: left and right
// along a row, up and down to the nearest of the next row that way. Places are those the
// template lays the controls out at, so the way from one to another stays the same when a box
// takes the size of a new picture.
void HoldAndDrag::moveFocus(Control& from, int arrowKey)
{
    auto laidOut = [this](Control& control) {
        const TwipSize size = control.row().size;
        const QPoint corner = control.widget().mapTo(&window_, QPoint(0, 0));
        return QRect(corner, QSize(toPixels(size.width), toPixels(size.height)));
    };
    auto sameRow = [](const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); };
    const QRect here = laidOut(from);
    std::vector<std::pair<Control*, QRect>> others;
    for (Control* candidate : controls_)
        if (candidate != &from && (candidate->canBeHeld() || candidate->takesDrops()) &&
            candidate->widget().isVisibleTo(&window_) && (candidate->widget().focusPolicy() & Qt::TabFocus))
            others.emplace_back(candidate, laidOut(*candidate));

    const bool along = arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Right;
    QRect row = here;
    if (!along) {
        // The next row that way is the row of the control whose edge lies nearest.
        std::optional<int> nearestGap;
        for (const auto& [candidate, place] : others) {
            const int gap = arrowKey == Qt::Key_Up ? here.top() - place.bottom() : place.top() - here.bottom();
            if (gap > 0 && (!nearestGap || gap < *nearestGap)) {
                nearestGap = gap;
                row = place;
            }
        }
        if (!nearestGap)
            return;
    }
    Control* nearest = nullptr;
    int nearestDistance = INT_MAX;
    for (const auto& [candidate, place] : others) {
        const int dx = place.center().x() - here.center().x();
        const bool wayOn = !along || (arrowKey == Qt::Key_Left ? dx < 0 : dx > 0);
        if (sameRow(place, row) && wayOn && std::abs(dx) < nearestDistance) {
            nearest = candidate;
            nearestDistance = std::abs(dx);
        }
    }
    if (nearest)
        nearest->widget().setFocus(Qt::TabFocusReason);
}

// The control under the pointer, found from where the pointer is in the window under it. Screen
// coordinates would not do for finding the control: a Wayland compositor tells a program nothing
// of where its windows are, and through XWayland Qt's idea of a window's place can differ from the
// compositor's. Which window is under the pointer is another matter. On X11 the server knows how
// the windows stack, and Qt asks it: a release over another program's window lying above this one
// does nothing, whatever of ours is beneath. On Wayland the compositor sends a press's events to the
// pressed window and tells no program how windows stack, so there (and offscreen, where Qt keeps
// the windows' places itself) a release within this window is this window's, and only one outside
// it asks which of the program's windows is there.
HoldAndDrag::DropSpot HoldAndDrag::dropSpotAt(QPoint pointer) const
{
    const bool serverKnowsStacking = QGuiApplication::platformName() == QLatin1String("xcb");
    const QWidget* window = &window_;
    QPoint inWindow = pointer;
    if (serverKnowsStacking || !window_.rect().contains(pointer)) {
        // Where the server has the pointer, in its own coordinates, rather than Qt's idea of where
        // this window stands, which through XWayland can be off.
        const QPoint global = serverKnowsStacking ? QCursor::pos() : window_.mapToGlobal(pointer);
        window = QApplication::topLevelAt(global);
        if (!window)
            return {};  // another program's window, or none
        if (window != &window_)
            inWindow = window->mapFromGlobal(global);
    }
    for (QWidget* widget = window->childAt(inWindow); widget && widget != window; widget = widget->parentWidget())
        if (auto* control = dynamic_cast<Control*>(widget))
            return {control, widget->mapFrom(window, inWindow)};
    return {};
}

}  // namespace vz
