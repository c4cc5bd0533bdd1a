#pragma once

// The five control kinds, each realised by the Qt widget made for it: labels, picture boxes and
// images are QLabels, buttons are QPushButtons, and a line is a thin QFrame. Controls report
// user actions to their ControlHost (the window), which turns them into the form's events.

#include "ui/FormTemplate.h"
#include "ui/Picture.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>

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

class LabelControl : public QLabel, public Control {
public:
    LabelControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    QWidget& widget() override { return *this; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString drawingKey() const;
    QPixmap drawnAsQtDrawsIt() const;
};

class ButtonControl : public QPushButton, public Control {
public:
    ButtonControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    QWidget& widget() override { return *this; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class LineControl : public QFrame, public Control {
public:
    LineControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    QWidget& widget() override { return *this; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;  // in this widget's coordinates
};

// Shared by picture boxes and images: a QLabel that holds a picture object by reference.
class PictureHolder : public QLabel, public Control {
public:
    PictureHolder(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    QWidget& widget() override { return *this; }

    const Picture& picture() const { return picture_; }
    virtual void setPicture(Picture picture);

    // Picked up, to be put down by a click or a key: marked until it is put down or back.
    bool isHeld() const { return held_; }
    void setHeld(bool held);

    // Its picture in a few words ("symbol 5", "empty"), and in a sentence or two where it needs
    // them; a picture from another program has no words but that it is one.
    QString shows() const;
    QString details() const;
    // What a screen reader calls it: its description, and for a box that takes drops what it
    // shows now ("Box 2: symbol 5").
    QString spokenName() const;

    // What a picture from another program is called, having no words of its own.
    static const QString foreignPictureWords;

protected:
    void paintEvent(QPaintEvent* event) override;
    int borderWidth() const { return frameWidth(); }
    void fitToPicture();  // control = picture plus border, top-left corner kept

private:
    const QImage& stretched(QSize size);

    Picture picture_;
    QImage stretched_;  // the picture scaled to the inside, when stretched
    bool held_ = false;
};

class PictureBoxControl : public PictureHolder {
public:
    PictureBoxControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    void setPicture(Picture picture) override;

    // Child controls sit here: placed from the inside of the border and clipped to it.
    QWidget& inside();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Pictures dragged in from other programs (ui/DroppedPicture.h).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void answerHover(QDragMoveEvent& event) const;

    bool dragging_ = false;
    bool takesHoveringData_ = false;  // whether the data over the box can become a picture
    QWidget* inside_ = nullptr;
};

class ImageControl : public PictureHolder {
public:
    ImageControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    void setPicture(Picture picture) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// The picture that a control holds, if it is a picture box or an image; null otherwise.
Picture pictureOf(const Control& control);

QColor qColor(const Colour& colour);
QFont qFont(const Font& font);  // sizes in 96-dpi pixels, whatever the screen
int toPixels(int twips);

// The sunken edge of a bordered control, pixel for pixel as Qt's shaded panel: dark along the
// top and left, light along the bottom and right, `width` pixels deep inside `rect`.
void paintSunkenEdge(QPainter& painter, const QRect& rect, const QPalette& palette, int width);

}  // namespace vz
