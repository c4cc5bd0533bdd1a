#include "ui/PictureHolder.h"

#include "ui/ControlSetup.h"
#include "ui/Painting.h"
#include "ui/QtValues.h"
#include "ui/StretchedPictures.h"
#include "ui/Translation.h"

#include <QAccessible>
#include <QPainter>

namespace vz {

const char* const PictureHolder::foreignPictureWords =
    QT_TRANSLATE_NOOP("ScreenReader", "a picture from another program");

PictureHolder::PictureHolder(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : QLabel(parent), Control(row, host)
{
    applyCommon(*this, row, qColor(row.look.back.value_or(SystemColour::ButtonFace)),
                qColor(row.look.fore.value_or(SystemColour::WindowText)));
    applyBorder(*this, row);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureHolder::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    stretched_ = {};
    setPixmap(picture_ ? *picture_ : QPixmap());
}

QString PictureHolder::shows() const
{
    const PictureWords* words = wordsOf(picture_);
    return words ? words->shows : screenReaderWords(foreignPictureWords);
}

QString PictureHolder::details() const
{
    const PictureWords* words = wordsOf(picture_);
    return words ? words->details : QString();
}

QString PictureHolder::spokenName() const
{
    const QString& name = row().description;
    if (!takesDrops() || shows().isEmpty())
        return name;
    return screenReaderWords(QT_TRANSLATE_NOOP("ScreenReader", "%1: %2")).arg(name, shows());
}

void PictureHolder::setHeld(bool held)
{
    if (held_ == held)
        return;
    held_ = held;
    update();
    QAccessible::State changed;
    changed.checked = changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PictureHolder::paintEvent(QPaintEvent*)
{
    // QLabel would smooth a picture afresh for a high-density screen. Drawn here, a picture, or
    // a stretched one scaled to the inside in logical pixels, keeps one pixel to a logical pixel,
    // so a denser screen shows each as a sharp block and the page looks as it does at 96 dpi. A
    // holder shows no text: its edge, its picture and its marks are all there is to draw.
    QPainter painter(this);
    if (frameWidth())
        paintSunkenEdge(painter, frameRect(), palette(), frameWidth());
    if (picture_) {
        painter.save();
        const QRect inside = contentsRect();
        painter.setClipRect(inside);
        if (hasScaledContents())
            painter.drawImage(inside.topLeft(), stretched(inside.size()));
        else
            painter.drawPixmap(QRect(inside.topLeft(), picture_->size()), *picture_);
        painter.restore();
    }
    QRect edge = rect();
    if (held_) {
        paintHeldMark(painter, edge);
        edge.adjust(heldBand, heldBand, -heldBand, -heldBand);
    }
    if (showsFocusMark())
        paintFocusMark(painter, edge);
}

const QImage& PictureHolder::stretched(QSize size)
{
    if (stretched_.size() != size)
        stretched_ = stretchedPicture(*picture_, size);
    return stretched_;
}

void PictureHolder::fitToPicture()
{
    if (picture_)
        resize(picture_->size() + QSize(2 * borderWidth(), 2 * borderWidth()));
}

Picture pictureOf(const Control& control)
{
    if (auto* holder = dynamic_cast<const PictureHolder*>(&control))
        return holder->picture();
    return {};
}

}  // namespace vz
