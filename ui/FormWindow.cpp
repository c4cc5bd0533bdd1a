#include "ui/FormWindow.h"

#include "ui/Accessibility.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QRubberBand>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace vz {

namespace {

Qt::WindowFlags flagsFor(const WindowTemplate& w)
{
    // A window with neither caption nor control box has no title bar at all.
    const bool titleBar = w.borderStyle != BorderStyle::None && (w.controlBox || !w.caption.isEmpty());
    // A window kept off the taskbar is a tool window. A fixed dialog stays a plain window: X11
    // desktops leave parentless dialogs (transient for the program) off their taskbars.
    Qt::WindowFlags flags = w.showInTaskbar ? Qt::Window : Qt::Tool;
    if (w.borderStyle == BorderStyle::SizableToolWindow)
        flags = Qt::Tool;
    // Wayland knows no border without a title bar: a compositor that decorates windows would add
    // one to a window that is not frameless.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (w.borderStyle == BorderStyle::None || (!titleBar && wayland))
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint;
    if (!titleBar)
        return flags;
    flags |= Qt::WindowTitleHint;
    if (w.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (w.minButton && w.borderStyle != BorderStyle::SizableToolWindow)
            flags |= Qt::WindowMinimizeButtonHint;
        if (w.maxButton && w.borderStyle != BorderStyle::SizableToolWindow)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// X11 window managers keep a utility window that is transient for no window on screen above every
// other window of its window group: mutter and xfwm4 do so with the tool windows that Qt makes
// (utility windows transient for Qt's unmapped group leader), openbox with utility windows that
// name no transient parent at all. The title window would cover the About dialog and every page
// that opens over it. A tool window therefore forms a window group of its own (the window group of
// ICCCM's WM_HINTS, which Qt offers no call for); its type, its state and its transient hint, and
// so its look and its missing taskbar button, stay as Qt made them.
void formOwnWindowGroup([[maybe_unused]] QWidget& window)
{
#if QT_CONFIG(xcb)
    // Only the xcb platform: the offscreen one answers for X11 too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Nine 32-bit fields, the flags first and the window group last (ICCCM 4.1.2.4).
    std::array<quint32, 9> hints{};
    constexpr quint32 windowGroupHint = 1U << 6;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, hints.size());
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        const int length = std::min<int>(xcb_get_property_value_length(reply), sizeof hints);
        if (length > 0)
            std::memcpy(hints.data(), xcb_get_property_value(reply), static_cast<std::size_t>(length));
        std::free(reply);
    }
    if ((hints[0] & windowGroupHint) && hints[8] == id)
        return;
    hints[0] |= windowGroupHint;
    hints[8] = id;
    // Requests keep their order on the connection, so the window manager sees the group before
    // the window is mapped.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        hints.size(), hints.data());
#endif
}

}  // namespace

FormWindow::FormWindow(const FormTemplate& form, const PictureSource& pictures, const IconSource& icons,
                       EventSink sink)
    : form_(form), sink_(std::move(sink)),
      spokenName_(form.window.spokenName.isEmpty() ? form.window.caption : form.window.spokenName)
{
    describeWindowsToScreenReaders();
    setObjectName(form.name);
    applyWindowProperties();
    if (form.window.icon.kind == IconRef::Kind::Key)
        setWindowIcon(icons(form.window.icon.catalogueKey));
    else if (form.window.icon.kind == IconRef::Kind::None) {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        setWindowIcon(QIcon(blank));
    }
    for (const ControlTemplate& row : form.controls)
        controls_.push_back(createControl(row, pictures));
    for (const ControlTemplate& row : form.controls)
        if (!row.labelFor.isEmpty())
            static_cast<QLabel&>(control(row.name)->widget()).setBuddy(&control(row.labelFor)->widget());
    stackControls();
    chainFocus();
    announcer_ = new Announcer(this);
    // The window system's answer to a show's request for the keyboard: it gave it to this window
    // or to another of the program's. (While no window of the program has it, it may yet come.)
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused && std::exchange(keyboardAsked_, false) && focused != windowHandle())
            if (QWidget* marked = focusWidget())
                marked->update();
    });
}

FormWindow::~FormWindow() = default;

void FormWindow::applyWindowProperties()
{
    const WindowTemplate& w = form_.window;
    setWindowFlags(flagsFor(w));
    setWindowTitle(w.caption);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qColor(w.backColor));
    palette.setColor(QPalette::WindowText, qColor(w.foreColor));
    setPalette(palette);
    setFont(qFont(w.font));
    const QSize client(toPixels(w.size.width), toPixels(w.size.height));
    // A window manager will not maximize a window of fixed size.
    const bool fixed = w.borderStyle == BorderStyle::FixedDialog || w.borderStyle == BorderStyle::None;
    if (fixed && w.state == WindowState::Normal)
        setFixedSize(client);
    else
        resize(client);
    // The place is the client area's corner: setGeometry, unlike move, leaves out the frame.
    setGeometry(QRect(QPoint(toPixels(w.place.x), toPixels(w.place.y)), size()));
}

Control* FormWindow::createControl(const ControlTemplate& row, const PictureSource& pictures)
{
    QWidget* parent = this;
    if (!row.container.isEmpty()) {
        auto* box = dynamic_cast<PictureBoxControl*>(control(row.container));
        Q_ASSERT_X(box, "FormWindow", "a container must be an earlier PictureBox of the same form");
        parent = &box->inside();
    }
    ControlHost& host = *this;
    const auto picture = [&] { return withWords(pictures(row.text), {row.shows, row.details}); };
    switch (row.kind) {
    case ControlKind::Label: return new LabelControl(row, host, parent);
    case ControlKind::CommandButton: return new ButtonControl(row, host, parent);
    case ControlKind::Line: return new LineControl(row, host, parent);
    case ControlKind::PictureBox: {
        auto* box = new PictureBoxControl(row, host, parent);
        box->setPicture(picture());
        return box;
    }
    case ControlKind::Image: {
        auto* image = new ImageControl(row, host, parent);
        image->setPicture(picture());
        return image;
    }
    }
    return nullptr;
}

void FormWindow::stackControls()
{
    // raise() puts a widget on top of its siblings, so raising in reverse order leaves the first
    // control in front: first the lightweight ones, then boxes and buttons above all of them.
    for (bool lightweight : {true, false})
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
            if ((*it)->isLightweight() == lightweight)
                (*it)->widget().raise();
}

void FormWindow::chainFocus()
{
    // The controls of the focus order take the focus in that order; after them every other
    // control that can be clicked, in the template's order, so that the keyboard reaches it too.
    QStringList cycle = form_.focusOrder;
    for (Control* candidate : controls_)
        if (candidate->isClickable() && !cycle.contains(candidate->name(), Qt::CaseInsensitive))
            cycle << candidate->name();
    for (Control* candidate : controls_) {
        QWidget& widget = candidate->widget();
        if (!cycle.contains(candidate->name(), Qt::CaseInsensitive))
            widget.setFocusPolicy(Qt::NoFocus);
        else if (widget.focusPolicy() == Qt::NoFocus)
            widget.setFocusPolicy(Qt::TabFocus);  // from the keyboard only: a click moves no focus
    }
    QWidget* previous = nullptr;
    for (const QString& name : cycle) {
        Control* next = control(name);
        Q_ASSERT_X(next, "FormWindow", "the focus order names a control of the form");
        if (previous)
            QWidget::setTabOrder(previous, &next->widget());
        previous = &next->widget();
    }
}

void FormWindow::showAsTemplate()
{
    const WindowTemplate& w = form_.window;
    if (placeOnScreen_ && !isVisible()) {
        // A window manager may put a window that it gave up elsewhere than it stood (mutter moves
        // it up by its title bar), so a window shown again is placed again where it stood.
        setGeometry(QRect(*placeOnScreen_, size()));
    } else if (w.startUp == StartUpPosition::CentreScreen && w.state == WindowState::Normal && !shownOnce_) {
        const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
        setGeometry(QRect(screen.center() - QPoint(width() / 2, height() / 2), size()));
    }
    if (windowType() == Qt::Tool)
        formOwnWindowGroup(*this);
    if (w.state == WindowState::Maximized) {
        showMaximized();
    } else {
        show();
        placeOnScreen_ = geometry().topLeft();  // and moves on screen from here on, see moveEvent
    }
    raise();
    keyboardAsked_ = !isActiveWindow();
    activateWindow();
    shownLast_ = this;
    if (!shownOnce_) {
        shownOnce_ = true;
        for (const QString& name : form_.focusOrder) {
            QWidget& candidate = control(name)->widget();
            if (candidate.isVisibleTo(this)) {
                candidate.setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    // Only moves on screen count (by the user or the window manager): whatever a window manager
    // does with a hidden window is undone by the next Show.
    if (isVisible() && form_.window.state == WindowState::Normal)
        placeOnScreen_ = geometry().topLeft();
    QWidget::moveEvent(event);
}

QWidget* FormWindow::front()
{
    // The window manager tells which window is active only some time after a window was shown.
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible())
        return active;
    return shownLast_ && shownLast_->isVisible() ? shownLast_.data() : nullptr;
}

Control* FormWindow::control(const QString& name) const
{
    for (Control* candidate : controls_)
        if (candidate->name().compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return nullptr;
}

ButtonControl* FormWindow::buttonWith(bool Behaviour::*flag) const
{
    for (Control* candidate : controls_)
        if (candidate->kind() == ControlKind::CommandButton && candidate->row().behaviour.*flag)
            return static_cast<ButtonControl*>(candidate);
    return nullptr;
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    // Buttons here are not in a dialog, so the form itself keeps the Enter and Esc rules. A
    // picture that can be clicked answers Space and Enter as a button does; one that can be
    // picked up answers them, and the arrow keys, as the keyboard's way of dragging.
    Control* focused = dynamic_cast<Control*>(focusWidget());
    Control* target = nullptr;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        ButtonControl* defaultButton = buttonWith(&Behaviour::isDefault);
        const bool answers = focused && (focused->kind() == ControlKind::CommandButton || focused->isClickable() ||
                                         (focused->canBeHeld() && !defaultButton));
        target = answers ? focused : defaultButton;
        break;
    }
    case Qt::Key_Space:
        if (focused && (focused->isClickable() || focused->canBeHeld()) && !event->isAutoRepeat())
            target = focused;
        break;
    case Qt::Key_Escape:
        if (held_) {
            putBack();  // and nothing else
            return;
        }
        target = buttonWith(&Behaviour::isCancel);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (focused && (focused->canBeHeld() || focused->takesDrops()))
            moveFocusAmongPictures(*focused, event->key());
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    if (target && target->widget().isVisible() && target->widget().isEnabled())
        controlActivated(*target);
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    // A click on the ground, a label or a picture that does nothing puts back what is held.
    if (event->button() == Qt::LeftButton && held_)
        putBack();
    QWidget::mousePressEvent(event);
}

void FormWindow::hideEvent(QHideEvent* event)
{
    endHold();
    announcer_->forget();
    keyboardAsked_ = false;
    QWidget::hideEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The program decides what a close request means: the form's Form_QueryUnload runs when it
    // has one, and a form without one stays open, so no request leaves the program windowless.
    event->ignore();
    sink_(form_.name, QStringLiteral("QueryUnload"), {});
}

void FormWindow::controlClicked(Control& control)
{
    endHold();
    sink_(control.name(), QStringLiteral("Click"), {});
}

void FormWindow::controlActivated(Control& control)
{
    if (auto* button = dynamic_cast<ButtonControl*>(&control))
        button->click();
    else if (control.isClickable())
        controlClicked(control);
    else if (held_ && control.takesDrops())
        putDown(control, control.widget().rect().center());
    else if (held_ == &control)
        putBack();  // a picture that takes no drops, put back where it is
    else if (control.canBeHeld())
        pickUp(control);
}

void FormWindow::dragStarted(Control& source, QPoint pointer)
{
    dragSource_ = &source;
    dragOffset_ = pointer;
    if (!dragOutline_) {
        dragOutline_ = new QRubberBand(QRubberBand::Rectangle, this);
        dragOutline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QWidget& widget = source.widget();
    dragOutline_->setGeometry(QRect(widget.mapTo(this, QPoint(0, 0)), widget.size()));
    dragOutline_->show();
    dragOutline_->raise();
}

void FormWindow::dragMoved(Control& source, QPoint pointer)
{
    if (dragSource_ == &source && dragOutline_)
        dragOutline_->move(source.widget().mapTo(this, pointer - dragOffset_));
}

void FormWindow::dragEnded(Control& source, QPoint pointer)
{
    const bool dragging = dragSource_ == &source;
    dragSource_ = nullptr;
    if (dragOutline_)
        dragOutline_->hide();
    if (!dragging)
        return;
    const DropSpot spot = dropSpotAt(source.widget().mapTo(this, pointer));
    if (spot.target == &source) {
        clickedInPlace(source, spot.point);
        return;
    }
    endHold();  // any drag that goes somewhere else ends a hold
    if (!spot.target)
        return;  // over the bare form or outside the program: no handler to run
    drop(source, *spot.target, spot.point);
}

void FormWindow::drop(Control& source, Control& target, QPoint point)
{
    // The drop is an event of the target's own form, whichever window the drag started in.
    auto* targetWindow = dynamic_cast<FormWindow*>(target.widget().window());
    if (!targetWindow)
        return;
    auto* picture = dynamic_cast<PictureHolder*>(&target);
    const Picture before = picture ? picture->picture() : nullptr;
    QPointer<QWidget> stillThere(&target.widget());
    targetWindow->sink_(target.name(), QStringLiteral("DragDrop"),
                        {&source, point.x() * twipsPerPixel, point.y() * twipsPerPixel});
    // What the box holds now, or that the drop changed nothing.
    if (picture && stillThere && picture->takesDrops()) {
        if (picture->picture() != before)
            targetWindow->announce(picture->spokenName());
        else
            targetWindow->announce(picture->row().description + QStringLiteral(": still ") + picture->shows());
    }
}

// Pressed and let go on the same control. With a control held, one that takes drops takes it;
// otherwise this is the drop on itself that a drag let go where it started always was, and then
// a control that takes no drops is picked up, or put back when it is the one held.
void FormWindow::clickedInPlace(Control& control, QPoint point)
{
    if (held_ && control.takesDrops()) {
        putDown(control, point);
        return;
    }
    drop(control, control, point);
    if (control.takesDrops())
        return;
    if (held_ == &control)
        putBack();
    else
        pickUp(control);
}

void FormWindow::pickUp(Control& control)
{
    endHold();
    held_ = &control;
    if (auto* holder = dynamic_cast<PictureHolder*>(&control))
        holder->setHeld(true);
    announce(control.row().description + QStringLiteral(" picked up"));
}

// Exactly a drop of the held control on the target, by the same way as a drag.
void FormWindow::putDown(Control& target, QPoint point)
{
    Control& source = *held_;
    endHold();
    drop(source, target, point);
}

void FormWindow::putBack()
{
    if (Control* was = held_) {
        endHold();
        announce(was->row().description + QStringLiteral(" put back"));
    }
}

// Quietly: what ends a hold by doing something else is heard by what it does.
void FormWindow::endHold()
{
    if (Control* was = std::exchange(held_, nullptr))
        if (auto* holder = dynamic_cast<PictureHolder*>(was))
            holder->setHeld(false);
}

// The arrow keys move among the pictures that can be picked up or take drops: left and right
// along a row, up and down to the nearest of the next row that way. Places are those the
// template lays the controls out at, so the way from one to another stays the same when a box
// takes the size of a new picture.
void FormWindow::moveFocusAmongPictures(Control& from, int arrowKey)
{
    auto laidOut = [this](Control& control) {
        const TwipSize size = control.row().size;
        return QRect(control.widget().mapTo(this, QPoint(0, 0)), QSize(toPixels(size.width), toPixels(size.height)));
    };
    auto sameRow = [](const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); };
    const QRect here = laidOut(from);
    std::vector<std::pair<Control*, QRect>> others;
    for (Control* candidate : controls_)
        if (candidate != &from && (candidate->canBeHeld() || candidate->takesDrops()) &&
            candidate->widget().isVisibleTo(this) && (candidate->widget().focusPolicy() & Qt::TabFocus))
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

// The control under the pointer, from where the pointer is in this window. Screen coordinates
// would not do: a Wayland compositor tells a program nothing of where its windows are, and through
// XWayland Qt's idea of a window's place can differ from the compositor's. Only a release outside
// this window has to ask the screen which of the program's windows is there.
FormWindow::DropSpot FormWindow::dropSpotAt(QPoint pointer) const
{
    const QWidget* window = this;
    QPoint inWindow = pointer;
    if (!rect().contains(pointer)) {
        const QPoint global = mapToGlobal(pointer);
        window = QApplication::topLevelAt(global);
        if (!window)
            return {};
        inWindow = window->mapFromGlobal(global);
    }
    for (QWidget* widget = window->childAt(inWindow); widget && widget != window; widget = widget->parentWidget())
        if (auto* control = dynamic_cast<Control*>(widget))
            return {control, widget->mapFrom(window, inWindow)};
    return {};
}

}  // namespace vz
