#include "ui/FormWindow.h"

#include "ui/Accessibility.h"
#include "ui/Translation.h"
#include "ui/WindowHints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace vz {

FormWindow::FormWindow(const FormTemplate& form, const PictureSource& pictures, const IconSource& icons,
                       EventSink sink)
    : form_(translated(form)), sink_(std::move(sink)),
      moves_(*this, controls_, [](Control& source, Control& target, QPoint point) { drop(source, target, point); },
             [this](const QString& words) { announce(words); }),
      spokenName_(form_.window.spokenName.isEmpty() ? form_.window.caption : form_.window.spokenName)
{
    describeWindowsToScreenReaders();
    setObjectName(form_.name);
    applyWindowProperties();
    if (form_.window.icon.kind == IconRef::Kind::Key)
        setWindowIcon(icons(form_.window.icon.catalogueKey));
    else if (form_.window.icon.kind == IconRef::Kind::None) {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        setWindowIcon(QIcon(blank));
    }
    for (const ControlTemplate& row : form_.controls)
        controls_.push_back(createControl(row, pictures));
    for (const ControlTemplate& row : form_.controls)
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

QSize FormWindow::foreignPictureFit() const
{
    // A picture from another program takes no more room than the pictures the page is played
    // with, so a large one cannot cover the page.
    QSize fit;
    for (Control* candidate : controls_)
        if (candidate->canBeHeld() && !candidate->takesDrops())
            if (const Picture picture = pictureOf(*candidate))
                fit = fit.expandedTo(picture->size());
    return fit;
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
        if (moves_.held()) {
            moves_.putBack();  // and nothing else
            return;
        }
        target = buttonWith(&Behaviour::isCancel);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (focused && (focused->canBeHeld() || focused->takesDrops()))
            moves_.moveFocus(*focused, event->key());
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    if (target && target->widget().isVisible() && target->widget().isEnabled())
        controlActivated(*target);
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    // A click on the ground, a label or a picture that does nothing puts back what is held.
    if (event->button() == Qt::LeftButton && moves_.held())
        moves_.putBack();
    QWidget::mousePressEvent(event);
}

void FormWindow::showEvent(QShowEvent* event)
{
    foreignDrops_.watchNativeWindow();
    QWidget::showEvent(event);
}

void FormWindow::hideEvent(QHideEvent* event)
{
    moves_.endHold();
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
    moves_.endHold();
    sink_(control.name(), QStringLiteral("Click"), {});
}

void FormWindow::controlActivated(Control& control)
{
    if (auto* button = dynamic_cast<ButtonControl*>(&control))
        button->click();
    else if (control.isClickable())
        controlClicked(control);
    else
        moves_.activated(control);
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
            targetWindow->announce(screenReaderWords(QT_TRANSLATE_NOOP("ScreenReader", "%1: still %2"))
                                       .arg(picture->row().description, picture->shows()));
    }
}

}  // namespace vz
