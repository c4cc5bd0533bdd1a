#pragma once

// A picture stretched to a size, scaled once for each picture and size: not on every paint, nor for
// every page built anew, since the pixels of a picture are shared by every picture object made
// from it.

#include <QImage>
#include <QPixmap>

namespace vz {

QImage stretchedPicture(const QPixmap& picture, QSize size);

}  // namespace vz
