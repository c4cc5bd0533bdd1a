#pragma once

// What picture boxes and images share: a picture held by reference, told in words, and marked
// while it is picked up.

#include "ui/Control.h"
#include "ui/Picture.h"

#include <QImage>
#include <QLabel>

namespace vz {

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
    static const char* const foreignPictureWords;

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

// The picture that a control holds, if it is a picture box or an image; null otherwise.
Picture pictureOf(const Control& control);

}  // namespace vz
