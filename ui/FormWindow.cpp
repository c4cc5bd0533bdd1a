#include "ui/FormWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QRubberBand>
#include <QScreen>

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

}  // namespace

FormWindow::FormWindow(const FormTemplate& form, const PictureSource& pictures, const IconSource& icons,
                       EventSink sink)
    : form_(form), sink_(std::move(sink))
{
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
    stackControls();
    chainFocus();
}

FormWindow::~FormWindow() = default;

void FormWindow::applyWindowProperties()
{
    const WindowTemplate& w = form_.window;
    setWindowFlags(flagsFor(w));
    setWindowTitle(w.caption);
    setAccessibleName(w.description.isEmpty() ? w.caption : w.description);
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
    switch (row.kind) {
    case ControlKind::Label: return new LabelControl(row, host, parent);
    case ControlKind::CommandButton: return new ButtonControl(row, host, parent);
    case ControlKind::Line: return new LineControl(row, host, parent);
    case ControlKind::PictureBox: {
        auto* box = new PictureBoxControl(row, host, parent);
        box->setPicture(pictures(row.text));
        return box;
    }
    case ControlKind::Image: {
        auto* image = new ImageControl(row, host, parent);
        image->setPicture(pictures(row.text));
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
    // Only the controls of the focus order take the focus, in that order.
    for (Control* candidate : controls_)
        if (!form_.focusOrder.contains(candidate->name(), Qt::CaseInsensitive))
            candidate->widget().setFocusPolicy(Qt::NoFocus);
    QWidget* previous = nullptr;
    for (const QString& name : form_.focusOrder) {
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
    if (w.startUp == StartUpPosition::CentreScreen && w.state == WindowState::Normal && !shownOnce_) {
        const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
        setGeometry(QRect(screen.center() - QPoint(width() / 2, height() / 2), size()));
    }
    if (w.state == WindowState::Maximized)
        showMaximized();
    else
        show();
    raise();
    activateWindow();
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

Control* FormWindow::control(const QString& name) const
{
    for (Control* candidate : controls_)
        if (candidate->name().compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return nullptr;
}

ButtonControl* FormWindow::buttonWith(bool Look::*flag) const
{
    for (Control* candidate : controls_)
        if (candidate->kind() == ControlKind::CommandButton && candidate->row().look.*flag)
            return static_cast<ButtonControl*>(candidate);
    return nullptr;
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    // Buttons here are not in a dialog, so the form itself keeps the Enter and Esc rules.
    ButtonControl* target = nullptr;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        target = dynamic_cast<ButtonControl*>(focusWidget());
        if (!target)
            target = buttonWith(&Look::isDefault);
        break;
    case Qt::Key_Escape: target = buttonWith(&Look::isCancel); break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (target && target->isVisible() && target->isEnabled())
        target->click();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The program decides what a close request means: the form's Form_QueryUnload runs when it
    // has one, and a form without one stays open, so no request leaves the program windowless.
    event->ignore();
    sink_(form_.name, QStringLiteral("QueryUnload"), {});
}

void FormWindow::controlClicked(Control& control) { sink_(control.name(), QStringLiteral("Click"), {}); }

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
    if (!spot.target)
        return;  // over the bare form or outside the program: no handler to run
    // The drop is an event of the target's own form, whichever window the drag started in.
    auto* targetWindow = dynamic_cast<FormWindow*>(spot.target->widget().window());
    if (!targetWindow)
        return;
    targetWindow->sink_(spot.target->name(), QStringLiteral("DragDrop"),
                        {&source, spot.point.x() * twipsPerPixel, spot.point.y() * twipsPerPixel});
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
