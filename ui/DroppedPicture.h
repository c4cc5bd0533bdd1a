#pragma once

// Pictures dragged onto a box from other programs: local image files named by URL, raw image
// bytes of a few types, or a picture object of this program. The data comes from outside, so Qt
// decodes it only after its header has shown an image of at most maxDroppedSide pixels on a side,
// and never with more memory than an image of that size needs. Each picture is decoded once, at
// the size it will be shown: scaled down, keeping its proportions, to fit within a given size.
//
// The functions that decode are safe on any thread; those that read a QMimeData are for the thread
// that it belongs to.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <utility>

class QMimeData;

namespace vz {

// The largest side of a picture taken from another program, as it comes.
inline constexpr int maxDroppedSide = 4096;

// The raw image types taken from a drop, in order of preference: the MIME type and the one
// format its bytes are decoded as.
inline constexpr std::pair<const char*, const char*> offeredImageTypes[] = {
    {"image/png", "png"}, {"image/jpeg", "jpeg"}, {"image/bmp", "bmp"}, {"image/gif", "gif"}};

// `size` scaled down, keeping its proportions, to fit within `fit`; unchanged when it fits, or
// when `fit` is empty.
QSize fittedSize(QSize size, QSize fit);

// The local files that the data names by URL, as paths, in the order offered.
QStringList offeredLocalFiles(const QMimeData& data);

// A picture object put in the data by this program itself, already decoded; null otherwise.
QImage offeredPictureObject(const QMimeData& data);

// Whether what is offered says it is a picture a box takes, from its kind and header alone: a
// regular file whose first bytes are those of a taken format, or bytes of the type offered, and a
// size within the limit. Cheap enough for the main thread; a picture that passes may still turn out
// broken when it is decoded, one that fails is never decoded.
bool fileHeaderPromisesPicture(const QString& path);
bool bytesHeaderPromisesPicture(const QByteArray& bytes, const QByteArray& format);
bool objectPromisesPicture(const QImage& image);

// The first of the files that is a picture of a taken format, decoded to fit within `fit`; null
// when none is. Only regular files are opened.
QImage pictureFromFiles(const QStringList& paths, QSize fit);
// The bytes decoded as `format` to fit within `fit`; null when they hold no picture we take.
QImage pictureFromBytes(const QByteArray& bytes, const QByteArray& format, QSize fit);
// A picture object scaled to fit within `fit`; null when it is larger than we take.
QImage pictureFromObject(const QImage& image, QSize fit);

}  // namespace vz
