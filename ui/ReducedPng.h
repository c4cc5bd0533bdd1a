#pragma once

// A PNG decoded row by row and reduced to the size it is shown at as it is read, so that a large
// picture never needs its whole pixels in memory, nor 16 bits a channel (Qt's reader decodes a
// 16-bit PNG whole, at 8 bytes a pixel, before it scales it). Each shown pixel is the average of
// the pixels it covers. The common kind of a photo's PNG is read through zlib directly, on two
// threads; every other kind through libpng. An interlaced PNG, whose rows come in seven passes, is
// read whole at 8 bits a channel first.
//
// Safe on any thread. The bytes come from outside: every error found (a checksum that does not
// match, data that ends early, anything libpng refuses) ends the read.

#include <QImage>
#include <QSize>

class QIODevice;

namespace vz {

// The PNG that `device` holds from its current position, reduced to `shown` (at most its own size);
// null when it is broken, larger than `maxSide` on a side, or not a PNG.
QImage readReducedPng(QIODevice& device, QSize shown, int maxSide);

}  // namespace vz
